#include "platform/sdl/back_control.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kTitleScene = "TitleScene";
// Every view draws its way back out with the same arrow, whatever handler it calls (some
// close-ups go back with a plain Pushto... move, such as the record and the book).
constexpr std::string_view kBackArrowSprite = "arrow_back.svg";

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

void consider(engine::Engine& engine, const engine::Scene& scene, std::optional<BackControl>& best,
              BackRank& bestRank) {
    for (engine::Button* button : scene.findComponents<engine::Button>()) {
        if (!button->isActiveAndEnabled() || !button->interactable) continue;
        BackRank rank = backRankOf(*button);
        // Later in tree order lies on top, so an equal rank found later replaces the earlier.
        if (rank == BackRank::None || rank < bestRank) continue;
        engine::Vec2 centre = button->object().worldRect().centre;
        if (engine.hitTest(centre).clickable != button) continue;
        best = BackControl{button, centre};
        bestRank = rank;
    }
}

}  // namespace

BackRank backRankOfHandler(std::string_view handler) {
    if (handler == "PushcloseBtn" || handler == "Pushclosegreen" || handler == "Pushhowto" || handler == "Pushclosecocktail") return BackRank::Close;
    if (endsWith(handler, "close")) return BackRank::Close;
    if (handler.substr(0, 10) == "PushBackto") return BackRank::Back;
    return BackRank::None;
}

BackRank backRankOf(const engine::Button& button) {
    BackRank rank = BackRank::None;
    const engine::Image* image = button.object().get<engine::Image>();
    if (image && endsWith(image->sprite.path, kBackArrowSprite)) rank = BackRank::Back;
    for (const engine::HandlerRef& ref : button.onClick.persistent()) rank = std::max(rank, backRankOfHandler(ref.handler));
    return rank;
}

std::optional<BackControl> findBackControl(engine::Engine& engine) {
    std::optional<BackControl> best;
    BackRank bestRank = BackRank::None;
    if (engine.scene()) consider(engine, *engine.scene(), best, bestRank);
    return best;
}

BackAction backAction(engine::Engine& engine) {
    BackAction action;
    action.control = findBackControl(engine);
    action.offerQuit = !action.control && engine.scene() && engine.scene()->name() == kTitleScene;
    return action;
}

QuitQuestion quitQuestion(std::string_view language) {
    if (language == "ja") return {"Maple Attic", "ゲームを終了しますか？", "終了する", "続ける"};
    return {"Maple Attic", "Quit Maple Attic?", "Quit", "Keep playing"};
}

}  // namespace platform
