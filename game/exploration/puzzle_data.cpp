/*
 * Turns a JSON table of puzzle solutions into lists of ints keyed by puzzle name, and answers
 * lookups in such tables during play. readPuzzleEntries matches each member to its PuzzleShape and
 * passes it to readEntry, whose checks build on one another: list, length, values, then the
 * shape's own test. Problems go to ctx and reading carries on where it can, so one load can report
 * several; a refused entry is left out of the result.
 */
#include "game/exploration/puzzle_data.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/game_manager.hpp"

namespace game {
namespace {

namespace json = engine::json;

std::string names(const std::vector<PuzzleShape>& puzzles) {
    std::string out;
    for (const PuzzleShape& p : puzzles) out += (out.empty() ? "" : ", ") + std::string(p.name);
    return out.empty() ? "(none yet)" : out;
}

// A value the puzzle cannot take, as the data writes it; one of the wrong kind by its kind.
std::string shown(const json::Node& e, const PuzzleKind& kind) {
    if (e.isNumber() && !kind.byName) return engine::detail::formatFloat(e.number);
    if (e.isString() && kind.byName) return "'" + std::string(e.string) + "'";
    return e.kindName();
}

// One puzzle's entry: a list of `length` values, each one the puzzle can take.
bool readEntry(const json::Node& v, const PuzzleKind& kind, const PuzzleShape& shape, std::vector<int>& out,
               engine::BindContext& ctx) {
    std::string whose = "the " + std::string(kind.entry) + " of " + kind.puzzle + " '" + std::string(shape.name) + "'";
    if (!v.isArray()) {
        ctx.error(v.line, whose + " needs " + kind.list + ", not " + v.kindName());
        return false;
    }
    if (static_cast<int>(v.array.size()) != shape.length) {
        ctx.error(v.line, whose + " needs " + std::to_string(shape.length) + " " + kind.unit + ", not " +
                              std::to_string(v.array.size()));
        return false;
    }
    bool ok = true;
    for (const json::Node& e : v.array) {
        // read must be set, since calling an empty std::function throws; serves may be empty and
        // is tested before its call.
        std::optional<int> value = shape.read(e);
        if (!value) {
            ctx.error(e.line, std::string(kind.puzzle) + " '" + std::string(shape.name) + "' has " + shape.values +
                                  "; its " + kind.entry + " cannot hold " + shown(e, kind));
            ok = false;
            // Going on to the next element gives each bad value its own message. It also leaves
            // out short, with later values moved down a place, so the list must not reach serves.
            continue;
        }
        out.push_back(*value);
    }
    if (!ok) return false;
    if (shape.serves) {
        if (std::string why = shape.serves(out); !why.empty()) {
            ctx.error(v.line, whose + " " + why);
            return false;
        }
    }
    return true;
}

}  // namespace

PuzzleEntries readPuzzleEntries(const json::Node* table, const PuzzleKind& kind,
                                const std::vector<PuzzleShape>& puzzles, engine::BindContext& ctx) {
    PuzzleEntries entries;
    std::string plural = std::string(kind.puzzle) + "s";
    if (!table || !table->isObject()) {
        ctx.error(table ? table->line : ctx.componentLine(), "field '" + std::string(kind.field) +
                                                                 "' needs { \"LOCK\": " + kind.item + ", ... } for the " +
                                                                 plural + " " + names(puzzles));
        // Without an object there are no members to match, so this one message stands for the
        // whole table.
        return entries;
    }
    for (const auto& [name, value] : table->members) {
        auto shape = std::ranges::find(puzzles, std::string_view(name), &PuzzleShape::name);
        if (shape == puzzles.end()) {
            ctx.error(value.line, "no " + std::string(kind.puzzle) + " named '" + std::string(name) + "'; the " + plural +
                                      " are " + names(puzzles));
            continue;
        }
        std::vector<int> values;
        // Should a name come up twice, the last entry that reads well wins.
        if (readEntry(value, kind, *shape, values, ctx)) entries.insert_or_assign(std::string(name), std::move(values));
    }
    // Looks in the table, not in entries, so that an entry refused above is not also reported as
    // missing.
    for (const PuzzleShape& p : puzzles)
        if (!table->find(p.name))
            ctx.error(table->line, "no " + std::string(kind.entry) + " for " + kind.puzzle + " '" + std::string(p.name) + "'");
    return entries;
}

std::optional<int> wholeNumberBelow(const json::Node& e, int values) {
    // The range is checked before the cast, which is undefined for a double an int cannot hold.
    // With values = 9, 8 passes while 9, -1 and 2.5 do not.
    if (!e.isNumber() || e.number != std::floor(e.number) || e.number < 0 || e.number >= values) return std::nullopt;
    return static_cast<int>(e.number);
}

// The match is exact, case included: among L, R the string "R" gives 1 and "r" gives nothing.
std::optional<int> buttonNamed(const json::Node& e, const std::vector<std::string_view>& buttons) {
    if (!e.isString()) return std::nullopt;
    auto it = std::ranges::find(buttons, std::string_view(e.string));
    if (it == buttons.end()) return std::nullopt;
    return static_cast<int>(it - buttons.begin());
}

bool gateOpen(const GameManager& g, const PuzzleGate& gate) {
    // A gate with both places empty is open from the start.
    return std::ranges::all_of(gate, [&](const char* key) { return !key || g.has(key); });
}

// The reference points into the table: setEntry for the same name changes the list behind it, and
// setEntries ends its life. The shared empty list outlives the call.
const std::vector<int>& PuzzleTable::entry(std::string_view name) const {
    static const std::vector<int> none;
    auto it = entries_.find(name);
    return it == entries_.end() ? none : it->second;
}

// Replaces any earlier list and runs none of readEntry's checks, so length and range are the
// caller's to keep.
void PuzzleTable::setEntry(std::string_view name, std::vector<int> values) {
    entries_.insert_or_assign(std::string(name), std::move(values));
}

}  // namespace game
