#include "engine/save_store.hpp"

#include <atomic>
#include <cmath>
#include <ctime>
#include <variant>

#include <unistd.h>

#include "engine/log.hpp"
#include "engine/save_document.hpp"

namespace engine {
namespace {

// One change to the document, as the main thread made it. The writer keeps its own copy of
// the document and applies the changes handed to it in order, so that the main thread never
// copies the whole document: a frame that sets a key hands over just that key.
struct Change {
    enum class Kind { Reset, RemoveFile, AddKey, SetState, ReplaceScene } kind;
    std::string scene, name;  // name: the key, or the object
    ObjectState state;
    std::shared_ptr<const ObjectStates> states;  // for ReplaceScene
    // For Reset: the document as opened, a copy the writer alone holds and takes over.
    std::shared_ptr<SaveDocument> doc;
    // For Reset: the file as read, when it had entries left out and no copy of it could be
    // kept yet; nothing may replace it until one is.
    std::shared_ptr<const std::string> keepAside;
};

// The changes handed over and not yet written. Everything in it is written at once: a newer
// save makes an older one pointless, and a delete makes every earlier save wrong.
using ChangeList = std::vector<Change>;

// The edits both copies of the document make, each true when it changed something.
bool addKey(SaveDocument& doc, std::string_view key) {
    return !doc.keys.contains(key) && doc.keys.insert(std::string(key));
}

bool setState(SaveDocument& doc, std::string_view scene, std::string_view object, const ObjectState& state) {
    auto s = doc.scenes.find(scene);
    if (s == doc.scenes.end()) s = doc.scenes.emplace(std::string(scene), ObjectStates{}).first;
    auto o = s->second.find(object);
    if (o == s->second.end()) {
        s->second.emplace(std::string(object), state);
    } else if (o->second == state) {
        return false;
    } else {
        o->second = state;
    }
    return true;
}

bool replaceScene(SaveDocument& doc, std::string_view scene, ObjectStates states) {
    auto it = doc.scenes.find(scene);
    if (it == doc.scenes.end() ? states.empty() : it->second == states) return false;
    if (states.empty())
        doc.scenes.erase(it);
    else if (it != doc.scenes.end())
        it->second = std::move(states);
    else
        doc.scenes.emplace(std::string(scene), std::move(states));
    return true;
}

// What a change leaves of the texts of the scenes as last written: a key leaves them all,
// a change to one scene's states drops that scene's, anything else drops every one.
void forgetTexts(SceneTexts& texts, const Change& c) {
    switch (c.kind) {
    case Change::Kind::AddKey: break;
    case Change::Kind::SetState:
    case Change::Kind::ReplaceScene: texts.erase(c.scene); break;
    default: texts.clear(); break;
    }
}

void apply(SaveDocument& doc, Change& c) {
    switch (c.kind) {
    case Change::Kind::Reset: doc = std::move(*c.doc); break;
    case Change::Kind::RemoveFile: doc = {}; break;
    case Change::Kind::AddKey: addKey(doc, c.name); break;
    case Change::Kind::SetState: setState(doc, c.scene, c.name, c.state); break;
    case Change::Kind::ReplaceScene: replaceScene(doc, c.scene, *c.states); break;
    }
}

std::string localTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool hasFinitePosition(const ObjectState& s) {
    return !s.position || (std::isfinite(s.position->x) && std::isfinite(s.position->y));
}

// A position that is not a number would be written as null and make the whole file unreadable
// at the next start, so such a position is not saved at all. True when it dropped one.
bool dropNonFinitePosition(ObjectState& state) {
    if (hasFinitePosition(state)) return false;
    state.position.reset();
    return true;
}

void reportDroppedPosition(std::string_view scene, std::string_view object) {
    logError("Auto-save: " + std::string(scene) + "/" + std::string(object) +
             " has no finite position; its position is not saved");
}

std::string attempts(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " failed attempt" : " failed attempts"); }

// The entries left out of a file, for one log line: the first few, and how many more.
std::string listed(const std::vector<std::string>& dropped) {
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t i = 0; i < dropped.size() && i < kShown; ++i) text += (i ? "; " : "") + dropped[i];
    if (dropped.size() > kShown) text += "; and " + std::to_string(dropped.size() - kShown) + " more";
    return text;
}

}  // namespace

struct SaveStore::Impl {
    Impl(std::filesystem::path folder, std::shared_ptr<FileSystem> files);

    // Main thread only.
    std::filesystem::path dir, file, temp;
    std::shared_ptr<FileSystem> fs;
    SaveDocument doc;
    ChangeList outbox;            // the changes to doc since the last hand-over
    std::uint64_t changes = 0;    // bumped by every change to doc
    std::uint64_t committed = 0;  // value of changes at the last hand-over
    // False until open() has read the file, and for the rest of the session when a broken
    // file could not be moved aside: nothing may be written over a save we have not read.
    bool writable = false;
    std::shared_ptr<const std::string> asideAtOpen;  // see Change::keepAside

    // Shared with the writer.
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::optional<ChangeList> pending;
    bool busy = false;
    bool stopping = false;
    bool retry = false;  // the last disk update failed and nothing newer is pending
    std::atomic<std::uint64_t> completed{0}, failed{0};

    // Writer only: the document as the changes handed over so far make it, and a disk that
    // stays full fails every frame, and one line says it.
    SaveDocument written;
    SceneTexts writtenTexts;  // of `written`, as last turned into JSON
    std::shared_ptr<const std::string> keepAside;  // see Change::keepAside
    std::string lastFailure;
    std::uint64_t failuresInRow = 0;

    std::thread writer;  // last, so that it starts once everything it uses exists

    void record(Change change);
    void hand();
    void waitIdle();
    void writerLoop();
    bool run(ChangeList& changes);
    bool writeDocument(const SaveDocument& saved);
    bool writeTemp(std::string_view text, std::string& error);
    bool failBeforeReplace(const std::string& step, const std::string& error);
    bool removeFile();
    void reportFailure(const std::string& message);
    void reportSuccess();

    void openExisting();
    bool moveAside(const std::string& reason);
    std::optional<std::filesystem::path> keepCopy(const std::string& text, std::string& error);
    bool keepPendingCopy();
    std::optional<std::filesystem::path> freeBrokenName();
};

SaveStore::Impl::Impl(std::filesystem::path folder, std::shared_ptr<FileSystem> files)
    : dir(std::move(folder)),
      file(dir / kFileName),
      temp(dir / (std::string(kFileName) + "." + std::to_string(::getpid()) + ".tmp")),
      fs(files ? std::move(files) : std::shared_ptr<FileSystem>(makePosixFileSystem())),
      writer([this] { writerLoop(); }) {}

// ---- The writer ----

void SaveStore::Impl::record(Change change) {
    outbox.push_back(std::move(change));
    ++changes;
}

// Hands the outbox to the writer, after whatever it has not taken yet.
void SaveStore::Impl::hand() {
    {
        std::lock_guard lock(mutex);
        if (pending) {
            for (Change& c : outbox) pending->push_back(std::move(c));
        } else {
            pending = std::move(outbox);
        }
        outbox.clear();
        retry = false;
    }
    wake.notify_all();
}

void SaveStore::Impl::waitIdle() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return !pending && !busy; });
}

void SaveStore::Impl::writerLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || pending; });
        if (!pending) return;  // stopping, and the last job is done
        ChangeList job = std::move(*pending);
        pending.reset();
        busy = true;
        lock.unlock();
        bool ok = run(job);
        lock.lock();
        busy = false;
        if (!ok && !pending) retry = true;
        wake.notify_all();
    }
}

// A list that ends in a delete removes the file; any other (an empty one too: the retry
// of a failed write) writes the document as the changes leave it.
bool SaveStore::Impl::run(ChangeList& job) {
    try {
        for (Change& c : job) {
            forgetTexts(writtenTexts, c);
            apply(written, c);
            if (c.kind == Change::Kind::Reset) keepAside = c.keepAside;
        }
        if (!keepPendingCopy()) return false;
        bool remove = !job.empty() && job.back().kind == Change::Kind::RemoveFile;
        return remove ? removeFile() : writeDocument(written);
    } catch (const std::exception& e) {
        reportFailure("Could not save " + file.string() + ": " + e.what());
        return false;
    }
}

// Temp file, fsync, rename over the save, fsync of the folder: at every moment the save on
// disk is either the previous document or the new one, whole.
bool SaveStore::Impl::writeDocument(const SaveDocument& saved) {
    std::string error;
    const std::string text = toJson(saved, writtenTexts);
    // The next start would refuse a larger file and begin from nothing: the last file that
    // fits stays instead, and the progress since is kept in memory.
    if (text.size() > kMaxFileBytes) {
        reportFailure("Could not save " + file.string() + ": the save would be larger than " +
                      std::to_string(kMaxFileBytes) + " bytes, more than a save can be; the file on disk is left as it was");
        return false;
    }
    if (!writeTemp(text, error)) return failBeforeReplace("writing " + temp.string(), error);
    if (!fs->rename(temp, file, error)) return failBeforeReplace("renaming " + temp.string() + " over it", error);
    if (!fs->syncDirectory(dir, error)) {
        reportFailure("Saved " + file.string() + " but syncing the folder " + dir.string() + " failed (" + error +
                      "); it will be written again");
        return false;
    }
    ++completed;
    reportSuccess();
    return true;
}

bool SaveStore::Impl::writeTemp(std::string_view text, std::string& error) {
    if (fs->writeFileSynced(temp, text, error)) return true;
    if (fs->exists(dir)) return false;
    // The folder was removed while the game ran; without it every later save would fail too.
    std::string folderError;
    if (!fs->createDirectories(dir, folderError)) {
        error += "; the folder is gone and could not be made again (" + folderError + ")";
        return false;
    }
    if (!fs->writeFileSynced(temp, text, error)) return false;
    logInfo("The save folder " + dir.string() + " had gone; made it again");
    return true;
}

bool SaveStore::Impl::failBeforeReplace(const std::string& step, const std::string& error) {
    std::string message =
        "Could not save " + file.string() + ": " + step + " failed (" + error + "); the file on disk is left as it was";
    // A temp file that was never made is nothing to clean up (a read-only folder refuses even that).
    std::string removeError;
    if (fs->exists(temp) && !fs->remove(temp, removeError))
        message += "; " + temp.string() + " could not be removed (" + removeError + ")";
    reportFailure(message);
    return false;
}

bool SaveStore::Impl::removeFile() {
    if (!fs->exists(file)) return true;
    std::string error;
    if (!fs->remove(file, error)) {
        reportFailure("Could not delete " + file.string() + " (" + error + "); the next save will write over it");
        return false;
    }
    if (!fs->syncDirectory(dir, error)) {
        reportFailure("Deleted " + file.string() + " but syncing the folder " + dir.string() + " failed (" + error +
                      ")");
        return false;
    }
    reportSuccess();
    return true;
}

void SaveStore::Impl::reportFailure(const std::string& message) {
    ++failed;
    ++failuresInRow;
    if (message != lastFailure) logError(message);
    lastFailure = message;
}

void SaveStore::Impl::reportSuccess() {
    if (failuresInRow > 0) logInfo("Saved " + file.string() + " again after " + attempts(failuresInRow));
    failuresInRow = 0;
    lastFailure.clear();
}

// ---- Opening ----

void SaveStore::Impl::openExisting() {
    std::string error;
    std::optional<std::string> text = fs->readFile(file, kMaxFileBytes, error);
    if (!text) {
        writable = moveAside("it cannot be read: " + error);
        return;
    }
    auto read = parseSaveDocument(*text);
    if (auto* broken = std::get_if<SaveDocumentError>(&read)) {
        writable = moveAside(broken->reason);
        return;
    }
    auto& [saved, dropped] = std::get<ReadSaveDocument>(read);
    doc = std::move(saved);
    writable = true;
    if (dropped.empty()) return;
    // The next save writes the document without the entries left out.
    ++changes;
    const std::string what = "Save file " + file.string() + " has entries that are not valid (" + listed(dropped) + ")";
    std::string copyError;
    if (auto copy = keepCopy(*text, copyError)) {
        logError(what + "; they are left out and everything else is kept; the file as it was is copied to " + copy->string());
        return;
    }
    // A full disk, say: the file stays as it is until a copy can be kept, which every save
    // tries first.
    logError(what + "; they are left out and everything else is kept, but a copy of the file as it was could not be kept (" +
             copyError + "); " + file.string() + " is not replaced until one can be");
    asideAtOpen = std::make_shared<const std::string>(std::move(*text));
}

// The broken file is kept for whoever wants to look at it (or mend it by hand), under a name
// no later save or later broken file will reuse.
bool SaveStore::Impl::moveAside(const std::string& reason) {
    std::string error = "no free backup name";
    std::optional<std::filesystem::path> target = freeBrokenName();
    if (target && fs->rename(file, *target, error)) {
        logError("Save file " + file.string() + " is broken (" + reason + "); moved it to " + target->string() +
                 " and started with an empty save");
        return true;
    }
    logError("Save file " + file.string() + " is broken (" + reason + ") and could not be moved aside (" + error +
             "); progress is kept in memory only and nothing will be written to " + file.string() + " this session");
    return false;
}

// The file stays where it is until the next save replaces it, so a kill before then loses
// nothing; the copy keeps what was left out. A copy that could not be written whole is not
// left behind.
std::optional<std::filesystem::path> SaveStore::Impl::keepCopy(const std::string& text, std::string& error) {
    error = "no free backup name";
    std::optional<std::filesystem::path> target = freeBrokenName();
    if (!target) return std::nullopt;
    if (fs->writeFileSynced(*target, text, error) && fs->syncDirectory(dir, error)) return target;
    std::string removeError;
    fs->remove(*target, removeError);
    return std::nullopt;
}

// Writer only: the copy that opening could not keep, tried before anything replaces the file.
bool SaveStore::Impl::keepPendingCopy() {
    if (!keepAside) return true;
    std::string error;
    auto copy = keepCopy(*keepAside, error);
    if (!copy) {
        reportFailure("Could not save " + file.string() + ": a copy of the file as it was, with the entries left out, "
                      "could not be kept first (" + error + "); the file on disk is left as it was");
        return false;
    }
    logInfo("Copied the save file as it was, with the entries left out, to " + copy->string());
    keepAside.reset();
    return true;
}

std::optional<std::filesystem::path> SaveStore::Impl::freeBrokenName() {
    const std::string base = file.string() + ".broken-" + localTimestamp();
    for (int n = 1; n <= 1000; ++n) {
        std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!fs->exists(candidate)) return candidate;
    }
    return std::nullopt;
}

// ---- The store ----

SaveStore::SaveStore(std::filesystem::path dir, std::shared_ptr<FileSystem> fs)
    : impl_(std::make_unique<Impl>(std::move(dir), std::move(fs))) {}

SaveStore::~SaveStore() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->writer.join();
}

void SaveStore::open() {
    Impl& d = *impl_;
    d.waitIdle();
    d.doc = {};
    d.outbox.clear();
    d.committed = d.changes;
    d.writable = false;
    {
        std::lock_guard lock(d.mutex);
        d.retry = false;
    }
    std::string error;
    if (!d.fs->createDirectories(d.dir, error)) {
        logError("Could not create the save folder " + d.dir.string() + " (" + error + "); saving will keep trying");
    }
    if (d.fs->exists(d.file)) {
        d.openExisting();
    } else {
        d.writable = true;
    }
    // The writer starts the session from the document as read; this alone writes nothing
    // unless entries were left out of the file (openExisting marks that as a change).
    d.outbox.push_back({Change::Kind::Reset, {}, {}, {}, nullptr, std::make_shared<SaveDocument>(d.doc),
                        std::exchange(d.asideAtOpen, nullptr)});
}

void SaveStore::setKey(std::string_view key) {
    if (addKey(impl_->doc, key)) impl_->record({Change::Kind::AddKey, {}, std::string(key), {}, nullptr, nullptr, nullptr});
}

bool SaveStore::keyExists(std::string_view key) const { return impl_->doc.keys.contains(key); }

bool SaveStore::load(std::string_view key, bool defaultValue) const { return keyExists(key) || defaultValue; }

std::vector<std::string> SaveStore::keys() const { return {impl_->doc.keys.begin(), impl_->doc.keys.end()}; }

void SaveStore::deleteFile() {
    Impl& d = *impl_;
    d.doc = {};
    d.record({Change::Kind::RemoveFile, {}, {}, {}, nullptr, nullptr, nullptr});
    d.committed = d.changes;
    if (d.writable)
        d.hand();
    else
        d.outbox.clear();
}

const ObjectState* SaveStore::objectState(std::string_view scene, std::string_view object) const {
    const auto& scenes = impl_->doc.scenes;
    auto s = scenes.find(scene);
    if (s == scenes.end()) return nullptr;
    auto o = s->second.find(object);
    return o == s->second.end() ? nullptr : &o->second;
}

const ObjectStates* SaveStore::objectStates(std::string_view scene) const {
    auto s = impl_->doc.scenes.find(scene);
    return s == impl_->doc.scenes.end() ? nullptr : &s->second;
}

void SaveStore::updateObjectStates(std::string_view scene, ObjectStates states) {
    std::vector<std::string> dropped;
    for (auto& [name, state] : states)
        if (dropNonFinitePosition(state)) dropped.push_back(name);
    auto& scenes = impl_->doc.scenes;
    auto it = scenes.find(scene);
    if (it == scenes.end() ? states.empty() : it->second == states) return;
    auto shared = std::make_shared<const ObjectStates>(states);
    replaceScene(impl_->doc, scene, std::move(states));
    for (const auto& name : dropped) reportDroppedPosition(scene, name);
    impl_->record({Change::Kind::ReplaceScene, std::string(scene), {}, {}, std::move(shared), nullptr, nullptr});
}

void SaveStore::setObjectState(std::string_view scene, std::string_view object, ObjectState state) {
    bool dropped = dropNonFinitePosition(state);
    if (!setState(impl_->doc, scene, object, state)) return;
    if (dropped) reportDroppedPosition(scene, object);
    impl_->record({Change::Kind::SetState, std::string(scene), std::string(object), state, nullptr, nullptr, nullptr});
}

bool SaveStore::dirty() const {
    if (impl_->changes != impl_->committed) return true;
    std::lock_guard lock(impl_->mutex);
    return impl_->retry;
}

void SaveStore::commit() {
    Impl& d = *impl_;
    if (!d.writable) {
        d.committed = d.changes;
        d.outbox.clear();
        return;
    }
    if (!dirty()) return;
    d.committed = d.changes;
    d.hand();
}

void SaveStore::flush() {
    commit();
    waitIdle();
}

void SaveStore::waitIdle() { impl_->waitIdle(); }

std::filesystem::path SaveStore::filePath() const { return impl_->file; }

std::uint64_t SaveStore::writesCompleted() const { return impl_->completed; }

std::uint64_t SaveStore::writesFailed() const { return impl_->failed; }

}  // namespace engine
