#pragma once
// What the save file holds, and its JSON form:
//   {"version":1,"keys":["Gota","Gotb"],"scenes":{"SCENE":{"OBJECT":{"active":true,"pos":[x,y]}}}}
// Keys are listed sorted and objects are written in name order, so the same progress always
// gives the same bytes; "pos" is there only for objects whose position is saved.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/save_store.hpp"

namespace engine {

struct SaveDocument {
    static constexpr int kVersion = 1;

    std::set<std::string, std::less<>> keys;
    std::map<std::string, ObjectStates, std::less<>> scenes;  // no scene with an empty map

    friend bool operator==(const SaveDocument&, const SaveDocument&) = default;
};

// Why a file's text is not a save document, in words for the log ("keys[2] is not a string").
struct SaveDocumentError {
    std::string reason;
};

std::string toJson(const SaveDocument& doc);
std::variant<SaveDocument, SaveDocumentError> parseSaveDocument(std::string_view text);

}  // namespace engine
