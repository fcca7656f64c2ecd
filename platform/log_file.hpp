#pragma once
// The log file in the save folder: every line the game and the front end write, errors and
// all, so that a player's terminal can stay quiet and a bug report still has the whole story.
// Each start begins a new file and keeps the previous ones as maple-attic.log.1 and .2; a file
// that grows past kMaxBytes is rotated the same way, so the folder never holds more than
// kKeptFiles of them.
#include <cstdint>
#include <filesystem>
#include <fstream>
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
    void rotate();
    bool open();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::string error_;
    std::mutex mutex_;  // lines come from the main thread and the save writer
    std::ofstream out_;
    std::uintmax_t written_ = 0;
    int sink_ = 0;
};

}  // namespace platform
