#pragma once
// One game per save folder. Two games writing one save would each replace the other's file
// with its own progress, so the game takes an exclusive lock on a lock file in the folder
// before it writes anything there (the log file included). The lock is the system's advisory
// lock on an open file: the system drops it when the process ends, however it ends, so a
// kill never leaves the folder locked.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class SaveFolderLock {
public:
    static constexpr const char* kFileName = "maple-attic.lock";

    struct Taken {
        std::shared_ptr<SaveFolderLock> lock;  // null when not taken
        bool busy = false;                     // another game holds it
        std::string error;                     // why it was not taken, for one log line
    };

    // Takes the folder's lock, making the folder (private to the user) if it is missing.
    // Within one process the lock is shared: asking again for a folder this process holds
    // (a restart in the harness, a second store in a test) gives the same lock.
    static Taken take(const std::filesystem::path& dir);

    explicit SaveFolderLock(int fd, unsigned long long device, unsigned long long inode);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

private:
    int fd_;
    unsigned long long device_, inode_;
};

// What a second game on a locked folder tells the player, in Japanese and in English.
std::string secondGameMessage(const std::filesystem::path& dir);

}  // namespace platform
