/*
 * Gives the shared puzzle reader the one shape the "sets" field may hold and stores the entries it
 * returns in the component. Single values go through `read` and the whole list through `serves`,
 * where an empty answer means no objection.
 */
#include "game/exploration/candle_set.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

const PuzzleKind kCandleSets{.field = "sets",
                             .puzzle = "candle set",
                             .entry = "set",
                             .unit = "values, one per candle",
                             .list = "a list of values",
                             .item = "[values]",
                             .byName = false};

// With every candle the same, lighting them all or none finds it without the clue.
std::string servesAsAPuzzle(const std::vector<int>& set) {
    // A count of zero for either value means all candles are alike: fourteen 1s contain no 0, so
    // the message comes back.
    if (std::ranges::count(set, 1) == 0 || std::ranges::count(set, 0) == 0)
        return "must light some candles and leave some dark: with every candle the same a player needs no clue";
    return "";
}

}  // namespace

const std::vector<PuzzleShape>& candlePuzzles() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<PuzzleShape> puzzles = {
        {.name = "candles",
         .length = CandleSets::kCandles,
         .values = "candles 1 (burning) or 0 (dark)",
         .read = [](const engine::json::Node& e) { return wholeNumberBelow(e, 2); },
         .serves = servesAsAPuzzle}};
    return puzzles;
}

void CandleSets::describe(engine::Describe<CandleSets>& d) {
    d.custom("sets", [](CandleSets& c, const engine::json::Node* v, engine::BindContext& ctx) {
        c.setEntries(readPuzzleEntries(v, kCandleSets, candlePuzzles(), ctx));
    });
}

}  // namespace game

using game::CandleSets;
REGISTER_COMPONENT(CandleSets)
