#pragma once
// The game's log: plain UTF-8 lines at a normal or error level. Lines go to every sink,
// stderr by default; tests and the QA harness add a capture sink to read them back.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Normal, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;
    static Log& instance();

    void write(LogLevel level, std::string_view text);
    int addSink(Sink sink);
    void removeSink(int id);
    void setStderr(bool on);

private:
    std::mutex mutex_;
    std::vector<std::pair<int, Sink>> sinks_;
    int next_ = 1;
    bool stderr_ = true;
};

inline void logInfo(std::string_view text) { Log::instance().write(LogLevel::Normal, text); }
inline void logError(std::string_view text) { Log::instance().write(LogLevel::Error, text); }

// Collects every line written while it lives; used by tests and the harness.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<LogLine> takeLines();
    void clear();
    bool contains(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int id_;
};

}  // namespace engine
