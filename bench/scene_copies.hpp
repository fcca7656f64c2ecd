#pragma once
// The house copied n times into one scene, for measuring how load and save grow with the
// size of a scene. Copy 0 is the shipped scene; each further copy renames every object
// ("Room1" becomes "Room1_x2") and every reference to one, and keeps only the engine's own
// components (images, texts, buttons, animations, sounds...): the game's controllers are
// one of a kind, so the copies' buttons call the first copy's.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "bench/bench_game.hpp"

namespace bench {

class SceneCopies {
public:
    using Json = nlohmann::ordered_json;

    // Writes scenes/NAME/ under `dir` with `copies` copies of the shipped scene NAME.
    SceneCopies(const std::filesystem::path& dir, const std::string& name, int copies)
        : scenesDir_(dir / "scenes") {
        std::filesystem::path from = sourceDir() / "scenes" / name, to = scenesDir_ / name;
        std::filesystem::create_directories(to);
        std::vector<std::pair<std::string, Json>> files;
        for (auto& e : std::filesystem::directory_iterator(from))
            if (e.path().extension() == ".json")
                files.emplace_back(e.path().filename().string(), Json::parse(readText(e.path()), nullptr, true, true));
        for (auto& [file, doc] : files) collectNames(doc.value("objects", Json::array()));
        for (auto& [file, doc] : files) std::filesystem::copy_file(from / file, to / file);
        // "zK_" sorts every file of copy K after the files it may take its parents from.
        for (int k = 2; k <= copies; ++k)
            for (auto& [file, doc] : files) {
                suffix_ = "_x" + std::to_string(k);
                std::ofstream(to / ("z" + std::to_string(k) + "_" + file)) << copyOf(doc).dump(1);
            }
    }

    const std::filesystem::path& scenesDir() const { return scenesDir_; }

private:
    void collectNames(const Json& objects) {
        for (const Json& o : objects) {
            if (!o.is_object()) continue;
            if (auto n = o.find("name"); n != o.end() && n->is_string()) names_.insert(n->get<std::string>());
            if (auto c = o.find("children"); c != o.end() && c->is_array()) collectNames(*c);
        }
    }

    // A name or an "a/b/c" path of names gets the copy's suffix on every part.
    Json renamed(const Json& v) const {
        if (!v.is_string()) return v;
        std::string s = v.get<std::string>(), out;
        std::size_t start = 0;
        for (;;) {
            std::size_t slash = s.find('/', start);
            std::string part = s.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (!names_.contains(part)) return v;
            out += part + suffix_;
            if (slash == std::string::npos) return out;
            out += '/';
            start = slash + 1;
        }
    }

    Json values(const Json& v) const {
        if (v.is_string()) return renamed(v);
        if (v.is_array() || v.is_object()) {
            Json out = v;
            for (auto it = out.begin(); it != out.end(); ++it) *it = values(*it);
            return out;
        }
        return v;
    }

    static bool engineComponent(const Json& c) {
        static const std::set<std::string> kept = {"Image", "SpriteRenderer", "Text", "Button", "Toggle", "ToggleGroup",
                                                   "Slider", "LayoutGroup",    "AudioSource", "Animation", "Rigidbody2D"};
        return c.is_object() && c.contains("type") && c["type"].is_string() && kept.contains(c["type"].get<std::string>());
    }

    Json object(const Json& o) const {
        Json out = Json::object();
        for (auto& [key, v] : o.items()) {
            if (key == "components") {
                Json comps = Json::array();
                for (const Json& c : v)
                    if (engineComponent(c)) comps.push_back(values(c));
                out[key] = comps;
            } else if (key == "children") {
                Json kids = Json::array();
                for (const Json& c : v) kids.push_back(object(c));
                out[key] = kids;
            } else {
                out[key] = key == "name" ? renamed(v) : v;
            }
        }
        return out;
    }

    Json copyOf(const Json& doc) const {
        Json out = Json::object();
        if (doc.contains("parent")) out["parent"] = renamed(doc["parent"]);
        Json objects = Json::array();
        for (const Json& o : doc.value("objects", Json::array())) objects.push_back(object(o));
        out["objects"] = objects;
        return out;
    }

    std::filesystem::path scenesDir_;
    std::set<std::string> names_;
    std::string suffix_;
};

}  // namespace bench
