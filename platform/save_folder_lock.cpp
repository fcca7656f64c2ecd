#include "platform/save_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/file_system.hpp"
#include "engine/save_store.hpp"

namespace platform {
namespace {

using FileId = std::pair<unsigned long long, unsigned long long>;  // device, inode

// The locks this process holds, by the lock file they are on.
struct Held {
    std::mutex mutex;
    std::map<FileId, std::weak_ptr<SaveFolderLock>> locks;
};

Held& held() {
    static Held h;
    return h;
}

std::string failure(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

// The number the game holding the lock wrote in the file, for the message; empty if none.
std::string holderOf(int fd) {
    char buf[24] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string text(buf, n > 0 ? std::size_t(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.find_first_not_of("0123456789") == std::string::npos ? text : "";
}

// Temp files of the save that earlier games left when they were killed mid-write: with the
// folder locked, none of them is being written, and each would stay for ever otherwise.
void removeLeftTemps(engine::FileSystem& files, const std::filesystem::path& dir) {
    const std::string prefix = std::string(engine::SaveStore::kFileName) + ".";
    std::vector<std::string> left;
    std::string error;
    files.listFolder(
        dir,
        [&](std::string_view name, engine::EntryKind kind) {
            if (kind == engine::EntryKind::File && name.starts_with(prefix) && name.ends_with(".tmp")) left.emplace_back(name);
        },
        error);
    for (const std::string& name : left) files.remove(dir / name, error);
}

}  // namespace

SaveFolderLock::SaveFolderLock(int fd, unsigned long long device, unsigned long long inode)
    : fd_(fd), device_(device), inode_(inode) {}

SaveFolderLock::~SaveFolderLock() {
    // Under the mutex, so that no one in this process finds the lock gone but still held.
    std::lock_guard guard(held().mutex);
    auto it = held().locks.find({device_, inode_});
    if (it != held().locks.end() && it->second.expired()) held().locks.erase(it);
    ::close(fd_);  // drops the lock
}

SaveFolderLock::Taken SaveFolderLock::take(const std::filesystem::path& dir) {
    Taken taken;
    std::string error;
    std::unique_ptr<engine::FileSystem> files = engine::makePosixFileSystem();
    if (!files->createDirectories(dir, error)) {
        taken.error = "cannot lock the save folder: " + error;
        return taken;
    }
    const std::filesystem::path file = dir / kFileName;
    // Never through a link: the lock file is ours, in our folder.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        taken.error = failure("cannot lock the save folder: open", file);
        return taken;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        taken.error = "cannot lock the save folder: " + file.string() + " is not a file";
        ::close(fd);
        return taken;
    }
    const FileId id{st.st_dev, st.st_ino};
    std::lock_guard guard(held().mutex);
    if (auto it = held().locks.find(id); it != held().locks.end()) {
        if (auto same = it->second.lock()) {
            ::close(fd);
            taken.lock = std::move(same);
            return taken;
        }
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK) {
            taken.busy = true;
            std::string pid = holderOf(fd);
            taken.error = "another Maple Attic" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                          " is already running on the save folder " + dir.string() +
                          "; this one does not start, so that neither writes over the other's progress";
        } else {
            taken.error = failure("cannot lock the save folder: flock", file);
        }
        ::close(fd);
        return taken;
    }
    // Who holds it, for a second game's message.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only the message of a second game would miss the number.
    }
    removeLeftTemps(*files, dir);
    taken.lock = std::make_shared<SaveFolderLock>(fd, id.first, id.second);
    held().locks[id] = taken.lock;
    return taken;
}

// Broken into short lines here: the X11 message box does not wrap, and a long line runs off
// both sides of a narrow screen.
std::string secondGameMessage(const std::filesystem::path& dir) {
    return "Maple Attic はすでに\n"
           "このセーブフォルダで起動しています。\n"
           "進行が上書きされないよう、\n"
           "こちらは終了します。\n"
           "起動中のゲームをご利用ください。\n\n"
           "Maple Attic is already running on this\n"
           "save folder. So that neither game writes\n"
           "over the other's progress, this one\n"
           "closes now; please go on in the game\n"
           "that is already open.\n\n" +
           dir.string();
}

}  // namespace platform
