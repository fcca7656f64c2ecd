#pragma once
// The cabin's candle set: which of the fourteen candles must burn, and which stay dark, for
// the candle box to open. Puzzle data, kept in the scene beside the clue art
// (scenes/MAPLEATTIC/22_puzzles.json): "sets": {"candles": [1, 0, ...]}, one value per candle
// in candle order (1 burning, 0 dark), read with the one puzzle-data reader
// (puzzle_data.hpp). Besides what that reader refuses, a set that lights every candle or none
// is refused at its line: a player would need no clue for it.
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/reflect.hpp"
#include "game/exploration/puzzle_data.hpp"

namespace game {

class CandleSets : public engine::Component, public PuzzleTable {
public:
    static constexpr const char* kTypeName = "CandleSets";
    static constexpr int kCandles = 14;
    static void describe(engine::Describe<CandleSets>& d);

    // Whether candle i (1 to 14) burns in the set.
    bool burns(int candle) const { return entry("candles").at(static_cast<std::size_t>(candle - 1)) == 1; }
};

// The candle puzzle as the reader sees it: fourteen candles, each lit or dark.
const std::vector<PuzzleShape>& candlePuzzles();

}  // namespace game
