#pragma once
// A save folder of a headless run's own, so that no run sees another's progress; removed at
// the end.
#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace platform {

class TempSaveDir {
public:
    TempSaveDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/maple-attic-save-XXXXXX";
        if (char* made = mkdtemp(pattern.data())) path_ = made;
        else error_ = "cannot make a save folder from " + pattern + ": " + std::strerror(errno);
    }
    ~TempSaveDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempSaveDir(const TempSaveDir&) = delete;
    TempSaveDir& operator=(const TempSaveDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace platform
