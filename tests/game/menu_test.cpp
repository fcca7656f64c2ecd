// The settings menu in the shipped game scene, played with taps: opening records the key,
// the effects switch turns every sound-bank flag over and back, the music switch leaves the
// effects alone, and closing undoes nothing.
#include <string>
#include <vector>

#include "engine/components.hpp"
#include "engine/save_store.hpp"
#include "tests/game/played_scene.hpp"

namespace {

class MenuTest : public gametest::PlayedSceneTest {
protected:
    void openMenu() { tap("setBtn"); }
    std::vector<engine::AudioSource*> bank() { return object("GameManager").getAll<engine::AudioSource>(); }
    std::vector<bool> mutes() {
        std::vector<bool> out;
        for (auto* s : bank()) out.push_back(s->mute);
        return out;
    }
    engine::AudioSource& music() { return *object("BGMPanel").get<engine::AudioSource>(); }
    // What a dial's turn sounds like, as a stand-in for any effect.
    std::vector<std::string> dialSound() {
        call("Pushcabilock");
        engine().takeSounds();
        engine().tap(object("CAbtn1").worldRect().centre);
        frame();
        call("Pushcabilockclose");
        return engine().takeSounds();
    }
};

}  // namespace

TEST_F(MenuTest, OpeningTheMenuRecordsItAtOnce) {
    ASSERT_FALSE(app_->save().keyExists("Gotmenu"));
    tap("setBtn");
    EXPECT_TRUE(object("menuPanel").activeSelf());
    EXPECT_TRUE(app_->save().keyExists("Gotmenu"));
    EXPECT_TRUE(gm_->gotmenu);
    EXPECT_FALSE(object("howto").activeSelf()) << "the gear opens the settings, not how to play";
    EXPECT_TRUE(engine().takeSounds().empty()) << "the menu makes no sound of its own";
}

// As on every phone, the gear is the settings; the maple badge beside it is how to play,
// which a tap anywhere on the sheet puts away again.
TEST_F(MenuTest, TheBadgeOpensHowToPlayAndATapPutsItAway) {
    tap("mapleBadge");
    EXPECT_TRUE(object("howto").activeInHierarchy());
    EXPECT_FALSE(object("menuPanel").activeSelf());
    EXPECT_FALSE(app_->save().keyExists("Gotmenu")) << "how to play is not the menu";
    tap("howto");
    EXPECT_FALSE(object("howto").activeSelf());
    tap("setBtn");
    EXPECT_TRUE(object("menuPanel").activeSelf());
    EXPECT_FALSE(object("howto").activeSelf());
    EXPECT_TRUE(engine().takeSounds().empty());
}

// The switch turns each flag over rather than setting it, so a source the scene had muted
// comes back muted.
TEST_F(MenuTest, MutingAndUnmutingGivesBackEverySourcesOwnFlag) {
    ASSERT_EQ(bank().size(), 25u);
    bank()[4]->mute = true;
    bank()[17]->mute = true;
    std::vector<bool> before = mutes();
    openMenu();

    tap("mutebtn");
    std::vector<bool> muted = mutes();
    for (std::size_t i = 0; i < muted.size(); ++i) EXPECT_NE(muted[i], before[i]) << "source " << i;
    EXPECT_FALSE(object("mutebtn").activeSelf());
    EXPECT_TRUE(object("unmutebtn").activeSelf());
    EXPECT_FALSE(music().mute);
    EXPECT_TRUE(object("BGMPanel").activeSelf()) << "the music plays on";

    tap("unmutebtn");
    EXPECT_EQ(mutes(), before);
    EXPECT_TRUE(object("mutebtn").activeSelf());
    EXPECT_FALSE(object("unmutebtn").activeSelf());
}

TEST_F(MenuTest, MutedEffectsAreSilentUntilUnmuted) {
    EXPECT_EQ(dialSound(), std::vector<std::string>{"Click"});
    openMenu();
    tap("mutebtn");
    tap("menuclose");
    EXPECT_TRUE(dialSound().empty());
    openMenu();
    tap("unmutebtn");
    tap("menuclose");
    EXPECT_EQ(dialSound(), std::vector<std::string>{"Click"});
}

TEST_F(MenuTest, TheMusicSwitchLeavesTheEffectsAlone) {
    std::vector<bool> before = mutes();
    openMenu();
    tap("BGMoffbtn");
    EXPECT_FALSE(object("BGMPanel").activeSelf());
    EXPECT_TRUE(object("BGMonbtn").activeSelf());
    EXPECT_FALSE(object("BGMoffbtn").activeSelf());
    EXPECT_EQ(mutes(), before);

    tap("BGMonbtn");
    EXPECT_TRUE(object("BGMPanel").activeSelf());
    EXPECT_FALSE(object("BGMonbtn").activeSelf());
    EXPECT_TRUE(object("BGMoffbtn").activeSelf());
    EXPECT_EQ(mutes(), before);
}

TEST_F(MenuTest, ClosingTheMenuUndoesNothingDoneInIt) {
    openMenu();
    tap("mutebtn");
    tap("BGMoffbtn");
    std::vector<bool> muted = mutes();
    tap("menuclose");
    EXPECT_FALSE(object("menuPanel").activeSelf());
    EXPECT_EQ(mutes(), muted);
    EXPECT_FALSE(object("BGMPanel").activeSelf());
    openMenu();
    EXPECT_TRUE(object("unmutebtn").activeSelf());
    EXPECT_TRUE(object("BGMonbtn").activeSelf());
}
