#include "engine/save_document.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/json.hpp"

namespace engine {
namespace {

// A float as the shortest decimal that reads back as the same float, so a position of 12.3
// is saved as 12.3 rather than 12.300000190734863.
double tidyNumber(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, f);
    if (ec != std::errc()) return f;
    *end = '\0';
    double d = std::strtod(buf, nullptr);
    return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

// ---- Reading ----

namespace ej = engine::json;

// A value from the file as a log line may show it: short, whatever the file holds.
std::string shown(const ej::Node& v) {
    if (v.isNumber()) return ej::write(v);
    if (v.isString()) {
        // Put together piece by piece: GCC 12 misreads `"\"" + excerpt` as an overlapping copy.
        std::string out = "\"";
        out += ej::excerpt(v.string);
        out += '"';
        return out;
    }
    if (v.isBool()) return v.boolean ? "true" : "false";
    return v.kindName();
}

// A fault found in the file: where, and what it says.
struct Fault {
    int line = 0;
    std::string what;
    explicit operator bool() const { return line != 0; }
};

// Reads the file part by part into the document, keeping no tree of its values, and lists
// what it leaves out: one bad entry costs that entry only. An entry the parser marked (a
// number out of range, a string that is not UTF-8 or holds a raw control character, a name
// given twice) is left out with the parser's reason; so is one that is not of its kind.
class Reader final : public ej::PartReader {
public:
    std::variant<ReadSaveDocument, SaveDocumentError> result(const ej::PartsResult& parsed) {
        if (!parsed.ok) return SaveDocumentError{"line " + std::to_string(parsed.line) + ": " + parsed.error};
        if (!rootIsObject_) return SaveDocumentError{"line " + std::to_string(rootLine_) + ": the document is not a JSON object"};
        if (!version_) return SaveDocumentError{at(rootLine_) + "there is no \"version\""};
        if (!versionFault_.empty()) return SaveDocumentError{at(version_) + "version: " + versionFault_};
        if (!versionIsOurs_)
            return SaveDocumentError{at(version_) + "version is " + versionShown_ + ", this game reads version " +
                                     std::to_string(SaveDocument::kVersion)};
        if (!sawKeys_) drop(rootLine_, "there is no \"keys\"");
        if (!sawScenes_) drop(rootLine_, "there is no \"scenes\"");
        out_.doc.keys.settle();
        return std::move(out_);
    }

    void begin(ej::Kind kind, int line) override {
        if (stack_.empty()) {
            rootLine_ = line;
            rootIsObject_ = kind == ej::Kind::Object;
            push(rootIsObject_ ? Role::Root : Role::Skip, kind);
            return;
        }
        Frame& parent = stack_.back();
        const Member m = take(parent);
        switch (parent.role) {
        case Role::Root: return rootMember(m, kind, line);
        case Role::Keys:
            drop(line, "keys[" + std::to_string(m.index) + "] is not a string");
            return push(Role::Skip, kind);
        case Role::Scenes:
            if (!m.fault.empty()) drop(line, "scenes." + ej::excerpt(m.name) + ": " + m.fault);
            else if (kind != ej::Kind::Object) drop(line, "scenes." + ej::excerpt(m.name) + " is not an object");
            else return push(Role::Scene, kind, std::string(m.name), line);
            return push(Role::Skip, kind);
        case Role::Scene:
            if (!m.fault.empty()) drop(line, where(m.name) + ": " + m.fault);
            else if (kind != ej::Kind::Object) drop(line, where(m.name) + " is not an object");
            else {
                state_ = State{};
                state_.line = line;
                return push(Role::State, kind, std::string(m.name), line);
            }
            return push(Role::Skip, kind);
        case Role::State: return stateField(m, kind, line);
        case Role::Pos:
            ++state_.posCount;
            state_.posIsPair = false;
            return capture(kind, nullptr, &state_.posFault);
        case Role::Capture: return captured(parent, m, kind, line);
        case Role::Skip: return push(Role::Skip, kind);
        }
    }

    void end(ej::Kind) override {
        Frame done = std::move(stack_.back());
        stack_.pop_back();
        switch (done.role) {
        case Role::Scene:
            if (!states_.empty()) out_.doc.scenes.emplace(done.name, std::move(states_));
            states_ = {};
            break;
        case Role::State: keepState(done); break;
        case Role::Capture:
            if (done.text) *done.text += done.kind == ej::Kind::Object ? '}' : ']';
            if (done.outermost) finishCapture();
            break;
        default: break;
        }
    }

    void name(std::string_view name, int line, std::string_view fault) override {
        Frame& f = stack_.back();
        f.memberName = name;
        f.memberFault = fault;
        f.memberLine = line;
        if (f.role != Role::Capture) return;
        if (!fault.empty()) noteFault(f, line, std::string(fault));
        if (f.text) {
            if (!f.first) *f.text += ',';
            *f.text += ej::quote(name);
            *f.text += ':';
        }
        f.first = false;
    }

    void scalar(const ej::Node& v, std::string_view fault) override {
        if (stack_.empty()) {
            rootLine_ = v.line;
            return;
        }
        Frame& parent = stack_.back();
        const Member m = take(parent);
        const std::string why(fault);
        switch (parent.role) {
        case Role::Root: return rootScalar(m, v, why);
        case Role::Keys:
            if (!why.empty()) drop(v.line, "keys[" + std::to_string(m.index) + "]: " + why);
            else if (v.isString()) out_.doc.keys.add(v.string);
            else drop(v.line, "keys[" + std::to_string(m.index) + "] is not a string");
            return;
        case Role::Scenes:
            if (!m.fault.empty() || !why.empty())
                drop(v.line, "scenes." + ej::excerpt(m.name) + ": " + (m.fault.empty() ? why : m.fault));
            else
                drop(v.line, "scenes." + ej::excerpt(m.name) + " is not an object");
            return;
        case Role::Scene:
            if (!m.fault.empty() || !why.empty())
                drop(v.line, where(m.name) + ": " + (m.fault.empty() ? why : m.fault));
            else
                drop(v.line, where(m.name) + " is not an object");
            return;
        case Role::State: return stateScalar(m, v, why);
        case Role::Pos:
            if (++state_.posCount <= 2) state_.pos[state_.posCount - 1] = v;
            if (!why.empty() && !state_.posFault) state_.posFault = {v.line, why};
            return;
        case Role::Capture:
            if (!why.empty()) noteFault(parent, v.line, why);
            if (parent.text) {
                if (parent.kind == ej::Kind::Array && !m.firstInList) *parent.text += ',';
                *parent.text += ej::write(v);
            }
            return;
        case Role::Skip: return;
        }
    }

private:
    enum class Role { Root, Keys, Scenes, Scene, State, Pos, Capture, Skip };

    struct Frame {
        Role role;
        ej::Kind kind;
        std::string name;  // of a scene or an object
        int line = 0;
        // The member whose value comes next, and the index of a list's next element.
        std::string_view memberName;  // lies in the text
        std::string memberFault;
        int memberLine = 0;
        std::size_t index = 0;
        // A value carried as read: its compact text (none when only its faults matter),
        // where its first fault goes, whether it is the outermost one, and whether the next
        // element is its first.
        std::string* text = nullptr;
        Fault* sink = nullptr;
        bool outermost = false;
        bool first = true;
    };

    // What the parent frame says of the value that starts now.
    struct Member {
        std::string_view name;
        std::string fault;
        std::size_t index = 0;
        bool firstInList = true;
    };

    // The object state being read, field by field; it is judged once it has ended.
    struct State {
        int line = 0;
        bool hasActive = false, activeIsBool = false, active = false;
        int activeLine = 0;
        std::string activeFault;
        bool hasPos = false, posIsPair = true;
        int posLine = 0;
        std::size_t posCount = 0;
        ej::Node pos[2];
        Fault posFault;
        UnknownMembers unknown;
        std::vector<Fault> fieldDrops;  // named only if the state is kept
    };

    Member take(Frame& parent) {
        Member m{parent.memberName, std::move(parent.memberFault), parent.index, parent.first};
        if (parent.kind == ej::Kind::Array) {
            ++parent.index;
            if (parent.role == Role::Capture) parent.first = false;
        }
        parent.memberName = {};
        parent.memberFault.clear();
        return m;
    }

    void push(Role role, ej::Kind kind, std::string name = {}, int line = 0) {
        Frame f{};
        f.role = role;
        f.kind = kind;
        f.name = std::move(name);
        f.line = line;
        stack_.push_back(std::move(f));
    }

    static std::string at(int line) { return "line " + std::to_string(line) + ": "; }
    void drop(int line, std::string what) { out_.dropped.push_back(at(line) + what); }

    // The entry's name for the log: scenes.SCENE.OBJECT.
    std::string where(std::string_view object) const {
        return "scenes." + ej::excerpt(stack_.back().role == Role::Scene ? stack_.back().name : sceneName()) + "." +
               ej::excerpt(object);
    }
    std::string sceneName() const {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            if (it->role == Role::Scene) return it->name;
        return {};
    }
    std::string stateWhere() const {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            if (it->role == Role::State) return "scenes." + ej::excerpt(sceneName()) + "." + ej::excerpt(it->name);
        return {};
    }

    // ---- The document's members ----

    void rootMember(const Member& m, ej::Kind kind, int line) {
        if (!m.fault.empty()) {
            drop(line, ej::excerpt(m.name) + ": " + m.fault);
            return push(Role::Skip, kind);
        }
        if (m.name == "version") {
            version_ = line;
            versionShown_ = ej::kindNameOf(kind);
            return push(Role::Skip, kind);
        }
        if (m.name == "keys") {
            sawKeys_ = true;
            if (kind == ej::Kind::Array) return push(Role::Keys, kind);
            drop(line, "\"keys\" is not a list");
            return push(Role::Skip, kind);
        }
        if (m.name == "scenes") {
            sawScenes_ = true;
            if (kind == ej::Kind::Object) return push(Role::Scenes, kind);
            drop(line, "\"scenes\" is not an object");
            return push(Role::Skip, kind);
        }
        startCapture(&out_.doc.unknown, m.name, kind, line);
    }

    void rootScalar(const Member& m, const ej::Node& v, const std::string& why) {
        if (!m.fault.empty()) return drop(v.line, ej::excerpt(m.name) + ": " + m.fault);
        if (m.name == "version") {
            version_ = v.line;
            versionFault_ = why;
            versionShown_ = shown(v);
            versionIsOurs_ = why.empty() && v.isNumber() && v.number == SaveDocument::kVersion;
            return;
        }
        if (m.name == "keys" || m.name == "scenes") {
            (m.name == "keys" ? sawKeys_ : sawScenes_) = true;
            if (!why.empty()) return drop(v.line, std::string(m.name) + ": " + why);
            return drop(v.line, m.name == "keys" ? "\"keys\" is not a list" : "\"scenes\" is not an object");
        }
        if (!why.empty()) return drop(v.line, ej::excerpt(m.name) + ": " + why);
        out_.doc.unknown.emplace_back(m.name, ej::write(v));
    }

    // ---- An object state's fields ----

    void stateField(const Member& m, ej::Kind kind, int line) {
        const std::string field = stateWhere() + "." + ej::excerpt(m.name);
        if (!m.fault.empty()) {
            state_.fieldDrops.push_back({line, field + ": " + m.fault});
            return push(Role::Skip, kind);
        }
        if (m.name == "active") {
            state_.hasActive = true;
            state_.activeLine = line;
            return push(Role::Skip, kind);
        }
        if (m.name == "pos") {
            state_.hasPos = true;
            state_.posLine = line;
            if (kind == ej::Kind::Array) return push(Role::Pos, kind);
            state_.posIsPair = false;
            return capture(kind, nullptr, &state_.posFault);
        }
        startCapture(&state_.unknown, m.name, kind, line);
    }

    void stateScalar(const Member& m, const ej::Node& v, const std::string& why) {
        const std::string field = stateWhere() + "." + ej::excerpt(m.name);
        if (!m.fault.empty()) return state_.fieldDrops.push_back({v.line, field + ": " + m.fault});
        if (m.name == "active") {
            state_.hasActive = true;
            state_.activeLine = v.line;
            state_.activeFault = why;
            state_.activeIsBool = why.empty() && v.isBool();
            state_.active = v.boolean;
            return;
        }
        if (m.name == "pos") {
            state_.hasPos = true;
            state_.posLine = v.line;
            state_.posIsPair = false;
            if (!why.empty()) state_.posFault = {v.line, why};
            return;
        }
        if (!why.empty()) return state_.fieldDrops.push_back({v.line, field + ": " + why});
        state_.unknown.emplace_back(m.name, ej::write(v));
    }

    void keepState(const Frame& done) {
        const std::string w = "scenes." + ej::excerpt(sceneName()) + "." + ej::excerpt(done.name);
        State& s = state_;
        if (!s.hasActive) return drop(s.line, w + " has no \"active\"");
        if (!s.activeFault.empty()) return drop(s.activeLine, w + ".active: " + s.activeFault);
        if (!s.activeIsBool) return drop(s.activeLine, w + ".active is not true or false");
        ObjectState state{s.active, std::nullopt};
        if (s.hasPos) {
            if (s.posFault) return drop(s.posFault.line, w + ".pos: " + s.posFault.what);
            ej::Node pair;
            pair.kind = s.posIsPair ? ej::Kind::Array : ej::Kind::Null;
            pair.array = ej::Span<ej::Node>(s.pos, std::uint32_t(std::min<std::size_t>(s.posCount, 3)));
            if (s.posCount > 2) pair.kind = ej::Kind::Null;
            Vec2 p;
            int bad = 0;
            ej::PairFault f = ej::readPair(pair, p.x, p.y, &bad);
            if (f == ej::PairFault::NotAPair) return drop(s.posLine, w + ".pos is not a pair [x, y]");
            if (f == ej::PairFault::OutOfRange) return drop(s.posLine, w + ".pos[" + std::to_string(bad) + "] is out of range");
            state.position = p;
        }
        // Written in name order: each state goes in at the end, without a search.
        states_.emplace_hint(states_.end(), done.name, state);
        if (!s.unknown.empty()) out_.doc.unknownFields[sceneName()][done.name] = std::move(s.unknown);
        for (Fault& d : s.fieldDrops) drop(d.line, std::move(d.what));
    }

    // ---- Members carried as read ----

    // A member this game does not know: its value is kept as compact JSON, unless something
    // in it cannot be read, which costs that member alone.
    void startCapture(UnknownMembers* into, std::string_view name, ej::Kind kind, int) {
        captureInto_ = into;
        captureName_ = std::string(name);
        captureText_.clear();
        captureFault_ = {};
        captureWhere_ = stack_.back().role == Role::State ? stateWhere() + "." + ej::excerpt(name) : ej::excerpt(name);
        captureInState_ = stack_.back().role == Role::State;
        capture(kind, &captureText_, &captureFault_);
        stack_.back().outermost = true;
    }

    void capture(ej::Kind kind, std::string* text, Fault* sink) {
        push(Role::Capture, kind);
        stack_.back().text = text;
        stack_.back().sink = sink;
        if (text) *text += kind == ej::Kind::Object ? '{' : '[';
    }

    void captured(Frame& parent, const Member& m, ej::Kind kind, int) {
        std::string* text = parent.text;
        Fault* sink = parent.sink;
        if (text && parent.kind == ej::Kind::Array && !m.firstInList) *text += ',';
        capture(kind, text, sink);
    }

    void noteFault(Frame& f, int line, std::string what) {
        if (f.sink && !*f.sink) *f.sink = {line, std::move(what)};
    }

    void finishCapture() {
        if (captureFault_) {
            Fault d{captureFault_.line, captureWhere_ + ": " + captureFault_.what};
            if (captureInState_) state_.fieldDrops.push_back(std::move(d));
            else drop(d.line, std::move(d.what));
        } else if (captureInto_) {
            captureInto_->emplace_back(std::move(captureName_), std::move(captureText_));
        }
        captureInto_ = nullptr;
    }

    std::vector<Frame> stack_;
    ReadSaveDocument out_;
    ObjectStates states_;  // of the scene being read
    State state_;          // the object state being read
    int rootLine_ = 1;
    bool rootIsObject_ = false, sawKeys_ = false, sawScenes_ = false;
    int version_ = 0;
    std::string versionFault_, versionShown_;
    bool versionIsOurs_ = false;
    UnknownMembers* captureInto_ = nullptr;
    std::string captureName_, captureText_, captureWhere_;
    Fault captureFault_;
    bool captureInState_ = false;
};

// ---- Writing ----

const UnknownMembers* unknownFieldsOf(const SaveDocument& doc, std::string_view scene, std::string_view object) {
    auto s = doc.unknownFields.find(scene);
    if (s == doc.unknownFields.end()) return nullptr;
    auto o = s->second.find(object);
    return o == s->second.end() ? nullptr : &o->second;
}

// The file is written straight from the sorted maps, in one pass, laid out as a JSON
// pretty-printer with one tab per level would lay it out.
class Writer {
public:
    explicit Writer(std::string& out, SceneTexts* known = nullptr) : out_(out), known_(known) {}

    void document(const SaveDocument& doc) {
        out_ += "{\n\t\"version\": ";
        out_ += std::to_string(SaveDocument::kVersion);
        out_ += ",\n\t\"keys\": ";
        list(doc.keys, "\t\t", "\t", [&](const std::string& key) { string(key); });
        out_ += ",\n\t\"scenes\": ";
        map(doc.scenes, "\t\t", "\t", [&](const std::string& scene, const ObjectStates& states) { sceneStates(doc, scene, states); });
        unknown(doc.unknown, "\t");
        out_ += "\n}\n";
    }

private:
    void sceneStates(const SaveDocument& doc, const std::string& scene, const ObjectStates& states) {
        auto write = [&] {
            map(states, "\t\t\t", "\t\t", [&](const std::string& object, const ObjectState& state) {
                objectState(state, unknownFieldsOf(doc, scene, object));
            });
        };
        if (!known_) return write();
        if (auto it = known_->find(scene); it != known_->end()) {
            out_ += it->second;
            return;
        }
        std::size_t from = out_.size();
        write();
        known_->emplace(scene, out_.substr(from));
    }

    template <class Items, class Each>
    void list(const Items& items, const char* indent, const char* closingIndent, Each each) {
        if (items.empty()) {
            out_ += "[]";
            return;
        }
        char sep = '[';
        for (const auto& item : items) {
            out_ += sep;
            out_ += '\n';
            out_ += indent;
            each(item);
            sep = ',';
        }
        out_ += '\n';
        out_ += closingIndent;
        out_ += ']';
    }

    template <class Map, class Each>
    void map(const Map& items, const char* indent, const char* closingIndent, Each each) {
        if (items.empty()) {
            out_ += "{}";
            return;
        }
        char sep = '{';
        for (const auto& [name, value] : items) {
            out_ += sep;
            out_ += '\n';
            out_ += indent;
            string(name);
            out_ += ": ";
            each(name, value);
            sep = ',';
        }
        out_ += '\n';
        out_ += closingIndent;
        out_ += '}';
    }

    void objectState(const ObjectState& state, const UnknownMembers* fields) {
        out_ += "{\n\t\t\t\t\"active\": ";
        out_ += state.active ? "true" : "false";
        if (state.position) {
            out_ += ",\n\t\t\t\t\"pos\": [\n\t\t\t\t\t";
            number(state.position->x);
            out_ += ",\n\t\t\t\t\t";
            number(state.position->y);
            out_ += "\n\t\t\t\t]";
        }
        if (fields) unknown(*fields, "\t\t\t\t");
        out_ += "\n\t\t\t}";
    }

    // Members carried as read, each after the ones this game writes, as compact JSON.
    void unknown(const UnknownMembers& members, const char* indent) {
        for (const auto& [name, json] : members) {
            out_ += ",\n";
            out_ += indent;
            string(name);
            out_ += ": ";
            out_ += json;
        }
    }

    // Names are nearly always plain ASCII and written as they are; anything else (escapes,
    // and a stray invalid byte from a scene file, which must not stop the save) goes through
    // the JSON writer's own quoting.
    void string(std::string_view s) {
        bool plain = true;
        for (unsigned char c : s)
            if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
                plain = false;
                break;
            }
        if (!plain) return ej::appendQuoted(out_, s);
        out_ += '"';
        out_ += s;
        out_ += '"';
    }

    void number(float f) { ej::appendFloat(out_, tidyNumber(f)); }

    std::string& out_;
    SceneTexts* known_;
};


}  // namespace

namespace {

std::string written(const SaveDocument& doc, SceneTexts* known) {
    std::string out;
    std::size_t objects = 0;
    for (const auto& [scene, states] : doc.scenes) objects += states.size();
    out.reserve(64 + doc.keys.size() * 24 + objects * 96);
    Writer(out, known).document(doc);
    return out;
}

}  // namespace

std::string toJson(const SaveDocument& doc) { return written(doc, nullptr); }

std::string toJson(const SaveDocument& doc, SceneTexts& known) {
    // A scene that is gone takes its text along, so that one of that name added later is written anew.
    for (auto it = known.begin(); it != known.end();) it = doc.scenes.contains(it->first) ? std::next(it) : known.erase(it);
    return written(doc, &known);
}

bool KeySet::contains(std::string_view key) const {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, [](const std::string& k, std::string_view v) { return k < v; });
    return at != keys_.end() && *at == key;
}

bool KeySet::insert(std::string key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (at != keys_.end() && *at == key) return false;
    keys_.insert(at, std::move(key));
    return true;
}

void KeySet::settle() {
    // The game writes them sorted; only a file mended by hand needs the sort.
    if (!std::is_sorted(keys_.begin(), keys_.end())) std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    keys_.shrink_to_fit();  // the room left by growing would stay for the whole game
}

std::variant<ReadSaveDocument, SaveDocumentError> parseSaveDocument(std::string_view text) {
    std::string own(text);  // its strings are unescaped in place
    Reader reader;
    ej::PartsResult parsed = ej::readParts(own, reader, ej::LocalFaults::TellTheReader);
    return reader.result(parsed);
}

}  // namespace engine
