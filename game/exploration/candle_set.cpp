#include "game/exploration/candle_set.hpp"

#include <algorithm>
#include <string>

#include "engine/json.hpp"

namespace game {
namespace {

namespace json = engine::json;

constexpr std::string_view kPuzzle = "candles";

// The set as a list of one 0 or 1 per candle.
bool readSet(const json::Node& v, std::array<bool, CandleSets::kCandles>& out, engine::BindContext& ctx) {
    if (!v.isArray()) {
        ctx.error(v.line, std::string("the candle set 'candles' needs a list of values, not ") + v.kindName());
        return false;
    }
    if (v.array.size() != out.size()) {
        ctx.error(v.line, "the candle set 'candles' needs " + std::to_string(out.size()) +
                              " values, one per candle, not " + std::to_string(v.array.size()));
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const json::Node& e = v.array[i];
        if (!e.isNumber() || (e.number != 0 && e.number != 1)) {
            ctx.error(e.line, "a candle of the set 'candles' is 1 (burning) or 0 (dark), not " +
                                  (e.isNumber() ? engine::detail::formatFloat(e.number) : std::string("a ") + e.kindName()));
            ok = false;
            continue;
        }
        out[i] = e.number == 1;
    }
    if (ok && (std::ranges::all_of(out, [](bool b) { return b; }) || std::ranges::none_of(out, [](bool b) { return b; }))) {
        ctx.error(v.line, "the candle set 'candles' must leave some candles dark and light some: with every candle "
                          "the same a player needs no clue");
        return false;
    }
    return ok;
}

}  // namespace

void CandleSets::describe(engine::Describe<CandleSets>& d) {
    d.custom("sets", [](CandleSets& c, const json::Node* v, engine::BindContext& ctx) {
        if (!v || !v->isObject()) {
            ctx.error(v ? v->line : ctx.componentLine(), "field 'sets' needs { \"candles\": [values] }");
            return;
        }
        for (const auto& [name, value] : v->members) {
            if (name != kPuzzle) {
                ctx.error(value.line, "no candle puzzle named '" + std::string(name) + "'; the one is 'candles'");
                continue;
            }
            std::array<bool, kCandles> burning{};
            if (readSet(value, burning, ctx)) c.setBurning(burning);
        }
        if (!v->find(kPuzzle)) ctx.error(v->line, "no set for the candle puzzle 'candles'");
    });
}

}  // namespace game

using game::CandleSets;
REGISTER_COMPONENT(CandleSets)
