#pragma once
// The real file system with reads of chosen files, or listings of chosen folders, failing as
// a bad disk would make them fail; put in place of the game's data files while it lives.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/file_system.hpp"

namespace testing_files {

class FaultyDataFiles final : public engine::FileSystem {
public:
    static constexpr const char* kError = "read: Input/output error";

    // Reads of any file of this name fail (and folders of this name cannot be listed).
    void failReadsOf(std::string name) { failing_.insert(std::move(name)); }

    bool exists(const std::filesystem::path& p) override { return real_->exists(p); }
    bool createDirectories(const std::filesystem::path& dir, std::string& error) override { return real_->createDirectories(dir, error); }
    std::optional<std::string> readFile(const std::filesystem::path& p, std::size_t maxBytes, std::string& error) override {
        if (fails(p)) {
            error = kError;
            return std::nullopt;
        }
        return real_->readFile(p, maxBytes, error);
    }
    bool writeFileSynced(const std::filesystem::path& p, std::string_view data, std::string& error) override {
        return real_->writeFileSynced(p, data, error);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) override {
        return real_->rename(from, to, error);
    }
    bool syncDirectory(const std::filesystem::path& dir, std::string& error) override { return real_->syncDirectory(dir, error); }
    bool remove(const std::filesystem::path& p, std::string& error) override { return real_->remove(p, error); }
    bool listFolder(const std::filesystem::path& dir, const std::function<void(std::string_view, engine::EntryKind)>& each,
                    std::string& error) override {
        if (fails(dir)) {
            error = "read folder: Input/output error";
            return false;
        }
        return real_->listFolder(dir, each, error);
    }

private:
    bool fails(const std::filesystem::path& p) const {
        std::filesystem::path name = p.filename().empty() ? p.parent_path().filename() : p.filename();
        return failing_.contains(name.string());
    }

    std::unique_ptr<engine::FileSystem> real_ = engine::makePosixFileSystem();
    std::set<std::string> failing_;
};

// A FaultyDataFiles in place of the data files for the life of the scope.
struct FaultyDataFilesScope {
    std::shared_ptr<FaultyDataFiles> files = std::make_shared<FaultyDataFiles>();
    engine::DataFilesOverride scope{files};
};

}  // namespace testing_files
