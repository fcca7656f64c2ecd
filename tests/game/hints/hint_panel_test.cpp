// The hint panel as shipped: each page handler's own row (hide the page before, show its
// page, hide the page after), each cover handler lifting its own cover, every page's
// controls and cover wired to the handlers of their page, and the front layer keeping every
// control of every page out of reach of a tap until it goes. The harness scripts in
// tests/scripts/hints play the same panel as a player would.
#include <string>
#include <vector>

#include "engine/components.hpp"
#include "engine/engine.hpp"
#include "game/title/localize_text.hpp"
#include "tests/game/played_scene.hpp"

namespace {

struct HintSet {
    const char* pages;    // page k is pages + k
    const char* holder;   // the object the set's pages lie in
    int count;
    int firstCovered;     // the pages firstCovered to lastCovered carry a cover each
    int lastCovered;
};
const HintSet kFirstSet{"hint", "hintp1", 27, 1, 26};
const HintSet kSecondSet{"sechint", "hintp2", 6, 3, 6};
const HintSet* const kSets[] = {&kFirstSet, &kSecondSet};

std::string pageName(const HintSet& set, int k) { return set.pages + std::to_string(k); }

// The handler that brings page k of a set; page 2 of the second set has its own spelling.
std::string turnHandler(const HintSet& set, int k) {
    if (&set == &kFirstSet) return "Pushtohint" + std::to_string(k);
    return k == 2 ? "Pushtoschint2" : "Pushtosechint" + std::to_string(k);
}

std::string coverName(const HintSet& set, int k) {
    return (&set == &kFirstSet ? "cv" : "seccv") + std::to_string(k);
}

std::string coverHandler(const HintSet& set, int k) {
    return &set == &kFirstSet ? "PushCv" + std::to_string(k) : "PushCv" + std::to_string(k) + "sec";
}

bool covered(const HintSet& set, int k) { return k >= set.firstCovered && k <= set.lastCovered; }

class HintPanelTest : public gametest::PlayedSceneTest {
protected:
    engine::SceneObject& object(const std::string& name) { return GameSceneTest::object(name.c_str()); }

    // The handlers a button's click is bound to, as "Type.Handler".
    std::vector<std::string> clickTargets(const std::string& name) {
        std::vector<std::string> out;
        if (auto* button = object(name).get<engine::Button>())
            for (const engine::HandlerRef& ref : button->onClick.persistent()) out.push_back(ref.qualified());
        return out;
    }
    // Whether a finger on the centre of the object would press its own button.
    bool reachable(const std::string& name) {
        engine::SceneObject& o = object(name);
        engine::HitResult hit = engine().hitTest(o.worldRect().centre);
        return hit.clickable && hit.clickable == o.get<engine::Button>();
    }
    std::string hitAt(const std::string& name) {
        engine::HitResult hit = engine().hitTest(object(name).worldRect().centre);
        return hit.target ? hit.target->name() : "nothing";
    }
    // One page of a set on screen in the open panel, with the other set put away.
    void openOn(const HintSet& set, int k) {
        object("hintPanel").show();
        for (const HintSet* s : kSets) object(s->holder).setActive(s == &set);
        for (int i = 1; i <= set.count; ++i) object(pageName(set, i)).setActive(i == k);
        frame();
    }
    // The names of every tappable control on page k: its cover, its back and forward controls.
    std::vector<std::string> controlsOf(const HintSet& set, int k) {
        std::vector<std::string> out;
        if (covered(set, k)) out.push_back(coverName(set, k));
        if (k > 1) out.push_back(pageName(set, k) + "prev");
        if (k < set.count) out.push_back(pageName(set, k) + "next");
        return out;
    }
};

}  // namespace

TEST_F(HintPanelTest, EachPageHandlerHidesItsNeighboursAndShowsItsPage) {
    for (const HintSet* set : kSets) {
        for (int k = 1; k <= set->count; ++k) {
            std::string handler = turnHandler(*set, k);
            SCOPED_TRACE(handler);
            // Every page on screen but its own, so that the row's show, its hides and what it
            // leaves alone all show.
            for (int i = 1; i <= set->count; ++i) object(pageName(*set, i)).setActive(i != k);
            call(handler);
            for (int i = 1; i <= set->count; ++i) {
                bool neighbour = i == k - 1 || i == k + 1;
                EXPECT_EQ(object(pageName(*set, i)).activeSelf(), !neighbour) << pageName(*set, i);
            }
        }
    }
}

TEST_F(HintPanelTest, EachCoverHandlerLiftsItsOwnCoverOnly) {
    for (const HintSet* set : kSets) {
        for (int k = set->firstCovered; k <= set->lastCovered; ++k) {
            std::string handler = coverHandler(*set, k);
            SCOPED_TRACE(handler);
            call(handler);
            EXPECT_FALSE(object(coverName(*set, k)).activeSelf());
            for (int i = k + 1; i <= set->lastCovered; ++i)
                EXPECT_TRUE(object(coverName(*set, i)).activeSelf()) << coverName(*set, i);
            // Lifting a cover leaves its page where it was.
            EXPECT_EQ(object(pageName(*set, k)).activeSelf(), k == 1);
        }
    }
}

TEST_F(HintPanelTest, EveryPageLeadsToItsNeighboursAndLiftsItsOwnCover) {
    for (const HintSet* set : kSets) {
        for (int k = 1; k <= set->count; ++k) {
            std::string page = pageName(*set, k);
            SCOPED_TRACE(page);
            EXPECT_EQ(object(page).parent()->name(), set->holder);
            if (k > 1) {
                EXPECT_EQ(clickTargets(page + "prev"), std::vector<std::string>{"GameManager." + turnHandler(*set, k - 1)});
            }
            if (k < set->count) {
                EXPECT_EQ(clickTargets(page + "next"), std::vector<std::string>{"GameManager." + turnHandler(*set, k + 1)});
            }
            if (covered(*set, k)) {
                EXPECT_EQ(object(coverName(*set, k)).parent(), &object(page));
                EXPECT_EQ(clickTargets(coverName(*set, k)),
                          std::vector<std::string>{"GameManager." + coverHandler(*set, k)});
            }
        }
    }
    EXPECT_EQ(scene().find("hint1prev"), nullptr);
    EXPECT_EQ(scene().find("hint27next"), nullptr);
    EXPECT_EQ(scene().find("sechint1prev"), nullptr);
    EXPECT_EQ(scene().find("sechint6next"), nullptr);
    EXPECT_EQ(scene().find("cv27"), nullptr);
}

TEST_F(HintPanelTest, TheFrontLayerKeepsEveryPageOutOfReachUntilItGoes) {
    for (const HintSet* set : kSets) {
        for (int k = 1; k <= set->count; ++k) {
            openOn(*set, k);
            for (const std::string& control : controlsOf(*set, k)) {
                SCOPED_TRACE(control);
                ASSERT_TRUE(object(control).activeInHierarchy());
                EXPECT_FALSE(reachable(control));
                EXPECT_EQ(hitAt(control), "hinttop");
            }
            // What the layer offers stays in reach: the ad and the way out.
            EXPECT_TRUE(reachable("hintadbtn"));
            EXPECT_TRUE(reachable("hintclose"));
        }
    }
    object("hinttop").hide();
    for (const HintSet* set : kSets) {
        for (int k = 1; k <= set->count; ++k) {
            openOn(*set, k);
            for (const std::string& control : controlsOf(*set, k)) {
                SCOPED_TRACE(control);
                EXPECT_TRUE(reachable(control));
            }
            EXPECT_TRUE(reachable("hintclose"));
        }
    }
}

TEST_F(HintPanelTest, TheAdControlStartsTheRewardedAdAndTheButtonsTheirHandlers) {
    EXPECT_EQ(clickTargets("hintadbtn"), std::vector<std::string>{"GoogleAds3.ShowReward"});
    EXPECT_EQ(clickTargets("hintBtn"), std::vector<std::string>{"GameManager.PushhintBtn"});
    EXPECT_EQ(clickTargets("hintclose"), std::vector<std::string>{"GameManager.Pushhintclose"});
    EXPECT_EQ(object("hintadbtn").parent(), &object("hinttop"));
}

namespace {

// Every page of both sets is written in both languages: a nudge and an answer, neither the
// placeholder that once promised them later. The whole house is built, so no page may wait.
TEST_F(HintPanelTest, EveryPageOfBothSetsIsWritten) {
    const std::vector<std::string> kPlaceholders = {"coming in a later update", "これからのアップデート",
                                                    "will come together with the hint", "ヒントといっしょに"};
    std::vector<std::string> pages;
    for (int k = 1; k <= 27; ++k) pages.push_back("hint" + std::to_string(k));
    for (int k = 1; k <= 6; ++k) pages.push_back("sechint" + std::to_string(k));
    for (const std::string& page : pages) {
        for (const char* part : {"body", "answer"}) {
            std::string name = page + part;
            SCOPED_TRACE(name);
            auto* text = object(name).get<game::LocalizeText>();
            ASSERT_NE(text, nullptr);
            for (const std::string* words : {&text->m_text_en, &text->m_text_jp}) {
                EXPECT_FALSE(words->empty());
                for (const std::string& placeholder : kPlaceholders)
                    EXPECT_EQ(words->find(placeholder), std::string::npos) << *words;
            }
        }
    }
}

}  // namespace
