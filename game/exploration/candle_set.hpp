#pragma once
// The cabin's candle set: which of the fourteen candles must burn, and which stay dark, for
// the candle box to open. Puzzle data, kept in the scene beside the clue art
// (scenes/MAPLEATTIC/22_puzzles.json): "sets": {"candles": [1, 0, ...]}, one value per candle
// in candle order (1 burning, 0 dark). The scene loader refuses, with file and line, a table
// that is not an object, a set that names no candle puzzle, one that is not a list of fourteen
// values each 0 or 1, one that lights every candle or none (that needs no clue), and a scene
// left without the set.
#include <array>
#include <string_view>

#include "engine/component.hpp"
#include "engine/reflect.hpp"

namespace game {

class CandleSets : public engine::Component {
public:
    static constexpr const char* kTypeName = "CandleSets";
    static constexpr int kCandles = 14;
    static void describe(engine::Describe<CandleSets>& d);

    // Whether candle i (1 to 14) burns in the set.
    bool burns(int candle) const { return burning_.at(static_cast<std::size_t>(candle - 1)); }
    void setBurning(std::array<bool, kCandles> burning) { burning_ = burning; }

private:
    std::array<bool, kCandles> burning_{};
};

}  // namespace game
