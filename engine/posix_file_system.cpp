// The game's file operations on a real POSIX file system.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/file_system.hpp"

namespace engine {
namespace {

std::string failure(const char* call) { return std::string(call) + ": " + std::strerror(errno); }

// Retries a call that a signal interrupted.
template <class F>
auto retryEintr(F f) {
    decltype(f()) r;
    do r = f();
    while (r == -1 && errno == EINTR);
    return r;
}

bool writeAll(int fd, std::string_view data, std::string& error) {
    while (!data.empty()) {
        ssize_t n = retryEintr([&] { return ::write(fd, data.data(), data.size()); });
        if (n < 0) {
            error = failure("write");
            return false;
        }
        if (n == 0) {  // a regular file that takes nothing is full, whatever errno says
            error = "write: no space left";
            return false;
        }
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

// Reads the whole file into a string of the size fstat gave, with one byte of room past it,
// so that the read that fills it is also the one that finds the end (a read of a regular
// file comes back short only there): one read for most files. A file that grew meanwhile, or
// one that tells no size (those under /proc), is read on to its end, and one that grows past
// maxBytes is noticed.
bool readAll(int fd, std::size_t sizeHint, std::size_t maxBytes, std::string& out, std::string& error) {
    bool sized = sizeHint > 0;
    out.resize(sized ? sizeHint + 1 : std::min<std::size_t>(4096, maxBytes + 1));
    std::size_t got = 0;
    for (;;) {
        ssize_t n = retryEintr([&] { return ::read(fd, out.data() + got, out.size() - got); });
        if (n < 0) {
            error = failure("read");
            return false;
        }
        got += std::size_t(n);
        if (got > maxBytes) {
            error = "it is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        if (n == 0 || (sized && got < out.size())) break;
        if (got == out.size()) out.resize(std::min(out.size() * 2, maxBytes + 1));
    }
    out.resize(got);
    return true;
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// A save or a data file is a regular file of bounded size; reading anything else could block
// for ever (a FIFO) or never end (/dev/zero).
bool readable(const struct stat& st, std::size_t maxBytes, std::string& error) {
    if (!S_ISREG(st.st_mode)) {
        error = "it is " + kindOf(st.st_mode) + ", not a file";
        return false;
    }
    if (std::uintmax_t(st.st_size) > maxBytes) {
        error = "it is " + std::to_string(st.st_size) + " bytes, more than such a file can be (" + std::to_string(maxBytes) + ")";
        return false;
    }
    return true;
}

// Closes fd, keeping the first error; close() can report a write that failed late (NFS).
bool closeKeepingError(int fd, bool ok, std::string& error) {
    if (::close(fd) != 0 && ok) {
        error = failure("close");
        return false;
    }
    return ok;
}

bool isFolder(const std::filesystem::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class PosixFileSystem final : public FileSystem {
public:
    // Only a path that is surely missing counts as missing: a save we cannot even stat must
    // not be taken for no save and written over.
    bool exists(const std::filesystem::path& p) override {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
    }

    bool createDirectories(const std::filesystem::path& dir, std::string& error) override {
        std::filesystem::path made;
        for (const auto& part : dir) {
            made /= part;
            if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST || isFolder(made)) continue;
            error = "create folder " + made.string() + ": " + std::strerror(errno);
            return false;
        }
        if (isFolder(dir)) return true;
        error = "create folder: " + dir.string() + " is not a folder";
        return false;
    }

    std::optional<std::string> readFile(const std::filesystem::path& p, std::size_t maxBytes, std::string& error) override {
        // The type is checked before opening (opening a device can do things) and again on what
        // was opened; O_NONBLOCK keeps a FIFO that appeared in between from holding the open.
        struct stat st;
        if (::stat(p.c_str(), &st) != 0) {
            error = std::strerror(errno);  // "No such file or directory" says it all
            return std::nullopt;
        }
        if (!readable(st, maxBytes, error)) return std::nullopt;
        int fd = retryEintr([&] { return ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); });
        if (fd < 0) {
            error = failure("open");
            return std::nullopt;
        }
        std::string data;
        bool ok = ::fstat(fd, &st) == 0 || (error = failure("fstat"), false);
        ok = ok && readable(st, maxBytes, error) && readAll(fd, std::size_t(st.st_size), maxBytes, data, error);
        ::close(fd);
        if (!ok) return std::nullopt;
        return data;
    }

    bool writeFileSynced(const std::filesystem::path& p, std::string_view data, std::string& error) override {
        // O_EXCL fails on anything at p, a link included, so no link is ever followed; what is
        // there is removed and the file made new (its mode is set only by a new file, too).
        auto create = [&] {
            return retryEintr([&] { return ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); });
        };
        int fd = create();
        if (fd < 0 && errno == EEXIST && ::unlink(p.c_str()) == 0) fd = create();
        if (fd < 0) {
            error = failure("open");
            return false;
        }
        bool ok = writeAll(fd, data, error);
        // The data and what reading it back needs (the new file's size and blocks); its times
        // may lag. The folder's sync after the rename is what makes the name durable.
        if (ok && retryEintr([&] { return ::fdatasync(fd); }) != 0) {
            error = failure("fdatasync");
            ok = false;
        }
        return closeKeepingError(fd, ok, error);
    }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) override {
        if (::rename(from.c_str(), to.c_str()) == 0) return true;
        error = failure("rename");
        return false;
    }

    bool syncDirectory(const std::filesystem::path& dir, std::string& error) override {
        int fd = retryEintr([&] { return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0) {
            error = failure("open folder");
            return false;
        }
        bool ok = retryEintr([&] { return ::fsync(fd); }) == 0;
        // Some file systems cannot sync a folder at all (EINVAL); the rename is then as
        // durable as that file system makes it, and retrying would never succeed.
        if (!ok && errno == EINVAL) ok = true;
        if (!ok) error = failure("fsync folder");
        return closeKeepingError(fd, ok, error);
    }

    // A file that is already gone counts as removed.
    bool remove(const std::filesystem::path& p, std::string& error) override {
        if (::unlink(p.c_str()) == 0 || errno == ENOENT) return true;
        error = failure("unlink");
        return false;
    }

    // By the system's own directory calls: the file system library would build a full path
    // for every entry, which costs more than the reading itself (the loader lists every asset
    // folder a scene points into).
    bool listFolder(const std::filesystem::path& dir, const std::function<void(std::string_view, EntryKind)>& each,
                    std::string& error) override {
        DIR* folder = ::opendir(dir.c_str());
        if (!folder) {
            error = failure("open folder");
            return false;
        }
        errno = 0;
        while (const dirent* e = ::readdir(folder)) {
            std::string_view name = e->d_name;
            if (name == "." || name == "..") continue;
            EntryKind kind = e->d_type == DT_REG ? EntryKind::File : e->d_type == DT_DIR ? EntryKind::Folder : EntryKind::Other;
            if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
                struct stat info {};
                bool seen = ::fstatat(::dirfd(folder), e->d_name, &info, 0) == 0;
                kind = !seen ? EntryKind::Other : S_ISREG(info.st_mode) ? EntryKind::File : S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
            }
            each(name, kind);
            errno = 0;
        }
        bool ok = errno == 0;
        if (!ok) error = failure("read folder");
        ::closedir(folder);
        return ok;
    }
};

}  // namespace

std::unique_ptr<FileSystem> makePosixFileSystem() { return std::make_unique<PosixFileSystem>(); }

}  // namespace engine
