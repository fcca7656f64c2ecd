#pragma once
// What the save file holds, and its JSON form:
//   {"version":1,"keys":["Gota","Gotb"],"scenes":{"SCENE":{"OBJECT":{"active":true,"pos":[x,y]}}}}
// Keys are listed sorted and objects are written in name order, so the same progress always
// gives the same bytes; "pos" is there only for objects whose position is saved.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/save_store.hpp"

namespace engine {

// Members this game does not know (name, compact JSON), in file order. A save written by a
// newer game, or mended by hand, keeps them through every rewrite.
using UnknownMembers = std::vector<std::pair<std::string, std::string>>;

// The progress keys, in order, each once: a sorted list rather than a tree, so that a key
// costs its string and no node (a save of many short keys stays a small multiple of its file).
class KeySet {
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    bool contains(std::string_view key) const;
    // True when the key was new.
    bool insert(std::string key);
    void erase(const_iterator at) { keys_.erase(at); }
    const_iterator begin() const { return keys_.begin(); }
    const_iterator end() const { return keys_.end(); }
    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }

    // For reading a file: keys as they stand in it, then put in order once, each kept once.
    void add(std::string_view key) { keys_.emplace_back(key); }
    void settle();

    friend bool operator==(const KeySet&, const KeySet&) = default;

private:
    std::vector<std::string> keys_;
};

struct SaveDocument {
    static constexpr int kVersion = 1;

    KeySet keys;
    std::map<std::string, ObjectStates, std::less<>> scenes;  // no scene with an empty map
    UnknownMembers unknown;  // beside "version", "keys" and "scenes"
    // Fields of object states beside "active" and "pos", by scene and object; they go with
    // their object's state and are dropped with it.
    std::map<std::string, std::map<std::string, UnknownMembers, std::less<>>, std::less<>> unknownFields;

    friend bool operator==(const SaveDocument&, const SaveDocument&) = default;
};

// Why a file's text is not a save document, in words for the log ("line 3: version is 2, ...").
struct SaveDocumentError {
    std::string reason;
};

// A document read from a file, and the entries of the file that were not valid and are left
// out ("line 4: keys[1] is not a string").
struct ReadSaveDocument {
    SaveDocument doc;
    std::vector<std::string> dropped;
};

std::string toJson(const SaveDocument& doc);

// The JSON text of each scene's object states (its value under "scenes"), as toJson wrote it
// last. The one who edits the document forgets a scene's text whenever that scene's states
// change, and all of them when the whole document is replaced; a save that only adds a key
// then copies the scenes' text instead of writing every object again.
using SceneTexts = std::map<std::string, std::string, std::less<>>;
std::string toJson(const SaveDocument& doc, SceneTexts& known);
// A text that is not JSON, not an object or not of this version is an error; anything else
// is read, keeping every valid key and object state.
std::variant<ReadSaveDocument, SaveDocumentError> parseSaveDocument(std::string_view text);

}  // namespace engine
