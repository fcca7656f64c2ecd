// The party floor, handler by handler: the cake fridge and the cake, the cake set on its holder
// and the chain that lifts it and opens the birthday door, the party walls and what they
// switch on the way, the pin man, the rabbit and the yellow man, the gift and the knife, the
// balloons, the happy pieces, the cake cut, the green card and the food; and what a start-up
// makes of a chain or a balloon clip that the app's end cut short.
// The player's paths are in tests/scripts/party/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using gametest::Rule;

class PartyTest : public gametest::AreaTest {
protected:
    bool playing(const char* object, const char* clip) { return animation(object).isPlaying(clip); }
    // The cake taken and set on its holder in the cake holder's close-up.
    void setCake() {
        gm_->setKey("Gotcake");
        enter("Roomcakeholder");
        hold("cake");
        call("Pushsetcake");
        frame();
    }
};

const std::vector<std::string> kAreaKeys = {"Gotcake", "Gotsetcake", "Gotknife", "Gotpiece",
                                            "GotHred", "GotHblu",    "GotHcon"};

const Rule kRules[] = {
    // The cake fridge.
    {"Pushfridgeknob2", "once its lock is open", "Roomparty", {"Gotcakelock"}, {}, {}, nullptr, nullptr,
     {"fridgedoor4"}, {"fridgedoor3", "fridgeknob2"}, nullptr},
    {"Pushfridgeknob2", "before its lock is open", "Roomparty", {"Gotfridgepass"}, {}, {}, nullptr, nullptr,
     {"fridgedoor3", "fridgeknob2", "cakelock"}, {"fridgedoor4"}, nullptr},
    {"Pushfridgedoor4", "open", "Roomparty", {"Gotcakelock"}, {"fridgedoor4"}, {"fridgedoor3", "fridgeknob2"}, nullptr,
     nullptr, {"fridgedoor3", "fridgeknob2", "getcake"}, {"fridgedoor4"}, nullptr},
    {"Pushgetcake", "in the open fridge", "Roomparty", {"Gotcakelock"}, {"fridgedoor4"}, {"fridgedoor3", "fridgeknob2"},
     nullptr, nullptr, {"cakeBig", "cake_item"}, {"getcake"}, "Gotcake"},
    {"Pushcake1", "", "Roomparty", {}, {}, {}, nullptr, nullptr, {"cake2"}, {"cake1"}, nullptr},
    {"Pushcake2", "", "Roomparty", {}, {"cake2"}, {"cake1"}, nullptr, nullptr, {"cake1"}, {"cake2"}, nullptr},

    // The cake on its holder.
    {"Pushsetcake", "with the cake held", "Roomcakeholder", {"Gotcake"}, {}, {}, "cake", nullptr,
     {"cakeon", "minicake", "miccake"}, {"setcake", "cake_item"}, "Gotsetcake"},
    {"Pushsetcake", "with an empty hand", "Roomcakeholder", {"Gotcake"}, {}, {}, nullptr, nullptr, {"setcake"},
     {"cakeon", "minicake", "miccake"}, nullptr},
    {"Pushsetcake", "with the cake in the bar, not selected", "Roomcakeholder", {"Gotcake"}, {"cake_item"}, {},
     nullptr, nullptr, {"setcake", "cake_item"}, {"cakeon", "minicake", "miccake"}, nullptr},
    {"Pushsetcake", "with the knife held", "Roomcakeholder", {"Gotcake", "Gotknife"}, {"cake_item"}, {}, "knife",
     nullptr, {"setcake", "cake_item", "knife_item"}, {"cakeon", "minicake", "miccake"}, nullptr},

    // The walls and what they switch on the way.
    {"Pushtopt1", "from the party room", "Roomparty", {"Gotsetcake"}, {"hb1"}, {}, nullptr, nullptr, {"Roompt1", "hb1"},
     {"Roomparty"}, nullptr},
    {"Pushtopt1", "back from the other walls and the gift", "Roompt2", {}, {"Roompt4", "Roompinkgift"}, {}, nullptr,
     nullptr, {"Roompt1"}, {"Roomparty", "Roompt2", "Roompt4", "Roompinkgift"}, nullptr},
    {"Pushtopt2", "from the first or third wall", "Roompt1", {}, {"Roompt3", "hb1", "shine", "hb2", "hb3"}, {},
     nullptr, nullptr, {"Roompt2", "hb2", "hb3"}, {"Roompt1", "Roompt3", "hb1", "shine"}, nullptr},
    {"Pushtopt2", "back from the happy art and the curtain", "Roomhappyart", {}, {"Roomcurt", "happyAnim"}, {},
     nullptr, nullptr, {"Roompt2"}, {"Roomhappyart", "Roomcurt", "happyAnim"}, nullptr},
    {"Pushtohappyart", "", "Roompt2", {}, {}, {}, nullptr, nullptr, {"Roomhappyart", "happyAnim"}, {"Roompt2"},
     nullptr},
    {"Pushtopt3", "from the second or fourth wall, or the alien", "Roompt2", {}, {"Roompt4", "Roomalien"}, {}, nullptr,
     nullptr, {"Roompt3", "shine"}, {"Roompt2", "Roompt4", "Roomalien"}, nullptr},
    {"Pushtopt4", "from the third or first wall", "Roompt3", {}, {"Roompt1", "hb1", "shine", "hb2", "hb3"}, {},
     nullptr, nullptr, {"Roompt4", "hb2", "hb3"}, {"Roompt3", "Roompt1", "hb1", "shine"}, nullptr},
    {"Pushtopt4", "back from the snacks and the bricks", "Roomsnack", {}, {"Roombrick"}, {}, nullptr, nullptr,
     {"Roompt4"}, {"Roomsnack", "Roombrick"}, nullptr},
    {"Pushtopinkgift", "", "Roompt1", {}, {}, {}, nullptr, nullptr, {"Roompinkgift"}, {"Roompt1"}, nullptr},
    {"Pushtosnack", "", "Roompt4", {}, {}, {}, nullptr, nullptr, {"Roomsnack"}, {"Roompt4"}, nullptr},

    // What the three figures bring up, and the bubble tapped away.
    {"Pushpinman", "", "Roompt1", {}, {}, {}, nullptr, nullptr, {"hb1"}, {}, nullptr},
    {"Pushhb1", "", "Roompt1", {}, {"hb1"}, {}, nullptr, nullptr, {}, {"hb1"}, nullptr},
    {"Pushrabi", "", "Roompt3", {}, {}, {}, nullptr, nullptr, {"hb2"}, {}, nullptr},
    {"Pushhb2", "", "Roompt3", {}, {"hb2"}, {}, nullptr, nullptr, {}, {"hb2"}, nullptr},
    {"Pushyelman", "", "Roompt2", {}, {}, {}, nullptr, nullptr, {"hb3"}, {}, nullptr},
    {"Pushhb3", "", "Roompt2", {}, {"hb3"}, {}, nullptr, nullptr, {}, {"hb3"}, nullptr},

    // The gift and the knife.
    {"Pushopengift", "once its lock is open", "Roompinkgift", {"Gotgiftlock"}, {"opengift", "unlock14"}, {"giftlock"},
     nullptr, nullptr, {"pinkgift2", "getknife"}, {"opengift", "pinkgift1"}, nullptr},
    {"Pushgetknife", "in the open gift", "Roompinkgift", {"Gotgiftlock"}, {"pinkgift2"}, {"pinkgift1", "giftlock"},
     nullptr, nullptr, {"knifeBig", "knife_item"}, {"getknife"}, "Gotknife"},

    // Balloons: the knife pops each and stays in the bar.
    {"Pushpop", "with the knife held", "Roompt1", {"Gotknife"}, {}, {}, "knife", nullptr, {"knife_item", "getHred"},
     {"pop"}, nullptr},
    {"Pushpop", "with an empty hand", "Roompt1", {"Gotknife"}, {"knife_item"}, {}, nullptr, nullptr, {"pop"}, {},
     nullptr},
    {"Pushpop", "with another item held", "Roompt1", {"Gotcake"}, {}, {}, "cake", nullptr, {"pop", "cake_item"}, {},
     nullptr},
    {"Pushpop2", "with the knife held", "Roompt1", {"Gotknife"}, {}, {}, "knife", nullptr, {"knife_item"}, {"pop2"},
     nullptr},
    {"Pushpop2", "with an empty hand", "Roompt1", {}, {}, {}, nullptr, nullptr, {"pop2"}, {}, nullptr},
    {"Pushpop3", "with the knife held", "Roompt2", {"Gotknife"}, {}, {}, "knife", nullptr, {"knife_item", "getHblu"},
     {"pop3"}, nullptr},
    {"Pushpop3", "with an empty hand", "Roompt2", {}, {}, {}, nullptr, nullptr, {"pop3"}, {}, nullptr},
    {"Pushpinkpop", "with the knife held", "Roompt3", {"Gotknife"}, {}, {}, "knife", nullptr,
     {"knife_item", "getconfetti"}, {"pinkpop"}, nullptr},
    {"Pushpinkpop", "with an empty hand", "Roompt3", {}, {}, {}, nullptr, nullptr, {"pinkpop"}, {}, nullptr},
    {"Pushpoppoo1", "with the knife held", "Roomsnack", {"Gotknife"}, {}, {}, "knife", nullptr, {"knife_item", "cas1"},
     {"poppoo1", "balmini1"}, nullptr},
    {"Pushpoppoo1", "with an empty hand", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"poppoo1", "balmini1"}, {"cas1"},
     nullptr},
    {"Pushpoppoo2", "with the knife held", "Roomsnack", {"Gotknife"}, {}, {}, "knife", nullptr, {"knife_item", "cas2"},
     {"poppoo2", "balmini2"}, nullptr},
    {"Pushpoppoo2", "with another item held", "Roomsnack", {"Gotcake"}, {}, {}, "cake", nullptr,
     {"poppoo2", "balmini2"}, {"cas2"}, nullptr},

    // The happy pieces the balloons hid.
    {"PushgetHred", "under the popped balloon", "Roompt1", {}, {}, {"pop"}, nullptr, nullptr, {"HredBig", "Hred_item"},
     {"getHred"}, "GotHred"},
    {"PushgetHblu", "under the popped balloon", "Roompt2", {}, {}, {"pop3"}, nullptr, nullptr, {"HbluBig", "Hblu_item"},
     {"getHblu"}, "GotHblu"},
    {"PushgetHcon", "under the popped balloon", "Roompt3", {}, {}, {"pinkpop"}, nullptr, nullptr,
     {"HconBig", "Hcon_item"}, {"getconfetti"}, "GotHcon"},

    // The cake cut with the knife: the piece at once, the doorway's small cake as it was.
    {"Pushcakeon", "with the knife held", "Roomcakeholder", {"Gotsetcake", "Gotknife"},
     {"cakeon", "minicake", "miccake"}, {"setcake"}, "knife", nullptr,
     {"minicake2", "cakecut", "pieceBig", "piece_item", "miccake", "knife_item"}, {"cakeon", "minicake"}, "Gotpiece"},
    {"Pushcakeon", "with an empty hand", "Roomcakeholder", {"Gotsetcake", "Gotknife"},
     {"cakeon", "minicake", "knife_item"}, {"setcake"}, nullptr, nullptr, {"cakeon", "minicake"},
     {"minicake2", "cakecut", "piece_item"}, nullptr},
    {"Pushcakeon", "with a happy piece held", "Roomcakeholder", {"Gotsetcake", "GotHred"}, {"cakeon", "minicake"},
     {"setcake"}, "Hred", nullptr, {"cakeon", "minicake"}, {"minicake2", "cakecut", "piece_item"}, nullptr},

    // The green card and the food.
    {"Pushseegreencard", "", "Roompt4", {}, {}, {}, nullptr, nullptr, {"greencardBig"}, {}, nullptr},
    {"Pushclosegreen", "", "Roompt4", {}, {"greencardBig"}, {}, nullptr, nullptr, {}, {"greencardBig"}, nullptr},
    {"Pusheg1", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"eg2"}, {"eg1"}, nullptr},
    {"Pusheg2", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"eg3"}, {"eg2"}, nullptr},
    {"Pusheg3", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"eg4"}, {"eg3"}, nullptr},
    {"Pusheg4", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"eg5"}, {"eg4"}, nullptr},
    {"Pusheg5", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"eg6"}, {"eg5"}, nullptr},
    {"Pusheg6", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"eg7"}, {"eg6"}, nullptr},
    {"Pusheg7", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"eg1"}, {"eg7"}, nullptr},
    {"Pushor1", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"or2"}, {"or1"}, nullptr},
    {"Pushor2", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"or3"}, {"or2"}, nullptr},
    {"Pushor3", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"or1"}, {"or3"}, nullptr},
    {"Pushmimosa1", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"mimosa1b", "mimosa2", "mimosamini1"},
     {"mimosa1"}, nullptr},
    {"Pushmimosa2", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"mimosa2b", "mimosamini2", "mimosa1"},
     {"mimosa2", "mimosamini1"}, nullptr},
    {"Pushmimosa3", "", "Roomsnack", {}, {}, {}, nullptr, nullptr, {"mimosa3b", "mimosa2", "mimosamini1"},
     {"mimosa3"}, nullptr},
};

TEST_F(PartyTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// The locked knob rattles with its clip; the unlocked one opens without it.
TEST_F(PartyTest, TheKnobRattlesOnlyWhileTheFridgeIsLocked) {
    enter("Roomparty");
    call("Pushfridgeknob2");
    EXPECT_TRUE(playing("fridgeknob2", "knobAnim"));
    play(1.0);
    newGame();
    gm_->setKey("Gotcakelock");
    enter("Roomparty");
    call("Pushfridgeknob2");
    EXPECT_FALSE(animation("fridgeknob2").isPlaying());
}

// Each balloon plays its own clip on its own carrier; the second white balloon plays the first
// one's clip.
TEST_F(PartyTest, EachBalloonPlaysItsClipOnItsCarrier) {
    struct Pop {
        const char *handler, *view, *carrier, *clip;
    } pops[] = {
        {"Pushpop", "Roompt1", "whtAnim", "whtAnim"},
        {"Pushpop2", "Roompt1", "whtAnim2", "whtAnim"},
        {"Pushpop3", "Roompt2", "whtAnim3", "whtAnim3"},
        {"Pushpinkpop", "Roompt3", "pinkbalAnim", "pinkbalAnim"},
        {"Pushpoppoo1", "Roomsnack", "poo1Anim", "poo1Anim"},
        {"Pushpoppoo2", "Roomsnack", "poo2Anim", "poo2Anim"},
    };
    for (const Pop& p : pops) {
        SCOPED_TRACE(p.handler);
        newGame();
        enter(p.view);
        hold("knife");
        call(p.handler);
        EXPECT_TRUE(playing(p.carrier, p.clip));
        // Once it has burst nothing of it is left over what it hid.
        play(1.0);
        EXPECT_FALSE(active(p.carrier));
    }
}

// --- the cake's chain ---

TEST_F(PartyTest, TheCakeLiftsTheHolderThenOpensTheBirthdayDoorEvenWhenThePlayerLeaves) {
    setCake();
    // The player walks out at once; the chain goes on.
    object("Roomcakeholder").hide();
    object("Roomparty").show();
    play(0.45);
    EXPECT_TRUE(active("marble1"));
    expectAt("cakeholder", 0, -160);
    play(0.1);
    EXPECT_FALSE(active("marble1"));
    EXPECT_TRUE(active("marble2"));
    expectAt("cakeholder", 0, 135.2f);
    EXPECT_TRUE(active("partydoor"));
    play(0.5);
    EXPECT_FALSE(active("partydoor"));
    EXPECT_TRUE(active("topartyroom"));
    EXPECT_TRUE(active("bdaydoorAnim"));
    play(1.9);
    EXPECT_TRUE(active("bdaydoorAnim"));
    play(0.15);
    EXPECT_FALSE(active("bdaydoorAnim"));
    EXPECT_TRUE(active("topartyroom"));
}

// Nothing starts the chain again: a start at any moment of it finds its end, and without the
// cake set the holder and the door stay as they were.
TEST_F(PartyTest, AStartDuringTheChainFindsTheHolderLiftedAndTheDoorOpen) {
    for (double cut : {0.0, 0.3, 0.7, 1.5}) {
        SCOPED_TRACE(cut);
        newGame();
        setCake();
        play(cut);
        restart();
        EXPECT_TRUE(gm_->has("Gotsetcake"));
        EXPECT_FALSE(active("marble1"));
        EXPECT_TRUE(active("marble2"));
        expectAt("cakeholder", 0, 135.2f);
        EXPECT_FALSE(active("partydoor"));
        EXPECT_TRUE(active("topartyroom"));
        EXPECT_FALSE(active("bdaydoorAnim"));
        EXPECT_TRUE(active("cakeon"));
        EXPECT_FALSE(active("setcake"));
    }
    newGame();
    gm_->setKey("Gotcake");
    restart();
    EXPECT_TRUE(active("marble1"));
    EXPECT_FALSE(active("marble2"));
    expectAt("cakeholder", 0, -160);
    EXPECT_TRUE(active("partydoor"));
    EXPECT_FALSE(active("topartyroom"));
    EXPECT_TRUE(active("setcake"));
}

// A balloon popped before the app ended is not drawn again over what it uncovered; the
// balloons still whole are.
TEST_F(PartyTest, AfterAStartOnlyTheWholeBalloonsAreDrawn) {
    enter("Roompt1");
    hold("knife");
    call("Pushpop");
    object("Roompt1").hide();
    object("Roomsnack").show();
    frame();
    call("Pushpoppoo2");
    frame();
    restart();
    for (const char* gone : {"whtAnim", "pop", "poo2Anim", "poppoo2", "balmini2"}) EXPECT_FALSE(active(gone)) << gone;
    for (const char* whole : {"whtAnim2", "pop2", "whtAnim3", "pop3", "pinkbalAnim", "pinkpop", "poo1Anim", "poppoo1"})
        EXPECT_TRUE(active(whole)) << whole;
    EXPECT_TRUE(active("getHred"));
    EXPECT_TRUE(active("cas2"));
}

}  // namespace
