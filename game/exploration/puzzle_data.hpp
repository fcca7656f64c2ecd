#pragma once
// The house's puzzle solutions as the scene reads them from its puzzle data
// (scenes/MAPLEATTIC/22_puzzles.json): one table per kind of puzzle, holding one list per
// puzzle by its name ("CA": [1, 0, ...] for a dial lock, "lights": ["L", "R", ...] for a
// press order). The one reader below refuses, with file and line, a table that is not an
// object, an entry that names no puzzle, a puzzle left without one, an entry that is not a
// list, has the wrong length or holds a value the puzzle cannot take, and an entry its
// puzzle cannot serve (a press order that a player could not find or not enter).
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.hpp"
#include "engine/reflect.hpp"

namespace game {

class GameManager;

// One puzzle as its data sees it.
struct PuzzleShape {
    std::string_view name;
    int length = 0;  // values in its entry: one per dial, or one per press
    // What the values may be, for the messages: "pictures 0 to 8", "the buttons L, R".
    std::string values;
    // The number a list element stands for, or nothing when the puzzle cannot take it.
    std::function<std::optional<int>(const engine::json::Node&)> read;
    // "" when an entry that reads well can serve; else why not (said at the entry's line).
    std::function<std::string(const std::vector<int>&)> serves;
};

// A kind of puzzle, in the words its messages use.
struct PuzzleKind {
    const char* field;   // the table's field in the data: "targets"
    const char* puzzle;  // "dial lock"
    const char* entry;   // "target"
    const char* unit;    // its length counts "values, one per dial"
    const char* list;    // an entry is "a list of values"
    const char* item;    // the table's shape in the messages: "LOCK": [values]
    bool byName;         // its values are names ("L"), not numbers
};

using PuzzleEntries = std::map<std::string, std::vector<int>, std::less<>>;

// Reads one table for the given puzzles, reporting every problem to ctx.
PuzzleEntries readPuzzleEntries(const engine::json::Node* table, const PuzzleKind& kind,
                                const std::vector<PuzzleShape>& puzzles, engine::BindContext& ctx);

// An element that is a whole number from 0 to values-1 (a dial's picture).
std::optional<int> wholeNumberBelow(const engine::json::Node& e, int values);
// An element that names one of the buttons: its place in the list.
std::optional<int> buttonNamed(const engine::json::Node& e, const std::vector<std::string_view>& buttons);

// The keys that must all exist before a puzzle can open; an empty place is no key.
using PuzzleGate = std::array<const char*, 2>;
bool gateOpen(const GameManager& g, const PuzzleGate& gate);

// What a scene's puzzle table holds once loaded: every puzzle's entry by name.
class PuzzleTable {
public:
    // Empty for a name the data does not give (the scene refuses to load without it).
    const std::vector<int>& entry(std::string_view name) const;
    void setEntry(std::string_view name, std::vector<int> values);
    void setEntries(PuzzleEntries entries) { entries_ = std::move(entries); }

private:
    PuzzleEntries entries_;
};

}  // namespace game
