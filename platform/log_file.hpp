#pragma once
// The log file in the save folder: every line the game and the front end write, errors and
// all, so that a player's terminal can stay quiet and a bug report still has the whole story.
// Each start begins a new file and keeps the previous ones as maple-attic.log.1 and .2; a file
// that grows past kMaxBytes is rotated the same way, so the folder never holds more than
// kKeptFiles of them.
//
// The folder and the files are private to the user (0700, 0600). A new file is made under a
// name of its own first and the old ones are rotated only once it exists, so a folder that
// takes no new file keeps its last log whole; nothing is ever written through a symbolic
// link standing at the log's name.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/log.hpp"

namespace platform {

class LogFile {
public:
    static constexpr const char* kFileName = "maple-attic.log";
    static constexpr int kKeptFiles = 3;
    static constexpr std::uintmax_t kMaxBytes = 1u << 20;

    // Rotates the old files and opens a new one in dir (made if missing). When it cannot,
    // the game runs without one and error() says why.
    explicit LogFile(std::filesystem::path dir, std::uintmax_t maxBytes = kMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    void write(const engine::LogLine& line);
    // The next file, in place of the current one (if any). False, with error_ set, when no
    // new file could be made; the old files are then as they were.
    bool openNext();
    bool rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::string error_;
    std::mutex mutex_;  // lines come from the main thread and the save writer
    int fd_ = -1;
    std::uintmax_t written_ = 0;
    int sink_ = 0;
};

}  // namespace platform
