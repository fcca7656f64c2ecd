#include "engine/save_document.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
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

std::string lineOf(const ej::Node& v) { return "line " + std::to_string(v.line) + ": "; }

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

// Reads what it can and lists what it leaves out: one bad entry costs that entry only.
class Reader {
public:
    ReadSaveDocument read(const ej::Node& root) {
        keys(root, root.find("keys"));
        scenes(root, root.find("scenes"));
        for (const auto& [name, value] : root.members) {
            if (name != "version" && name != "keys" && name != "scenes") out_.doc.unknown.emplace_back(name, ej::write(value));
        }
        return std::move(out_);
    }

private:
    void drop(const ej::Node& v, std::string what) { out_.dropped.push_back(lineOf(v) + what); }

    void keys(const ej::Node& root, const ej::Node* list) {
        if (!list) return drop(root, "there is no \"keys\"");
        if (!list->isArray()) return drop(*list, "\"keys\" is not a list");
        for (std::size_t i = 0; i < list->array.size(); ++i) {
            const ej::Node& key = list->array[i];
            // Written sorted: each key goes in at the end, without a search.
            if (key.isString()) out_.doc.keys.emplace_hint(out_.doc.keys.end(), key.string);
            else drop(key, "keys[" + std::to_string(i) + "] is not a string");
        }
    }

    void scenes(const ej::Node& root, const ej::Node* scenes) {
        if (!scenes) return drop(root, "there is no \"scenes\"");
        if (!scenes->isObject()) return drop(*scenes, "\"scenes\" is not an object");
        for (const auto& [name, scene] : scenes->members) {
            if (!scene.isObject()) {
                drop(scene, "scenes." + ej::excerpt(name) + " is not an object");
                continue;
            }
            ObjectStates states;
            for (const auto& [object, state] : scene.members) {
                UnknownMembers unknown;
                std::optional<ObjectState> s = objectState(state, name, object, unknown);
                if (!s) continue;
                // Written in name order: each state goes in at the end, without a search.
                states.emplace_hint(states.end(), object, *s);
                if (!unknown.empty()) out_.doc.unknownFields[std::string(name)][std::string(object)] = std::move(unknown);
            }
            if (!states.empty()) out_.doc.scenes.emplace(name, std::move(states));
        }
    }

    // The entry's name for the log is put together only when there is something to say.
    std::optional<ObjectState> objectState(const ej::Node& v, std::string_view scene, std::string_view object,
                                           UnknownMembers& unknown) {
        auto where = [&] { return "scenes." + ej::excerpt(scene) + "." + ej::excerpt(object); };
        if (!v.isObject()) return fault(v, where() + " is not an object");
        const ej::Node* active = v.find("active");
        if (!active) return fault(v, where() + " has no \"active\"");
        if (!active->isBool()) return fault(*active, where() + ".active is not true or false");
        ObjectState state{active->boolean, std::nullopt};
        if (const ej::Node* pos = v.find("pos")) {
            Vec2 p;
            int bad = 0;
            ej::PairFault f = ej::readPair(*pos, p.x, p.y, &bad);
            if (f == ej::PairFault::NotAPair) return fault(*pos, where() + ".pos is not a pair [x, y]");
            if (f == ej::PairFault::OutOfRange) return fault(*pos, where() + ".pos[" + std::to_string(bad) + "] is out of range");
            state.position = p;
        }
        for (const auto& [name, value] : v.members) {
            if (name != "active" && name != "pos") unknown.emplace_back(name, ej::write(value));
        }
        return state;
    }

    std::nullopt_t fault(const ej::Node& v, std::string what) {
        drop(v, std::move(what));
        return std::nullopt;
    }

    ReadSaveDocument out_;
};

// What makes a whole file unreadable: not JSON, not an object, not this game's version.
std::optional<std::string> documentError(const ej::DocumentResult& parsed) {
    if (!parsed.ok) return "line " + std::to_string(parsed.line) + ": " + parsed.error;
    const ej::Node& root = parsed.document.root();
    if (!root.isObject()) return lineOf(root) + "the document is not a JSON object";
    const ej::Node* version = root.find("version");
    if (!version) return lineOf(root) + "there is no \"version\"";
    if (!version->isNumber() || version->number != SaveDocument::kVersion) {
        return lineOf(*version) + "version is " + shown(*version) + ", this game reads version " +
               std::to_string(SaveDocument::kVersion);
    }
    return std::nullopt;
}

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
    // the JSON library's own string writer.
    void string(std::string_view s) {
        bool plain = true;
        for (unsigned char c : s)
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') {
                plain = false;
                break;
            }
        if (!plain) {
            out_ += nlohmann::ordered_json(std::string(s)).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            return;
        }
        out_ += '"';
        out_ += s;
        out_ += '"';
    }

    void number(float f) { out_ += nlohmann::ordered_json(tidyNumber(f)).dump(); }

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

std::variant<ReadSaveDocument, SaveDocumentError> parseSaveDocument(std::string_view text) {
    ej::DocumentResult parsed = ej::parseDocument(std::string(text));
    if (auto error = documentError(parsed)) return SaveDocumentError{std::move(*error)};
    return Reader().read(parsed.document.root());
}

}  // namespace engine
