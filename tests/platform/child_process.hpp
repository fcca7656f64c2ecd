#pragma once
// Child processes for the tests that need a second, real process: the game killed at random
// moments, two games on one save folder.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testchild {

using std::chrono::milliseconds;

// A child process with the read end of its report pipe (its descriptor 3), its output to
// /dev/null and its errors appended to a file.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::filesystem::path& stderrFile) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        report_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) kill();
        if (report_ >= 0) ::close(report_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool spawned() const { return pid_ > 0 && report_ >= 0; }

    // The next report line, waiting at most `limit`; nullopt when the child has gone or is late.
    std::optional<std::string> nextLine(milliseconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !fill(int(left.count()))) return std::nullopt;
        }
    }

    void kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    // Waits at most `limit` for the child to end by itself: its exit status, -1 if a signal
    // ended it, nullopt if it still runs (it is then killed).
    std::optional<int> wait(milliseconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill();
                return std::nullopt;
            }
            usleep(10000);
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Everything reported until the pipe closed (after kill()).
    std::vector<std::string> rest() {
        while (fill(-1)) {
        }
        std::vector<std::string> lines;
        std::istringstream in(buffer_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        buffer_.clear();
        return lines;
    }

private:
    bool fill(int timeoutMs) {
        pollfd p{report_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[4096];
        ssize_t n = ::read(report_, buf, sizeof buf);
        if (n <= 0) return false;
        buffer_.append(buf, std::size_t(n));
        return true;
    }

    pid_t pid_ = -1;
    int report_ = -1;
    std::string buffer_;
};


}  // namespace testchild
