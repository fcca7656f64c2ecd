/*
 * Holds the process-wide file system behind a mutex, lets an override swap it for a while, and
 * reads data files through whichever is current.
 */
#include "engine/file_system.hpp"

#include <mutex>

namespace engine {
namespace {

struct DataFiles {
    std::mutex mutex;
    std::shared_ptr<FileSystem> files = makePosixFileSystem();
};

DataFiles& current() {
    static DataFiles d;
    return d;
}

std::shared_ptr<FileSystem> exchange(std::shared_ptr<FileSystem> files) {
    DataFiles& d = current();
    std::lock_guard lock(d.mutex);
    // After the swap `files` holds the former file system, handed back so that an override can
    // restore it.
    std::swap(d.files, files);
    return files;
}

}  // namespace

// Textures are read on worker threads too: each reader takes its own reference.
std::shared_ptr<FileSystem> dataFiles() {
    DataFiles& d = current();
    std::lock_guard lock(d.mutex);
    return d.files;
}

DataFilesOverride::DataFilesOverride(std::shared_ptr<FileSystem> files) : previous_(exchange(std::move(files))) {}

// Nested overrides must end in reverse order: if the outer one ends first, the inner one later
// puts the outer's files back.
DataFilesOverride::~DataFilesOverride() { exchange(std::move(previous_)); }

std::optional<std::string> readDataFile(const std::filesystem::path& p, std::size_t maxBytes, std::string& error) {
    std::string why;
    std::optional<std::string> text = dataFiles()->readFile(p, maxBytes, why);
    // On success `error` keeps whatever it held.
    if (!text) error = p.string() + ": " + why;
    return text;
}

}  // namespace engine
