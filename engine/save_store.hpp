#pragma once
// The save store: progress keys and the auto-saved object states, in one JSON document kept
// in "SaveFile.es3" in the per-user save folder.
//
// The store answers from its document at once; the file is written by a worker thread, which
// keeps its own copy of the document and is handed only what changed. Every write replaces the file atomically (temp file, fdatasync,
// rename, fsync of the folder), so the file on disk is always one whole document. The temp
// file's name holds the process id ("SaveFile.es3.<pid>.tmp"), so that two processes never
// share one, and no write is larger than the reader takes (kMaxFileBytes). A file that
// cannot be read is moved aside under a timestamped name, an error line names it, and the
// game goes on with an empty store. A file that holds some entries that are not valid keeps
// the rest: those entries are left out, and a copy of the file as it was is kept aside before
// the file is first replaced (a full disk delays the replacing, never the saving after it).
// One game per save folder is the front end's part (platform/save_folder_lock.hpp).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/file_system.hpp"
#include "engine/math.hpp"

namespace engine {

struct ObjectState {
    bool active = true;
    std::optional<Vec2> position;  // local position, for objects whose position is saved
    friend bool operator==(const ObjectState&, const ObjectState&) = default;
};

using ObjectStates = std::map<std::string, ObjectState, std::less<>>;

class SaveStore {
public:
    static constexpr const char* kFileName = "SaveFile.es3";
    // The game's saves are tens of kilobytes; a larger file is not one of them, and reading it
    // would cost memory without bound.
    static constexpr std::size_t kMaxFileBytes = 4 << 20;

    // fs: null for the real file system.
    explicit SaveStore(std::filesystem::path dir, std::shared_ptr<FileSystem> fs = nullptr);
    ~SaveStore();  // waits for the last write
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Reads the file if there is one. A broken file is moved aside and the store starts empty.
    // Members and fields of the file that this game does not know are written back as read.
    void open();

    // Progress keys: stored only as true, tested by presence.
    void setKey(std::string_view key);
    bool keyExists(std::string_view key) const;
    bool load(std::string_view key, bool defaultValue) const;
    std::vector<std::string> keys() const;

    // Forgets every key and state and removes the file (a new game).
    void deleteFile();

    // Auto-saved states of one scene's objects, by object name.
    const ObjectState* objectState(std::string_view scene, std::string_view object) const;
    // All of them, by object name; null if the scene has none. Valid until the next change.
    const ObjectStates* objectStates(std::string_view scene) const;
    // Replaces the scene's states; marks the store changed if they differ.
    void updateObjectStates(std::string_view scene, ObjectStates states);
    // One object's state, added or replaced.
    void setObjectState(std::string_view scene, std::string_view object, ObjectState state);

    // Something changed since the last commit.
    bool dirty() const;
    // Hands the current document to the writer; returns at once.
    void commit();
    // Commits and waits until the write has finished.
    void flush();
    // Waits for writes already handed over (the harness's "restart" lets them finish).
    void waitIdle();

    std::filesystem::path filePath() const;
    std::uint64_t writesCompleted() const;
    std::uint64_t writesFailed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
