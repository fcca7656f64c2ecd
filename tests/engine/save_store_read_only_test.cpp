// A save folder on a read-only disk: every write is refused before any file is made, and the
// error says so without blaming a temp file that never existed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log.hpp"
#include "engine/save_store.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a read-only mount answers: nothing can be created, renamed or removed, even a file
// that is not there.
class ReadOnlyFileSystem final : public FileSystem {
public:
    bool exists(const fs::path&) override { return false; }
    bool createDirectories(const fs::path&, std::string&) override { return true; }
    std::optional<std::string> readFile(const fs::path&, std::size_t, std::string& error) override {
        error = "open: No such file or directory";
        return std::nullopt;
    }
    bool writeFileSynced(const fs::path&, std::string_view, std::string& error) override {
        return refuse(error, "open");
    }
    bool rename(const fs::path&, const fs::path&, std::string& error) override { return refuse(error, "rename"); }
    bool syncDirectory(const fs::path&, std::string&) override { return true; }
    bool remove(const fs::path&, std::string& error) override { return refuse(error, "unlink"); }
    bool listFolder(const fs::path&, const std::function<void(std::string_view, EntryKind)>&, std::string& error) override {
        error = "open folder: No such file or directory";
        return false;
    }

private:
    static bool refuse(std::string& error, const char* call) {
        error = std::string(call) + ": Read-only file system";
        return false;
    }
};

TEST(SaveStoreReadOnly, TheErrorNamesTheRefusedWriteAndNoTempFile) {
    LogCapture log;
    SaveStore store("/mnt/readonly/maple-attic", std::make_shared<ReadOnlyFileSystem>());
    store.open();
    store.setKey("Gotgamestart");
    store.flush();
    EXPECT_EQ(store.writesFailed(), 1u);
    std::vector<std::string> errors;
    for (auto& line : log.lines())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("open: Read-only file system"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("could not be removed"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine
