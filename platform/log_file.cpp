#include "platform/log_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/file_system.hpp"

namespace platform {
namespace {

std::filesystem::path numbered(const std::filesystem::path& file, int n) {
    return n == 0 ? file : std::filesystem::path(file.string() + "." + std::to_string(n));
}

// Local time to the millisecond, so that lines can be matched with what a player saw.
std::string timestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char withMs[40];
    std::snprintf(withMs, sizeof withMs, "%s.%03d", text, int(ms));
    return withMs;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(std::size_t(n));
    }
    return true;
}

// A new, private file at p; whatever stood there (a file left by a crash, a link) is
// removed first, never written through.
int createPrivate(const std::filesystem::path& p) {
    auto create = [&] { return ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); };
    int fd = create();
    if (fd < 0 && errno == EEXIST && ::unlink(p.c_str()) == 0) fd = create();
    return fd;
}

}  // namespace

LogFile::LogFile(std::filesystem::path dir, std::uintmax_t maxBytes)
    : path_(std::move(dir) / kFileName), maxBytes_(maxBytes) {
    std::string folderError;
    if (!engine::makePosixFileSystem()->createDirectories(path_.parent_path(), folderError)) {
        error_ = "cannot write the log file " + path_.string() + ": " + folderError;
        return;
    }
    if (!openNext()) return;
    sink_ = engine::Log::instance().addSink([this](const engine::LogLine& line) { write(line); });
}

LogFile::~LogFile() {
    if (sink_) engine::Log::instance().removeSink(sink_);
    if (fd_ >= 0) ::close(fd_);
}

bool LogFile::openNext() {
    const std::filesystem::path next = path_.string() + ".new";
    int fd = createPrivate(next);
    if (fd < 0) {
        error_ = "cannot write the log file " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!rotate()) {
        // The last log could not be moved out of the way: it is kept, and this run's lines
        // follow it, rather than it being replaced by a new file.
        ::close(fd);
        ::unlink(next.c_str());
        if (fd_ >= 0) return true;  // the current file goes on growing
        fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        struct stat st {};
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            fd = -1;
            errno = EINVAL;
        }
        if (fd < 0) {
            error_ = "cannot write the log file " + path_.string() + ": it cannot be rotated and " + std::strerror(errno);
            return false;
        }
        ::fchmod(fd, 0600);
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
        written_ = std::uintmax_t(st.st_size);
        return true;
    }
    if (::rename(next.c_str(), path_.c_str()) != 0) {
        error_ = "cannot write the log file " + path_.string() + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(next.c_str());
        return false;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    written_ = 0;
    return true;
}

// False when the current file is still at its name.
bool LogFile::rotate() {
    std::error_code ec;
    std::filesystem::remove(numbered(path_, kKeptFiles - 1), ec);
    for (int n = kKeptFiles - 2; n >= 0; --n) {
        if (std::filesystem::exists(std::filesystem::symlink_status(numbered(path_, n), ec)))
            std::filesystem::rename(numbered(path_, n), numbered(path_, n + 1), ec);
    }
    return !std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
}

void LogFile::write(const engine::LogLine& line) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return;
    const char* level = line.level == engine::LogLevel::Error ? " error: " : line.level == engine::LogLevel::Warning ? " warning: " : " ";
    std::string text = timestamp() + level + line.text + "\n";
    if (written_ > 0 && written_ + text.size() > maxBytes_) openNext();
    // Straight to the file: a crash right after still leaves the line.
    if (writeAll(fd_, text)) written_ += text.size();
}

}  // namespace platform
