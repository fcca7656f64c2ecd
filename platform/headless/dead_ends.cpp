#include "platform/headless/dead_ends.hpp"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "engine/components.hpp"
#include "engine/log.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/scene_queries.hpp"
#include "platform/headless/temp_save_dir.hpp"
#include "platform/headless/view_checks.hpp"

namespace platform::harness {
namespace {

using engine::SceneObject;

// Long enough for what an opening starts to settle: a ride gives its panel its back control
// after a second.
constexpr int kSettleFrames = 120;

// A control of the scene, by its place in the scene's walk, which is the same in every
// session on the same files.
struct Control {
    std::size_t object;
    std::size_t view;              // the view it lies in, or kNoView for one drawn over the views
    std::set<std::size_t> opens;   // the views it was seen to put on screen
};
constexpr std::size_t kNoView = static_cast<std::size_t>(-1);

// One session's scene, walked once: its objects and its controls.
class House {
public:
    explicit House(engine::Engine& engine) : engine_(engine) {
        engine.scene()->forEachObject([&](SceneObject& o) {
            index_[&o] = objects_.size();
            objects_.push_back(&o);
        });
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            auto* button = objects_[i]->get<engine::Button>();
            if (!button || button->onClick.empty()) continue;
            SceneObject* view = viewOf(*objects_[i]);
            controls_.push_back({i, view ? index_.at(view) : kNoView, {}});
        }
        for (const engine::SceneObject* v : outerViewsOnScreen(*engine.scene())) start_.push_back(index_.at(v));
    }

    std::vector<Control>& controls() { return controls_; }
    template <class Fn>
    void forEachView(Fn&& fn) const {
        for (const SceneObject* o : objects_)
            if (o->view) fn(*o);
    }
    SceneObject& object(std::size_t i) const { return *objects_[i]; }

    // Presses the control with its own view alone on screen (the views the game started on,
    // for a control drawn over the views) and gives the views it brought on screen. A control
    // that leaves the scene (the menu's way to the title) is kept in it: that is no way out of
    // a view.
    std::set<std::size_t> press(const Control& c) {
        showOnly(c.view == kNoView ? start_ : std::vector<std::size_t>{c.view});
        std::set<std::size_t> before = onScreen();
        object(c.object).get<engine::Button>()->onClick.invoke();
        if (!engine_.pendingScene().empty()) engine_.requestScene("");
        std::set<std::size_t> brought;
        for (std::size_t v : onScreen())
            if (!before.count(v)) brought.insert(v);
        return brought;
    }

    // Whether a player could press the control with its own view on screen.
    bool pressable(const Control& c) {
        showOnly(c.view == kNoView ? start_ : std::vector<std::size_t>{c.view});
        SceneObject& o = object(c.object);
        auto* button = o.get<engine::Button>();
        return o.activeInHierarchy() && button->isActiveAndEnabled() && button->interactable;
    }

    // Whether the view, as it shows now, holds a control that leads out.
    bool hasWayOut(std::size_t view) const {
        for (const Control& c : controls_)
            if (c.view == view && leadsOut(c, view) && reachable(c, view)) return true;
        return false;
    }

private:
    static SceneObject* viewOf(SceneObject& o) {
        for (SceneObject* p = &o; p; p = p->parent())
            if (p->view) return p;
        return nullptr;
    }

    static bool leadsOut(const Control& c, std::size_t view) {
        return std::ranges::any_of(c.opens, [&](std::size_t v) { return v != view; });
    }

    // On screen and pressable, and a tap at its centre presses it, unless what takes the tap
    // there lies outside the view: a panel or an ad over it, which has its own way to close.
    bool reachable(const Control& c, std::size_t view) const {
        SceneObject& o = object(c.object);
        auto* button = o.get<engine::Button>();
        if (!o.activeInHierarchy() || !button->isActiveAndEnabled() || !button->interactable) return false;
        engine::HitResult hit = engine_.hitTest(o.worldRect().centre);
        if (hit.clickable == button) return true;
        return hit.target && !isWithin(*hit.target, object(view));
    }

    std::set<std::size_t> onScreen() const {
        std::set<std::size_t> out;
        for (const SceneObject* v : outerViewsOnScreen(*engine_.scene())) out.insert(index_.at(v));
        return out;
    }

    void showOnly(const std::vector<std::size_t>& views) {
        std::set<SceneObject*> keep;
        for (std::size_t v : views)
            for (SceneObject* p = &object(v); p; p = p->parent()) keep.insert(p);
        for (SceneObject* o : objects_)
            if (o->view && !keep.count(o)) o->hide();
        for (SceneObject* o : keep)
            if (o->view) o->show();
    }

    engine::Engine& engine_;
    std::vector<SceneObject*> objects_;
    std::map<const SceneObject*, std::size_t> index_;
    std::vector<Control> controls_;
    std::vector<std::size_t> start_;
};

// Every control pressed twice over, hidden ones too, the second round seeing what the first
// one left: what each control opens, whatever it takes to show it.
std::vector<Control> learnWhatEachControlOpens(House& house) {
    for (int round = 0; round < 2; ++round)
        for (Control& c : house.controls())
            for (std::size_t v : house.press(c)) c.opens.insert(v);
    return house.controls();
}

// The house played: each control that a player could press, with its view on screen, is
// pressed, round after round, so that what one press shows is pressed in the next round.
void playEveryVisibleControl(House& house) {
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round)
        for (const Control& c : house.controls())
            if (house.pressable(c)) house.press(c);
}

// What opening each view found: whether anything opened it, and its first dead end.
struct Opened {
    bool opened = false;
    std::optional<engine::SceneProblem> deadEnd;
};

// Opens every view by every control that opens it and looks for its way out.
void openEachView(HeadlessSession& session, House& house, const std::vector<Control>& learnt,
                  std::map<std::size_t, Opened>& views) {
    for (std::size_t i = 0; i < learnt.size(); ++i) house.controls()[i].opens = learnt[i].opens;
    for (const Control& c : house.controls()) {
        if (c.opens.empty()) continue;
        std::set<std::size_t> shown = house.press(c);
        for (std::size_t v : c.opens) {
            SceneObject& view = house.object(v);
            if (!shown.count(v) || view.ending) continue;
            Opened& seen = views[v];
            seen.opened = true;
            if (seen.deadEnd || house.hasWayOut(v)) continue;
            session.frames(kSettleFrames);
            if (house.hasWayOut(v)) continue;
            SceneObject& opener = house.object(c.object);
            seen.deadEnd = engine::SceneProblem{
                std::string(view.where.file), view.where.line,
                "view '" + view.name() + "' is a dead end: once '" + opener.name() + "' (" + opener.where.str() +
                    ") opens it, none of its controls that a tap reaches leads to another view"};
        }
    }
}

// A dead end fails the check, unless the view is still blockout and says that its way out
// comes with its area ("wayBackLater"): then it is a warning until that area is built. The
// mark is refused on a finished view, and a warning asks to drop it once the way out is there.
void judge(const House& house, const std::map<std::size_t, Opened>& views, DeadEnds& out) {
    for (const auto& [v, seen] : views) {
        const SceneObject& view = house.object(v);
        if (seen.deadEnd && view.wayBackLater && view.blockout) {
            out.warnings.push_back(*seen.deadEnd);
            out.warnings.back().message += " yet: its area still has to build its way back";
        } else if (seen.deadEnd) {
            out.problems.push_back(*seen.deadEnd);
            out.problems.back().message += "; give it a visible way back, or mark it \"ending\" if the game ends there";
        } else if (view.wayBackLater && view.blockout && seen.opened) {
            out.warnings.push_back({std::string(view.where.file), view.where.line,
                                    "view '" + view.name() + "' has its way out now: drop its \"wayBackLater\""});
        }
    }
    house.forEachView([&](const SceneObject& view) {
        if (view.wayBackLater && !view.blockout)
            out.problems.push_back({std::string(view.where.file), view.where.line,
                                    "view '" + view.name() + "' is finished, so its way out cannot come later: drop "
                                    "its \"wayBackLater\" and give it one"});
    });
}

}  // namespace

DeadEnds deadEnds(const AppOptions& options, const std::string& scene) {
    auto cannot = [&](std::string why) { return DeadEnds{{{scene, 0, "the dead-end check " + why}}, {}}; };
    TempSaveDir learnt, played;
    for (const TempSaveDir* dir : {&learnt, &played})
        if (dir->path().empty()) return cannot(dir->error());
    HeadlessSession learning(options, learnt.path());
    if (!learning.start(scene)) return cannot("cannot start scene " + scene);
    learning.frames(1);  // the scene's start-up
    if (!hasViews(*learning.engine().scene())) return {};
    House learntHouse(learning.engine());
    std::vector<Control> controls = learnWhatEachControlOpens(learntHouse);

    // A new game first, then the house as a player's presses leave it.
    std::map<std::size_t, Opened> views;
    HeadlessSession game(options, played.path());
    if (!game.start(scene)) return cannot("cannot start scene " + scene);
    game.frames(1);
    House house(game.engine());
    openEachView(game, house, controls, views);
    playEveryVisibleControl(house);
    openEachView(game, house, controls, views);

    DeadEnds out;
    judge(house, views, out);
    house.forEachView([&](const SceneObject&) { ++out.views; });
    out.opened = static_cast<int>(views.size());
    return out;
}

}  // namespace platform::harness

namespace platform {

int runDeadEndCheck(const AppOptions& options) {
    engine::SceneLoader loader(options.scenesDir, options.assetsDir);
    // The games it plays are the check's own: their log lines are no one's business.
    engine::TerminalScope quiet(engine::TerminalLines::None);
    int problems = 0;
    for (const std::string& name : loader.sceneNames()) {
        harness::DeadEnds found = harness::deadEnds(options, name);
        for (const engine::SceneProblem& p : found.problems) std::cerr << p.str() << "\n";
        for (const engine::SceneProblem& w : found.warnings)
            std::cerr << w.file << ":" << w.line << (options.finished ? ": " : ": warning: ") << w.message << "\n";
        problems += static_cast<int>(found.problems.size());
        // A game to ship has no area left to build: what waits for one is a problem now.
        if (options.finished) problems += static_cast<int>(found.warnings.size());
        std::cout << name << ": " << found.problems.size() << " dead end(s), " << found.warnings.size()
                  << " left for unfinished areas; " << found.opened << " of " << found.views
                  << " views opened by a control and looked at\n";
    }
    return problems ? 1 : 0;
}

}  // namespace platform
