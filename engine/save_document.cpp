#include "engine/save_document.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside the reader only; parseSaveDocument turns it into a SaveDocumentError.
struct ShapeError {
    std::string reason;
};

[[noreturn]] void fail(std::string reason) { throw ShapeError{std::move(reason)}; }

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

float readCoordinate(const json& v, const std::string& where) {
    if (!v.is_number()) fail(where + " is not a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) fail(where + " is out of range");
    return static_cast<float>(d);
}

ObjectState readState(const json& v, const std::string& where) {
    if (!v.is_object()) fail(where + " is not an object");
    auto active = v.find("active");
    if (active == v.end()) fail(where + " has no \"active\"");
    if (!active->is_boolean()) fail(where + ".active is not true or false");
    ObjectState state{active->get<bool>(), std::nullopt};
    auto pos = v.find("pos");
    if (pos != v.end()) {
        if (!pos->is_array() || pos->size() != 2) fail(where + ".pos is not a pair [x, y]");
        state.position = Vec2{readCoordinate((*pos)[0], where + ".pos[0]"),
                              readCoordinate((*pos)[1], where + ".pos[1]")};
    }
    return state;
}

ObjectStates readScene(const json& v, const std::string& where) {
    if (!v.is_object()) fail(where + " is not an object");
    ObjectStates states;
    for (auto& [name, state] : v.items()) states.emplace(name, readState(state, where + "." + name));
    return states;
}

std::set<std::string, std::less<>> readKeys(const json& v) {
    if (!v.is_array()) fail("\"keys\" is not a list");
    std::set<std::string, std::less<>> keys;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) fail("keys[" + std::to_string(i) + "] is not a string");
        keys.insert(v[i].get<std::string>());
    }
    return keys;
}

const json& member(const json& root, const char* name) {
    auto it = root.find(name);
    if (it == root.end()) fail(std::string("there is no \"") + name + "\"");
    return *it;
}

void checkVersion(const json& v) {
    if (!v.is_number_integer() || v.get<long long>() != SaveDocument::kVersion) {
        fail("version is " + v.dump() + ", this game reads version " + std::to_string(SaveDocument::kVersion));
    }
}

SaveDocument readDocument(const json& root) {
    if (!root.is_object()) fail("the document is not a JSON object");
    checkVersion(member(root, "version"));
    SaveDocument doc;
    doc.keys = readKeys(member(root, "keys"));
    const json& scenes = member(root, "scenes");
    if (!scenes.is_object()) fail("\"scenes\" is not an object");
    for (auto& [name, scene] : scenes.items()) {
        ObjectStates states = readScene(scene, "scenes." + name);
        if (!states.empty()) doc.scenes.emplace(name, std::move(states));
    }
    return doc;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
// They quote the bytes last read, which in a broken file can be anything, and log lines are
// UTF-8: bytes outside printable ASCII are written as \xNN.
std::string parseErrorText(const json::parse_error& e) {
    std::string_view what = e.what();
    auto bracket = what.find("] ");
    if (bracket != std::string_view::npos) what.remove_prefix(bracket + 2);
    std::string text;
    for (unsigned char c : what) {
        if (c >= 0x20 && c < 0x7f) {
            text += char(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            text += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        }
    }
    return text;
}

// The file is written straight from the sorted maps, in one pass, laid out as a JSON
// pretty-printer with one tab per level would lay it out.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void document(const SaveDocument& doc) {
        out_ += "{\n\t\"version\": ";
        out_ += std::to_string(SaveDocument::kVersion);
        out_ += ",\n\t\"keys\": ";
        list(doc.keys, "\t\t", "\t", [&](const std::string& key) { string(key); });
        out_ += ",\n\t\"scenes\": ";
        map(doc.scenes, "\t\t", "\t", [&](const ObjectStates& states) {
            map(states, "\t\t\t", "\t\t", [&](const ObjectState& state) { objectState(state); });
        });
        out_ += "\n}\n";
    }

private:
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
            each(value);
            sep = ',';
        }
        out_ += '\n';
        out_ += closingIndent;
        out_ += '}';
    }

    void objectState(const ObjectState& state) {
        out_ += "{\n\t\t\t\t\"active\": ";
        out_ += state.active ? "true" : "false";
        if (state.position) {
            out_ += ",\n\t\t\t\t\"pos\": [\n\t\t\t\t\t";
            number(state.position->x);
            out_ += ",\n\t\t\t\t\t";
            number(state.position->y);
            out_ += "\n\t\t\t\t]";
        }
        out_ += "\n\t\t\t}";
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
};

}  // namespace

std::string toJson(const SaveDocument& doc) {
    std::string out;
    std::size_t objects = 0;
    for (const auto& [scene, states] : doc.scenes) objects += states.size();
    out.reserve(64 + doc.keys.size() * 24 + objects * 64);
    Writer(out).document(doc);
    return out;
}

std::variant<SaveDocument, SaveDocumentError> parseSaveDocument(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        return SaveDocumentError{parseErrorText(e)};
    }
    try {
        return readDocument(root);
    } catch (const ShapeError& e) {
        return SaveDocumentError{e.reason};
    }
}

}  // namespace engine
