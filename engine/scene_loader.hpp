#pragma once
// Builds scenes from the JSON files under scenes/NAME/ (comments allowed; the files of a
// scene are read in name order). Every problem is collected with file and line: malformed
// JSON or values, unknown component types and fields, unknown handlers, fields without an
// object, wrong component types, duplicate names where a binding needs one object, missing
// asset files. A scene with any problem does not start.
//
// Scene file:
//   {
//     "parent": "Views",          // optional: the objects below go under this object,
//                                 // declared in an earlier file of the scene
//     "objects": [ OBJECT, ... ]
//   }
// OBJECT:
//   {
//     "name": "Room1",
//     "active": true,             // default true
//     "pos": [0, 0],              // local position in canvas units, default [0, 0]
//     "size": [720, 1280],        // default [100, 100]
//     "autosave": true,           // the auto-save covers its active state; "position": also its position
//     "blockout": true,           // still drawn with placeholder shapes
//     "view": true,               // a full-screen view of a place (the harness's goto)
//     "ending": true,             // the view the game ends on, the one view with no way out
//     "wayBackLater": true,       // a blockout view whose way out its area still has to build
//     "components": [ { "type": "Image", "sprite": "art/room1.svg" }, ... ],
//     "children": [ OBJECT, ... ]
//   }
// A component entry holds its bound fields by name beside "type". Object and component
// fields left out bind to the object of the field's own name; "Comp.Handler" strings name
// button targets, resolved against the one component of that type in the scene.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.hpp"

namespace engine {

class Engine;

struct SceneProblem {
    std::string file;  // relative to the scenes folder's parent ("scenes/MAPLEATTIC/x.json")
    int line = 0;
    std::string message;
    std::string str() const { return file + ":" + std::to_string(line) + ": " + message; }
};

struct SceneCheck {
    std::string scene;
    std::vector<SceneProblem> problems;
    // Not faults that stop the scene, but worth mending: controls too small for a finger.
    std::vector<SceneProblem> warnings;
    int objects = 0;
    int blockout = 0;
    // Per file still in blockout: how many of its objects are, and the first of them.
    struct BlockoutFile {
        std::string file;
        int objects = 0;
        int firstLine = 0;
        std::string firstName;
    };
    std::vector<BlockoutFile> blockoutFiles;  // in the order the files were read
};

class SceneLoader {
public:
    // scenesDir holds one folder per scene; asset paths in scene data are relative to assetsDir.
    SceneLoader(std::filesystem::path scenesDir, std::filesystem::path assetsDir);

    // Builds and binds the scene (not yet live). Null, with problems filled in, if it cannot start.
    std::unique_ptr<Scene> load(Engine* engine, const std::string& name, std::vector<SceneProblem>& problems) const;
    std::vector<std::string> sceneNames() const;
    SceneCheck check(const std::string& name) const;

    const std::filesystem::path& scenesDir() const { return scenesDir_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

private:
    std::filesystem::path scenesDir_;
    std::filesystem::path assetsDir_;
};

// Every registered component type with its handlers, one line each: "GameManager.Pushcabidoor".
std::vector<std::string> listHandlers();

}  // namespace engine
