#pragma once
// The one way the game reaches files: scenes, settings, scripts, textures and the save all go
// through a FileSystem, so that a test can make any read or write fail, and a port can read
// its data from somewhere other than a folder (an Android build reads it from the APK).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a folder entry is; a symbolic link counts as what it points at.
enum class EntryKind { File, Folder, Other };

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool exists(const std::filesystem::path& p) = 0;
    // Folders it makes are private to the user.
    virtual bool createDirectories(const std::filesystem::path& dir, std::string& error) = 0;
    // The whole of a regular file of at most maxBytes. Anything else (a folder, a FIFO, a
    // device, a larger file) is refused without reading it.
    virtual std::optional<std::string> readFile(const std::filesystem::path& p, std::size_t maxBytes,
                                                std::string& error) = 0;
    // Makes p a new file, private to the user, writes everything and syncs its data (with
    // what reading it back needs, its size included). Whatever stood at p (a file left by a
    // kill, a symbolic link) is removed, never written through.
    virtual bool writeFileSynced(const std::filesystem::path& p, std::string_view data, std::string& error) = 0;
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) = 0;
    virtual bool syncDirectory(const std::filesystem::path& dir, std::string& error) = 0;
    virtual bool remove(const std::filesystem::path& p, std::string& error) = 0;
    // Calls `each` with the name and kind of every entry of the folder ("." and ".." left
    // out), in no particular order. The name is valid only during the call.
    virtual bool listFolder(const std::filesystem::path& dir, const std::function<void(std::string_view name, EntryKind kind)>& each,
                            std::string& error) = 0;
};

// The real file system (POSIX calls).
std::unique_ptr<FileSystem> makePosixFileSystem();

// The file system the game's data is read through: the real one, unless a test has put
// another in its place.
std::shared_ptr<FileSystem> dataFiles();

// Puts `files` in place of the data file system while it lives (tests inject faults with it).
class DataFilesOverride {
public:
    explicit DataFilesOverride(std::shared_ptr<FileSystem> files);
    ~DataFilesOverride();
    DataFilesOverride(const DataFilesOverride&) = delete;
    DataFilesOverride& operator=(const DataFilesOverride&) = delete;

private:
    std::shared_ptr<FileSystem> previous_;
};

// Reads a data file within maxBytes through dataFiles(); on a fault, `error` says what is
// wrong with the file, its name first ("scenes/A/a.json: it is a FIFO, not a file").
std::optional<std::string> readDataFile(const std::filesystem::path& p, std::size_t maxBytes, std::string& error);

}  // namespace engine
