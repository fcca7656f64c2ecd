/*
 * Passes each written line to stderr, if the terminal setting lets it through, and then to every
 * registered sink. One mutex guards the sink list and the terminal setting. Sinks run outside it,
 * possibly on several threads at once, so LogCapture, itself a sink, guards its lines with its
 * own.
 */
#include "engine/log.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

const char* levelPrefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Normal: break;
    }
    return "";
}

}  // namespace

Log& Log::instance() {
    static Log log;
    return log;
}

void Log::write(LogLevel level, std::string_view text) {
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(mutex_);
        bool shown = terminal_ == TerminalLines::All || (terminal_ == TerminalLines::ErrorsOnly && level != LogLevel::Normal);
        if (shown) {
            std::fprintf(stderr, "%s%.*s\n", levelPrefix(level), int(text.size()), text.data());
        }
        // Copied so that the calls below run unlocked: a sink that logs or removes itself would
        // otherwise lock the non-recursive mutex twice.
        for (auto& [id, sink] : sinks_) sinks.push_back(sink);
    }
    LogLine line{level, std::string(text)};
    for (auto& sink : sinks) sink(line);
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sinks_.emplace_back(next_, std::move(sink));
    // Ids count up from 1 and are not reused: after sink 1 is removed, the next is still 3 if 2
    // was given.
    return next_++;
}

void Log::removeSink(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [id](auto& s) { return s.first == id; });
}

void Log::setTerminal(TerminalLines lines) {
    std::lock_guard lock(mutex_);
    terminal_ = lines;
}

TerminalLines Log::terminal() {
    std::lock_guard lock(mutex_);
    return terminal_;
}

LogCapture::LogCapture() {
    id_ = Log::instance().addSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() { Log::instance().removeSink(id_); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<LogLine> LogCapture::takeLines() {
    std::lock_guard lock(mutex_);
    // Taken under one lock; lines() followed by clear() could lose a line written in between.
    return std::exchange(lines_, {});
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

bool LogCapture::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    // Matches whole lines: "saved" does not find "game saved".
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace engine
