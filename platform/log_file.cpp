#include "platform/log_file.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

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

}  // namespace

LogFile::LogFile(std::filesystem::path dir, std::uintmax_t maxBytes)
    : path_(std::move(dir) / kFileName), maxBytes_(maxBytes) {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    rotate();
    if (!open()) return;
    sink_ = engine::Log::instance().addSink([this](const engine::LogLine& line) { write(line); });
}

LogFile::~LogFile() {
    if (sink_) engine::Log::instance().removeSink(sink_);
}

bool LogFile::open() {
    out_.open(path_, std::ios::out | std::ios::trunc | std::ios::binary);
    written_ = 0;
    if (!out_) error_ = "cannot write the log file " + path_.string() + ": " + std::strerror(errno);
    return bool(out_);
}

void LogFile::rotate() {
    std::error_code ec;
    std::filesystem::remove(numbered(path_, kKeptFiles - 1), ec);
    for (int n = kKeptFiles - 2; n >= 0; --n) {
        if (std::filesystem::exists(numbered(path_, n), ec)) std::filesystem::rename(numbered(path_, n), numbered(path_, n + 1), ec);
    }
}

void LogFile::write(const engine::LogLine& line) {
    std::lock_guard lock(mutex_);
    if (!out_) return;
    const char* level = line.level == engine::LogLevel::Error ? " error: " : line.level == engine::LogLevel::Warning ? " warning: " : " ";
    std::string text = timestamp() + level + line.text + "\n";
    if (written_ > 0 && written_ + text.size() > maxBytes_) {
        out_.close();
        rotate();
        if (!open()) return;
    }
    out_ << text;
    out_.flush();  // a crash right after still leaves the line
    written_ += text.size();
}

}  // namespace platform
