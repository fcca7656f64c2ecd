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

std::string lineOf(const ej::Value& v) { return "line " + std::to_string(v.line) + ": "; }

// A value from the file as a log line may show it: short, whatever the file holds.
std::string shown(const ej::Value& v) {
    if (v.isNumber()) return ej::write(v);
    if (v.isString()) return "\"" + ej::excerpt(v.string) + "\"";
    if (v.isBool()) return v.boolean ? "true" : "false";
    return v.kindName();
}

// Reads what it can and lists what it leaves out: one bad entry costs that entry only.
class Reader {
public:
    ReadSaveDocument read(const ej::Value& root) {
        keys(root, root.find("keys"));
        scenes(root, root.find("scenes"));
        for (const auto& [name, value] : root.members) {
            if (name != "version" && name != "keys" && name != "scenes") out_.doc.unknown.emplace_back(name, ej::write(value));
        }
        return std::move(out_);
    }

private:
    void drop(const ej::Value& v, std::string what) { out_.dropped.push_back(lineOf(v) + what); }

    void keys(const ej::Value& root, const ej::Value* list) {
        if (!list) return drop(root, "there is no \"keys\"");
        if (!list->isArray()) return drop(*list, "\"keys\" is not a list");
        for (std::size_t i = 0; i < list->array.size(); ++i) {
            const ej::Value& key = list->array[i];
            if (key.isString()) out_.doc.keys.insert(key.string);
            else drop(key, "keys[" + std::to_string(i) + "] is not a string");
        }
    }

    void scenes(const ej::Value& root, const ej::Value* scenes) {
        if (!scenes) return drop(root, "there is no \"scenes\"");
        if (!scenes->isObject()) return drop(*scenes, "\"scenes\" is not an object");
        for (const auto& [name, scene] : scenes->members) {
            const std::string where = "scenes." + ej::excerpt(name);
            if (!scene.isObject()) {
                drop(scene, where + " is not an object");
                continue;
            }
            ObjectStates states;
            for (const auto& [object, state] : scene.members) {
                UnknownMembers unknown;
                std::optional<ObjectState> s = objectState(state, where + "." + ej::excerpt(object), unknown);
                if (!s) continue;
                states.emplace(object, *s);
                if (!unknown.empty()) out_.doc.unknownFields[name][object] = std::move(unknown);
            }
            if (!states.empty()) out_.doc.scenes.emplace(name, std::move(states));
        }
    }

    std::optional<ObjectState> objectState(const ej::Value& v, const std::string& where, UnknownMembers& unknown) {
        if (!v.isObject()) return fault(v, where + " is not an object");
        const ej::Value* active = v.find("active");
        if (!active) return fault(v, where + " has no \"active\"");
        if (!active->isBool()) return fault(*active, where + ".active is not true or false");
        ObjectState state{active->boolean, std::nullopt};
        if (const ej::Value* pos = v.find("pos")) {
            if (!pos->isArray() || pos->array.size() != 2) return fault(*pos, where + ".pos is not a pair [x, y]");
            for (int i = 0; i < 2; ++i) {
                if (!coordinate(pos->array[i])) return fault(*pos, where + ".pos[" + std::to_string(i) + "] is out of range");
            }
            state.position = Vec2{float(pos->array[0].number), float(pos->array[1].number)};
        }
        for (const auto& [name, value] : v.members) {
            if (name != "active" && name != "pos") unknown.emplace_back(name, ej::write(value));
        }
        return state;
    }

    // A number a float holds (the parser has already refused what a double cannot).
    static bool coordinate(const ej::Value& v) {
        return v.isNumber() && std::fabs(v.number) <= std::numeric_limits<float>::max();
    }

    std::nullopt_t fault(const ej::Value& v, std::string what) {
        drop(v, std::move(what));
        return std::nullopt;
    }

    ReadSaveDocument out_;
};

// What makes a whole file unreadable: not JSON, not an object, not this game's version.
std::optional<std::string> documentError(const ej::ParseResult& parsed) {
    if (!parsed.ok) return "line " + std::to_string(parsed.line) + ": " + parsed.error;
    const ej::Value& root = parsed.value;
    if (!root.isObject()) return lineOf(root) + "the document is not a JSON object";
    const ej::Value* version = root.find("version");
    if (!version) return lineOf(root) + "there is no \"version\"";
    if (!version->isNumber() || version->number != SaveDocument::kVersion) {
        return lineOf(*version) + "version is " + shown(*version) + ", this game reads version " +
               std::to_string(SaveDocument::kVersion);
    }
    return std::nullopt;
}

// ---- Writing ----

void addUnknown(nlohmann::ordered_json& o, const UnknownMembers& unknown) {
    for (const auto& [name, text] : unknown) o[name] = nlohmann::ordered_json::parse(text);
}

nlohmann::ordered_json stateJson(const ObjectState& state, const UnknownMembers* unknown) {
    nlohmann::ordered_json o = {{"active", state.active}};
    if (state.position) o["pos"] = {tidyNumber(state.position->x), tidyNumber(state.position->y)};
    if (unknown) addUnknown(o, *unknown);
    return o;
}

const UnknownMembers* unknownFieldsOf(const SaveDocument& doc, std::string_view scene, std::string_view object) {
    auto s = doc.unknownFields.find(scene);
    if (s == doc.unknownFields.end()) return nullptr;
    auto o = s->second.find(object);
    return o == s->second.end() ? nullptr : &o->second;
}

}  // namespace

std::string toJson(const SaveDocument& doc) {
    nlohmann::ordered_json root;
    root["version"] = SaveDocument::kVersion;
    root["keys"] = nlohmann::ordered_json::array();
    for (const auto& key : doc.keys) root["keys"].push_back(key);
    root["scenes"] = nlohmann::ordered_json::object();
    for (const auto& [scene, states] : doc.scenes) {
        auto& out = root["scenes"][scene] = nlohmann::ordered_json::object();
        for (const auto& [object, state] : states) out[object] = stateJson(state, unknownFieldsOf(doc, scene, object));
    }
    addUnknown(root, doc.unknown);
    // Names come from scene files; a stray invalid byte must not stop the save.
    return root.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::variant<ReadSaveDocument, SaveDocumentError> parseSaveDocument(std::string_view text) {
    ej::ParseResult parsed = ej::parse(text);
    if (auto error = documentError(parsed)) return SaveDocumentError{std::move(*error)};
    return Reader().read(parsed.value);
}

}  // namespace engine
