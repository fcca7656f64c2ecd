#include "engine/scene_loader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/file_system.hpp"
#include "engine/reflect.hpp"
#include "engine/tap_area.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// ---- Suggestions for misspelt names ---------------------------------------------------

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> prev(b.size() + 1), cur(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

// " (did you mean 'Push'?)" when a candidate is a likely misspelling, else "". The limit
// grows with the word, so that short names do not "match" everything.
std::string didYouMean(std::string_view word, const std::vector<std::string_view>& candidates) {
    std::size_t limit = std::max<std::size_t>(1, word.size() / 3);
    std::vector<std::pair<std::size_t, std::string_view>> close;
    for (std::string_view c : candidates) {
        std::size_t gap = c.size() > word.size() ? c.size() - word.size() : word.size() - c.size();
        if (gap > limit || c == word) continue;
        if (std::size_t d = editDistance(word, c); d <= limit) close.emplace_back(d, c);
    }
    std::sort(close.begin(), close.end());
    close.erase(std::unique(close.begin(), close.end()), close.end());
    if (close.size() > 3) close.resize(3);
    if (close.empty()) return {};
    std::string out = " (did you mean ";
    for (std::size_t i = 0; i < close.size(); ++i) {
        if (i > 0) out += i + 1 == close.size() ? " or " : ", ";
        out += "'" + std::string(close[i].second) + "'";
    }
    return out + "?)";
}

std::vector<std::string_view> typeNames() {
    std::vector<std::string_view> out;
    for (const TypeInfo* t : Registry::instance().all()) out.push_back(t->name);
    return out;
}

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

// ---- Object lookup ---------------------------------------------------------------------

// "2 objects (first at scenes/A/a.json:3, scenes/A/b.json:9)"
std::string describeMatches(const std::vector<SceneObject*>& found) {
    std::string out = std::to_string(found.size()) + " objects (first at ";
    for (std::size_t i = 0; i < found.size(); ++i) out += (i ? ", " : "") + found[i]->where.str();
    return out + ")";
}

// Objects by name, from the scene's own index (filled as the objects are added), so that a
// binding can tell "one" from "none" and "several" without walking the scene.
class NameIndex {
public:
    explicit NameIndex(const Scene& scene) : scene_(scene) {}

    // A name, or "a/b/c": the first part by name anywhere in the scene, then children by name.
    // Several matches come in tree order.
    std::vector<SceneObject*> resolve(std::string_view path) const {
        std::size_t slash = path.find('/');
        // Most bindings name one object: that answer needs no list.
        if (slash == std::string_view::npos)
            if (SceneObject* one = scene_.soleNamed(path)) return {one};
        std::vector<SceneObject*> found = scene_.objectsNamed(path.substr(0, slash));
        while (slash != std::string_view::npos && !found.empty()) {
            path = path.substr(slash + 1);
            slash = path.find('/');
            std::string_view part = path.substr(0, slash);
            std::vector<SceneObject*> next;
            for (SceneObject* o : found)
                for (SceneObject* c : o->children())
                    if (c->name() == part) next.push_back(c);
            found = std::move(next);
        }
        if (found.size() > 1) inTreeOrder(found);
        return found;
    }

    // The one object a plain name (not a path) names, or null.
    SceneObject* sole(std::string_view name) const {
        return name.find('/') == std::string_view::npos ? scene_.soleNamed(name) : nullptr;
    }

    std::vector<std::string_view> names() const { return scene_.names(); }

private:
    // Objects are built file by file, and a later file can add to an earlier file's objects.
    static void inTreeOrder(std::vector<SceneObject*>& objects) {
        std::unordered_map<const SceneObject*, std::size_t> rank;
        objects.front()->scene()->forEachObject([&](SceneObject& o) { rank.emplace(&o, rank.size()); });
        std::sort(objects.begin(), objects.end(), [&](SceneObject* a, SceneObject* b) { return rank[a] < rank[b]; });
    }

    const Scene& scene_;
};

// ---- Phase 1: the object tree and its components ----------------------------------------

struct PendingComponent {
    Component* component;
    const json::Node* entry;
    const std::string* file;
    std::string where() const { return *file + ":" + std::to_string(entry->line); }
};

// A file's "parent", found when the file was read. Files read later may still add an object
// of the same name, so the name is checked again once the whole scene is built.
struct ParentRef {
    const std::string* file;
    int line;
    std::string name;
};

class TreeBuilder {
public:
    TreeBuilder(Scene& scene, std::vector<SceneProblem>& problems) : scene_(scene), problems_(problems), names_(scene) {}

    void addFile(const std::string& file, const json::Node& doc);
    std::vector<PendingComponent>& pending() { return pending_; }
    const std::vector<ParentRef>& parents() const { return parents_; }
    const NameIndex& names() const { return names_; }

private:
    struct KeyRule {
        const char* key;
        void (TreeBuilder::*read)(const json::Node&, SceneObject&);
    };
    static constexpr std::size_t kKeys = 11;  // the rules in kObjectKeys, every one given
    static const KeyRule kObjectKeys[kKeys];
    // An object entry's value of each key, in the order of kObjectKeys ("name" first).
    using Given = std::array<const json::Node*, kKeys>;
    static int keyIndex(std::string_view key);

    void problem(int line, std::string message) { problems_.push_back({*file_, line, std::move(message)}); }
    SceneObject& fileParent(const json::Node& doc);
    void buildObject(const json::Node& entry, SceneObject& parent);
    bool sortKeys(const json::Node& entry, Given& given);
    std::string objectName(const json::Node& entry, const json::Node* name);
    void unknownKeys(const json::Node& entry, const SceneObject& o);
    void readKeys(const Given& given, SceneObject& o);
    void addComponent(const json::Node& entry, SceneObject& o);

    bool readBool(const json::Node& v, const char* key, bool& out);
    bool readPair(const json::Node& v, const char* key, Vec2& out);
    void ignore(const json::Node&, SceneObject&) {}
    void readActive(const json::Node& v, SceneObject& o);
    void readPos(const json::Node& v, SceneObject& o);
    void readSize(const json::Node& v, SceneObject& o);
    void readAutosave(const json::Node& v, SceneObject& o);
    void readBlockout(const json::Node& v, SceneObject& o) { readBool(v, "blockout", o.blockout); }
    void readView(const json::Node& v, SceneObject& o) { readBool(v, "view", o.view); }
    void readEnding(const json::Node& v, SceneObject& o) { readBool(v, "ending", o.ending); }
    void readWayBackLater(const json::Node& v, SceneObject& o) { readBool(v, "wayBackLater", o.wayBackLater); }
    void readComponents(const json::Node& v, SceneObject& o);
    void readChildren(const json::Node& v, SceneObject& o);

    Scene& scene_;
    std::vector<SceneProblem>& problems_;
    const std::string* file_ = nullptr;
    std::string_view fileName_;  // file_, as the scene keeps it
    std::vector<PendingComponent> pending_;
    std::vector<ParentRef> parents_;
    NameIndex names_;
};

// In this order: the components of an object are created before its children are built.
const TreeBuilder::KeyRule TreeBuilder::kObjectKeys[kKeys] = {
    {"name", &TreeBuilder::ignore},         {"active", &TreeBuilder::readActive},
    {"pos", &TreeBuilder::readPos},         {"size", &TreeBuilder::readSize},
    {"autosave", &TreeBuilder::readAutosave}, {"blockout", &TreeBuilder::readBlockout},
    {"view", &TreeBuilder::readView},       {"ending", &TreeBuilder::readEnding},
    {"wayBackLater", &TreeBuilder::readWayBackLater}, {"components", &TreeBuilder::readComponents},
    {"children", &TreeBuilder::readChildren},
};

void TreeBuilder::addFile(const std::string& file, const json::Node& doc) {
    file_ = &file;
    fileName_ = scene_.sourceFile(file);
    if (!doc.isObject()) {
        problem(doc.line, std::string("a scene file holds { \"objects\": [ ... ] }, not ") + doc.kindName());
        return;
    }
    for (auto& [key, value] : doc.members)
        if (key != "parent" && key != "objects")
            problem(value.line, "unknown key " + inQuotes(key) + " in a scene file" + didYouMean(key, {"parent", "objects"}));
    SceneObject& parent = fileParent(doc);
    const json::Node* objects = doc.find("objects");
    if (!objects || !objects->isArray()) {
        problem(objects ? objects->line : doc.line, "a scene file needs \"objects\": [ ... ]");
        return;
    }
    for (auto& entry : objects->array) buildObject(entry, parent);
}

// Objects whose parent cannot be found still go into the scene (under the root), so that
// the bindings to them do not add a second, misleading problem.
SceneObject& TreeBuilder::fileParent(const json::Node& doc) {
    const json::Node* p = doc.find("parent");
    if (!p) return scene_.root();
    if (!p->isString() || p->string.empty()) {
        problem(p->line, std::string("\"parent\" needs an object name, not ") + (p->isString() ? "an empty string" : p->kindName()));
        return scene_.root();
    }
    const NameIndex& earlier = names_;
    std::vector<SceneObject*> found = earlier.resolve(p->string);
    if (found.size() == 1) {
        parents_.push_back({file_, p->line, std::string(p->string)});
        return *found[0];
    }
    if (found.empty())
        problem(p->line, "unknown parent " + inQuotes(p->string) + ": no object of that name in an earlier file of the scene" +
                             didYouMean(p->string, earlier.names()));
    else
        problem(p->line, "duplicate name " + inQuotes(p->string) + " for \"parent\": " + describeMatches(found));
    return scene_.root();
}

void TreeBuilder::buildObject(const json::Node& entry, SceneObject& parent) {
    if (!entry.isObject()) {
        problem(entry.line, std::string("an object entry needs { \"name\": ... }, not ") + entry.kindName());
        return;
    }
    Given given{};
    bool allKnown = sortKeys(entry, given);
    auto made = std::make_unique<SceneObject>(&scene_, objectName(entry, given[0]));
    made->where = {fileName_, entry.line};
    // Added to its parent before its own children are built: addChild indexes the whole
    // subtree it is given, so building bottom-up would index children twice.
    SceneObject* o = parent.addChild(std::move(made));
    if (!allKnown) unknownKeys(entry, *o);
    readKeys(given, *o);
}

// The keys by length, each length with its few keys: every key of every object in the
// scene is looked up here.
int TreeBuilder::keyIndex(std::string_view key) {
    static const auto byLength = [] {
        std::vector<std::vector<std::pair<std::string_view, int>>> table;
        for (std::size_t i = 0; i < kKeys; ++i) {
            std::string_view k = kObjectKeys[i].key;
            if (table.size() <= k.size()) table.resize(k.size() + 1);
            table[k.size()].emplace_back(k, int(i));
        }
        return table;
    }();
    if (key.size() >= byLength.size()) return -1;
    for (auto& [k, i] : byLength[key.size()])
        if (k == key) return i;
    return -1;
}

// One pass over the entry's keys (the reader has refused a key given twice). False if some
// key is not an object key.
bool TreeBuilder::sortKeys(const json::Node& entry, Given& given) {
    bool allKnown = true;
    for (auto& [key, value] : entry.members) {
        int i = keyIndex(key);
        if (i < 0)
            allKnown = false;
        else
            given[std::size_t(i)] = &value;
    }
    return allKnown;
}

std::string TreeBuilder::objectName(const json::Node& entry, const json::Node* name) {
    if (!name) {
        problem(entry.line, "object without a \"name\"");
    } else if (!name->isString() || name->string.empty()) {
        problem(name->line, std::string("\"name\" needs a non-empty string, not ") + (name->isString() ? "an empty string" : name->kindName()));
    } else if (name->string.find('/') != std::string::npos) {
        problem(name->line, "object name " + inQuotes(name->string) + " cannot hold '/': it separates the parts of a path");
    } else {
        return std::string(name->string);
    }
    return {};
}

void TreeBuilder::unknownKeys(const json::Node& entry, const SceneObject& o) {
    std::vector<std::string_view> known;
    for (const KeyRule& rule : kObjectKeys) known.push_back(rule.key);
    for (auto& [key, value] : entry.members)
        if (keyIndex(key) < 0)
            problem(value.line, "unknown key " + inQuotes(key) + " in object " + inQuotes(o.name()) + didYouMean(key, known));
}

// The known keys in their fixed order.
void TreeBuilder::readKeys(const Given& given, SceneObject& o) {
    auto value = given.begin();
    for (const KeyRule& rule : kObjectKeys)
        if (const json::Node* v = *value++) (this->*rule.read)(*v, o);
}

bool TreeBuilder::readBool(const json::Node& v, const char* key, bool& out) {
    if (!v.isBool()) {
        problem(v.line, std::string("\"") + key + "\" needs true or false, not " + v.kindName());
        return false;
    }
    out = v.boolean;
    return true;
}

bool TreeBuilder::readPair(const json::Node& v, const char* key, Vec2& out) {
    json::PairFault fault = json::readPair(v, out.x, out.y);
    if (fault != json::PairFault::None) problem(v.line, std::string("\"") + key + "\" " + json::pairFaultText(fault));
    return fault == json::PairFault::None;
}

void TreeBuilder::readActive(const json::Node& v, SceneObject& o) {
    bool active = true;
    if (readBool(v, "active", active)) o.setActive(active);
}

void TreeBuilder::readPos(const json::Node& v, SceneObject& o) {
    Vec2 p;
    if (readPair(v, "pos", p)) o.setLocalPosition(p);
}

void TreeBuilder::readSize(const json::Node& v, SceneObject& o) {
    Vec2 s;
    if (!readPair(v, "size", s)) return;
    if (s.x < 0 || s.y < 0)
        problem(v.line, "\"size\" needs a width and a height of 0 or more");
    else
        o.setSize(s);
}

void TreeBuilder::readAutosave(const json::Node& v, SceneObject& o) {
    if (v.isString() && v.string == "position") {
        o.autosave = o.autosavePosition = true;
    } else if (v.isBool()) {
        o.autosave = v.boolean;
    } else {
        problem(v.line, "\"autosave\" needs true, false or \"position\"");
    }
}

void TreeBuilder::readComponents(const json::Node& v, SceneObject& o) {
    if (!v.isArray()) {
        problem(v.line, std::string("\"components\" needs a list, not ") + v.kindName());
        return;
    }
    o.reserve(0, v.array.size());
    for (auto& entry : v.array) addComponent(entry, o);
}

void TreeBuilder::readChildren(const json::Node& v, SceneObject& o) {
    if (!v.isArray()) {
        problem(v.line, std::string("\"children\" needs a list, not ") + v.kindName());
        return;
    }
    o.reserve(v.array.size(), 0);
    for (auto& entry : v.array) buildObject(entry, o);
}

void TreeBuilder::addComponent(const json::Node& entry, SceneObject& o) {
    if (!entry.isObject()) {
        problem(entry.line, std::string("a component entry needs { \"type\": ... }, not ") + entry.kindName());
        return;
    }
    const json::Node* t = entry.find("type");
    if (!t) {
        problem(entry.line, "component without a \"type\"");
        return;
    }
    if (!t->isString()) {
        problem(t->line, std::string("\"type\" needs a component type name, not ") + t->kindName());
        return;
    }
    const TypeInfo* type = Registry::instance().find(t->string);
    if (!type) {
        problem(t->line, "unknown component type " + inQuotes(t->string) + didYouMean(t->string, typeNames()));
        return;
    }
    Component* c = o.addComponent(Registry::instance().create(*type));
    pending_.push_back({c, &entry, file_});
}

// ---- Asset folders -----------------------------------------------------------------------

// Maps of names, looked up by a piece of a path without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A folder's file names in two allocations, whatever their number, looked up by halving.
class Names {
public:
    void add(std::string_view name) {
        at_.push_back({std::uint32_t(text_.size()), std::uint32_t(name.size())});
        text_ += name;
    }
    void sort() {
        std::sort(at_.begin(), at_.end(), [&](Piece a, Piece b) { return view(a) < view(b); });
    }
    bool contains(std::string_view name) const {
        auto it = std::lower_bound(at_.begin(), at_.end(), name, [&](Piece p, std::string_view n) { return view(p) < n; });
        return it != at_.end() && view(*it) == name;
    }

private:
    struct Piece {
        std::uint32_t start, size;
    };
    std::string_view view(Piece p) const { return std::string_view(text_).substr(p.start, p.size); }
    std::string text_;
    std::vector<Piece> at_;
};

// The regular files of asset folders, by the folder's path from the assets folder ("" for it).
using FolderFiles = std::unordered_map<std::string, Names, TextHash, std::equal_to<>>;

// A folder's regular files; a link counts as what it points at, as a look-up of the file
// itself would take it. A folder that cannot be read holds no files.
Names readFolder(FileSystem& files, const fs::path& path) {
    Names names;
    std::string ignored;
    files.listFolder(path, [&](std::string_view name, EntryKind kind) {
        if (kind == EntryKind::File) names.add(name);
    }, ignored);
    names.sort();
    return names;
}

// ---- Phase 2: fields and handlers ----------------------------------------------------------

class Binder : public BindContext {
public:
    Binder(Scene& scene, FileSystem& files, const fs::path& assetsDir, const std::vector<PendingComponent>& pending,
           const NameIndex& names, std::vector<SceneProblem>& problems)
        : scene_(scene), files_(files), assetsDir_(assetsDir), names_(names), problems_(problems) {
        for (const PendingComponent& p : pending) byType_[&p.component->type()].push_back(&p);
    }

    void bind(const PendingComponent& p);
    void checkParent(const ParentRef& ref);

    SceneObject* object(std::string_view name, int line, std::string_view field) override;
    Sprite sprite(const json::Node& v, std::string_view field) override { return {assetPath(v, field)}; }
    AudioClip clip(const json::Node& v, std::string_view field) override { return {assetPath(v, field)}; }
    bool handler(const json::Node& v, std::string_view field, HandlerRef& out) override;
    void error(int line, std::string message) override { problems_.push_back({*current_->file, line, std::move(message)}); }
    int componentLine() const override { return current_->entry->line; }
    Scene& scene() override { return scene_; }

private:
    std::string assetPath(const json::Node& v, std::string_view field);
    Component* soleComponent(const TypeInfo& type, std::string_view ref, std::string_view field, int line);

    Scene& scene_;
    FileSystem& files_;
    const fs::path& assetsDir_;
    const NameIndex& names_;
    // What each asset path was found to be, so that a sprite used by many objects is looked up once.
    enum class AssetCheck { Found, Outside, Missing };
    AssetCheck checkAsset(std::string_view path);
    const Names& filesIn(std::string_view folder);
    std::unordered_map<std::string_view, AssetCheck> assetFound_;  // keyed by the paths in the scene files' text
    // The regular files of each asset folder a path points into, read once: a scene names a
    // few hundred files in a few dozen folders, and one read of a folder costs about what
    // one look-up of a file does.
    FolderFiles folderFiles_;
    std::vector<std::string_view> parts_;  // of the path being checked, kept for the next one
    std::string folder_;
    std::unordered_map<const TypeInfo*, std::vector<const PendingComponent*>> byType_;
    std::vector<SceneProblem>& problems_;
    const PendingComponent* current_ = nullptr;
    std::vector<const json::Node*> given_;  // the entry's value of each field, while binding it
};

// Every member but "type" must be a declared field; declared fields the entry leaves out
// are bound too (to null), so that object fields find the object of their own name. The
// entry is read once, each member put in its field's place (the reader has refused a field
// given twice).
void Binder::bind(const PendingComponent& p) {
    current_ = &p;
    const TypeInfo& type = p.component->type();
    given_.assign(type.fields.size(), nullptr);
    for (auto& [key, value] : p.entry->members) {
        if (int i = type.fieldIndex(key); i >= 0) {
            given_[std::size_t(i)] = &value;
            continue;
        }
        if (key == "type") continue;
        std::vector<std::string_view> declared;
        for (const FieldInfo& f : type.fields) declared.push_back(f.name);
        error(value.line, "unknown field " + inQuotes(key) + " on " + type.name + didYouMean(key, declared));
    }
    for (std::size_t i = 0; i < type.fields.size(); ++i)
        if (const FieldInfo& f = type.fields[i]; f.bind) f.bind(*p.component, given_[i], *this);
}

// A parent name that also names an object added after it was found is as ambiguous as a field's.
void Binder::checkParent(const ParentRef& ref) {
    std::vector<SceneObject*> found = names_.resolve(ref.name);
    if (found.size() > 1)
        problems_.push_back({*ref.file, ref.line, "duplicate name " + inQuotes(ref.name) + " for \"parent\": " + describeMatches(found)});
}

SceneObject* Binder::object(std::string_view name, int line, std::string_view field) {
    if (SceneObject* one = names_.sole(name)) return one;
    std::vector<SceneObject*> found = names_.resolve(name);
    if (found.size() == 1) return found[0];
    std::string what = std::string(name.find('/') == std::string_view::npos ? "object named " : "object at path ") + inQuotes(name);
    if (found.empty())
        error(line, "no " + what + " for field " + inQuotes(field) + didYouMean(name, names_.names()));
    else
        error(line, "duplicate name " + inQuotes(name) + " for field " + inQuotes(field) + ": " + describeMatches(found));
    return nullptr;
}

// Asset paths are relative to the assets folder and must name a file there; "" and null
// mean no asset.
std::string Binder::assetPath(const json::Node& v, std::string_view field) {
    if (v.isNull()) return {};
    if (!v.isString()) {
        error(v.line, "field " + inQuotes(field) + " needs an asset path, not " + v.kindName());
        return {};
    }
    if (v.string.empty()) return {};
    auto [known, first] = assetFound_.try_emplace(v.string, AssetCheck::Found);
    if (first) known->second = checkAsset(v.string);
    if (known->second == AssetCheck::Outside) {
        error(v.line, "asset path " + inQuotes(v.string) + " for field " + inQuotes(field) + " must lie inside the assets folder");
        return {};
    }
    if (known->second == AssetCheck::Missing) {
        error(v.line, "missing asset file " + inQuotes(v.string) + " for field " + inQuotes(field));
        return {};
    }
    return std::string(v.string);
}

// The path is taken apart as text, as the file system library would read it ("." and
// empty parts dropped, ".." taking back the part before it), without building a path object
// for each of the few hundred assets.
Binder::AssetCheck Binder::checkAsset(std::string_view path) {
    if (path.front() == '/') return AssetCheck::Outside;
    parts_.clear();
    std::string_view last;
    for (std::size_t start = 0;;) {
        std::size_t slash = path.find('/', start);
        last = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (last == "..") {
            if (parts_.empty()) return AssetCheck::Outside;
            parts_.pop_back();
        } else if (!last.empty() && last != ".") {
            parts_.push_back(last);
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Ending in "/", "." or "..", it names a folder, not a file.
    if (parts_.empty() || last.empty() || last == "." || last == "..") return AssetCheck::Missing;
    folder_.clear();
    for (std::size_t i = 0; i + 1 < parts_.size(); ++i) (folder_ += parts_[i]) += '/';
    if (!folder_.empty()) folder_.pop_back();
    return filesIn(folder_).contains(parts_.back()) ? AssetCheck::Found : AssetCheck::Missing;
}

// Each folder a path points into is read at its first look-up.
const Names& Binder::filesIn(std::string_view folder) {
    if (auto known = folderFiles_.find(folder); known != folderFiles_.end()) return known->second;
    return folderFiles_.emplace(std::string(folder), readFolder(files_, assetsDir_ / folder)).first->second;
}

bool Binder::handler(const json::Node& v, std::string_view field, HandlerRef& out) {
    if (v.isNull()) return false;
    if (!v.isString()) {
        error(v.line, "field " + inQuotes(field) + " needs a handler \"Component.Handler\", not " + v.kindName());
        return false;
    }
    std::string_view ref = v.string;
    std::size_t dot = ref.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == ref.size()) {
        error(v.line, "handler " + inQuotes(ref) + " for field " + inQuotes(field) + " needs the form Component.Handler");
        return false;
    }
    std::string_view typeName = std::string_view(ref).substr(0, dot), handlerName = std::string_view(ref).substr(dot + 1);
    const TypeInfo* type = Registry::instance().find(typeName);
    if (!type) {
        error(v.line, "unknown component type " + inQuotes(typeName) + " in handler " + inQuotes(ref) + " for field " + inQuotes(field) +
                          didYouMean(typeName, typeNames()));
        return false;
    }
    const HandlerInfo* info = type->handler(handlerName);
    if (!info) {
        std::vector<std::string_view> declared;
        for (const HandlerInfo& h : type->handlers) declared.push_back(h.name);
        error(v.line, "unknown handler " + inQuotes(ref) + " for field " + inQuotes(field) + didYouMean(handlerName, declared));
        return false;
    }
    Component* target = soleComponent(*type, ref, field, v.line);
    if (!target) return false;
    out = {target, info, type->name, info->name};
    return true;
}

// A handler runs on the one component of its type in the scene; none or several cannot be
// told apart by name.
Component* Binder::soleComponent(const TypeInfo& type, std::string_view ref, std::string_view field, int line) {
    auto it = byType_.find(&type);
    std::size_t count = it == byType_.end() ? 0 : it->second.size();
    if (count == 1) return it->second[0]->component;
    std::string message = "handler " + inQuotes(ref) + " for field " + inQuotes(field) + ": the scene has ";
    if (count == 0) {
        message += "no " + type.name + " component";
    } else {
        message += std::to_string(count) + " " + type.name + " components (at ";
        for (std::size_t i = 0; i < count; ++i) message += (i ? ", " : "") + it->second[i]->where();
        message += ")";
    }
    error(line, message);
    return nullptr;
}

// ---- Files ---------------------------------------------------------------------------

struct SceneFile {
    std::string rel;  // as problems name it: "scenes/NAME/file.json"
    json::Document doc;
    std::size_t size = 0;  // of its text
};

// The name problems give the scenes folder: its own last part ("scenes").
fs::path scenesLabel(const fs::path& scenesDir) {
    std::error_code ec;
    fs::path p = fs::absolute(scenesDir, ec).lexically_normal();
    if (ec) p = scenesDir.lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return p.filename();
}

bool validSceneName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// The .json files of a scene's folder, in name order; false if the folder cannot be read.
bool sceneFiles(FileSystem& files, const fs::path& folder, std::vector<std::string>& names, std::string& why) {
    bool listed = files.listFolder(folder, [&](std::string_view name, EntryKind kind) {
        if (kind == EntryKind::File && name.size() > 5 && name.ends_with(".json")) names.emplace_back(name);
    }, why);
    std::sort(names.begin(), names.end());
    return listed;
}

// A scene file is tens of kilobytes; a larger one is no scene file of ours, and reading it
// would cost memory without bound.
constexpr std::size_t kMaxSceneFileBytes = 16 << 20;

// Reads and parses every file of the scene; false if any could not be read or parsed. All are
// parsed before any object is built, so that the parsed files, freed once the scene is
// bound, lie together in memory and not in small gaps between the scene's objects. Each file
// is read whole into a string of its size, in one read.
bool readSceneFiles(FileSystem& fileSystem, const fs::path& folder, const std::vector<std::string>& names, const std::string& relFolder,
                    std::vector<SceneFile>& files, std::vector<SceneProblem>& problems) {
    if (names.empty()) problems.push_back({relFolder, 0, "the scene folder holds no .json files"});
    bool allRead = true;
    for (const std::string& name : names) {
        SceneFile& f = files.emplace_back();
        f.rel = relFolder + "/" + name;
        std::string why;
        std::optional<std::string> text = fileSystem.readFile(folder / name, kMaxSceneFileBytes, why);
        if (!text) {
            problems.push_back({f.rel, 0, "cannot read the file: " + why});
            allRead = false;
            files.pop_back();
            continue;
        }
        f.size = text->size();
        json::DocumentResult parsed = json::parseDocument(std::move(*text));
        if (!parsed.ok) {
            problems.push_back({f.rel, parsed.line, parsed.error});
            allRead = false;
            files.pop_back();
            continue;
        }
        f.doc = std::move(parsed.document);
    }
    return allRead;
}

// Read in file and line order, whichever phase found them.
void sortProblems(std::vector<SceneProblem>& problems, std::size_t from) {
    std::stable_sort(problems.begin() + static_cast<std::ptrdiff_t>(from), problems.end(), [](const SceneProblem& a, const SceneProblem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
}

// Every file read and parsed, its objects built (phase 1), then every component bound
// (phase 2).
void fillScene(const fs::path& scenesDir, const fs::path& assetsDir, Scene& scene, std::vector<SceneProblem>& problems) {
    const std::string& name = scene.name();
    std::string relFolder = (scenesLabel(scenesDir) / name).generic_string();
    std::shared_ptr<FileSystem> fileSystem = dataFiles();
    std::vector<std::string> names;
    std::string why;
    if (!validSceneName(name) || !sceneFiles(*fileSystem, scenesDir / name, names, why)) {
        // A folder that is there but cannot be read is not a misspelt name.
        bool there = validSceneName(name) && fileSystem->exists(scenesDir / name);
        problems.push_back({relFolder, 0, there ? "cannot read the scene folder: " + why : "no scene named " + inQuotes(name)});
        return;
    }
    std::vector<SceneFile> files;
    bool allRead = readSceneFiles(*fileSystem, scenesDir / name, names, relFolder, files, problems);
    // The house's files hold an object in every 250 bytes or so.
    std::size_t bytes = 0;
    for (const SceneFile& f : files) bytes += f.size;
    scene.expectObjects(bytes / 200);
    // The objects and the problems found keep pointers to the files' names: `files` no
    // longer grows.
    TreeBuilder tree(scene, problems);
    for (const SceneFile& f : files) tree.addFile(f.rel, f.doc.root());
    // With a file missing or unreadable, most bindings into it would fail; those problems would only
    // hide the one that matters.
    if (!allRead) return;
    Binder binder(scene, *fileSystem, assetsDir, tree.pending(), tree.names(), problems);
    for (const PendingComponent& p : tree.pending()) binder.bind(p);
    for (const ParentRef& ref : tree.parents()) binder.checkParent(ref);
}

// Always gives a scene, complete or not, so that check() can count what was built. The
// problems found are added, in order, after those already in the list.
std::unique_ptr<Scene> buildScene(const fs::path& scenesDir, const fs::path& assetsDir, Engine* engine, const std::string& name,
                                  std::vector<SceneProblem>& problems) {
    auto scene = std::make_unique<Scene>(engine, name);
    std::size_t before = problems.size();
    fillScene(scenesDir, assetsDir, *scene, problems);
    sortProblems(problems, before);
    return scene;
}

}  // namespace

SceneLoader::SceneLoader(fs::path scenesDir, fs::path assetsDir) : scenesDir_(std::move(scenesDir)), assetsDir_(std::move(assetsDir)) {}

std::unique_ptr<Scene> SceneLoader::load(Engine* engine, const std::string& name, std::vector<SceneProblem>& problems) const {
    std::size_t before = problems.size();
    std::unique_ptr<Scene> scene = buildScene(scenesDir_, assetsDir_, engine, name, problems);
    if (problems.size() != before) return nullptr;
    return scene;
}

std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    std::string ignored;
    dataFiles()->listFolder(scenesDir_, [&](std::string_view name, EntryKind kind) {
        if (kind == EntryKind::Folder) out.emplace_back(name);
    }, ignored);
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

std::optional<SceneProblem> tooSmallToTap(const SceneObject& o) {
    if (!isTappableControl(o)) return std::nullopt;
    std::optional<Rect> target = largestTapTarget(o);
    if (!target || std::min(target->size.x, target->size.y) >= kMinTapSide) return std::nullopt;
    auto units = [](float v) { return std::to_string(int(std::lround(v))); };
    return SceneProblem{std::string(o.where.file), o.where.line,
                        "control " + inQuotes(o.name()) + " can be tapped only on " + units(target->size.x) + " x " +
                            units(target->size.y) + " units, under a finger's " + units(kMinTapSide) +
                            ": give it a larger invisible tap area"};
}

}  // namespace

SceneCheck SceneLoader::check(const std::string& name) const {
    SceneCheck result;
    result.scene = name;
    std::unique_ptr<Scene> scene = buildScene(scenesDir_, assetsDir_, nullptr, name, result.problems);
    // A file whose objects are all drawn is finished: a control there too small for a finger is
    // a fault; in a file still in blockout it is only worth a warning until its art lands.
    std::map<std::string_view, int> blockoutByFile;
    std::map<std::string_view, std::size_t> blockoutFileIndex;
    std::vector<SceneProblem> small;
    scene->forEachObject([&](SceneObject& o) {
        ++result.objects;
        int& fileBlockout = blockoutByFile[o.where.file];
        if (o.blockout) {
            ++result.blockout;
            ++fileBlockout;
            auto [at, first] = blockoutFileIndex.try_emplace(o.where.file, result.blockoutFiles.size());
            if (first) result.blockoutFiles.push_back({std::string(o.where.file), 0, o.where.line, o.name()});
            ++result.blockoutFiles[at->second].objects;
        }
        if (auto tiny = tooSmallToTap(o)) small.push_back(*tiny);
    });
    for (SceneProblem& p : small) {
        if (blockoutByFile[p.file] > 0) {
            result.warnings.push_back(std::move(p));
        } else {
            p.message += " (its file has no blockout object left, so it counts as finished)";
            result.problems.push_back(std::move(p));
        }
    }
    return result;
}

std::vector<std::string> listHandlers() {
    std::vector<std::string> out;
    for (const TypeInfo* t : Registry::instance().all())
        for (const HandlerInfo& h : t->handlers) out.push_back(t->name + "." + h.name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
