#pragma once
// The game's log: plain UTF-8 lines at a normal, warning or error level. Lines go to every sink
// and to the terminal (stderr): all of them by default, warnings and errors only in a player's
// quiet terminal;
// the log file and the QA harness's capture are sinks and see every line.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A warning is something the player may want to know that does not stop anything (no sound
// device: the game plays silently); an error is a fault.
enum class LogLevel { Normal, Warning, Error };

// Which lines the terminal shows.
// ErrorsOnly shows warnings too.
enum class TerminalLines { All, ErrorsOnly, None };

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
    void setTerminal(TerminalLines lines);
    TerminalLines terminal();

private:
    std::mutex mutex_;
    std::vector<std::pair<int, Sink>> sinks_;
    int next_ = 1;
    TerminalLines terminal_ = TerminalLines::All;
};

inline void logInfo(std::string_view text) { Log::instance().write(LogLevel::Normal, text); }
inline void logWarning(std::string_view text) { Log::instance().write(LogLevel::Warning, text); }
inline void logError(std::string_view text) { Log::instance().write(LogLevel::Error, text); }

// The terminal shows `lines` while it lives, then what it showed before.
class TerminalScope {
public:
    explicit TerminalScope(TerminalLines lines) : before_(Log::instance().terminal()) { Log::instance().setTerminal(lines); }
    ~TerminalScope() { Log::instance().setTerminal(before_); }
    TerminalScope(const TerminalScope&) = delete;
    TerminalScope& operator=(const TerminalScope&) = delete;

private:
    TerminalLines before_;
};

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
