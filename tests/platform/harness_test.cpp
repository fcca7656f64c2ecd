// The QA harness: how script lines are read, and what a run reports when a line does not
// hold. The scripts in tests/scripts/engine/ show every command working; these cases show
// the harness refusing what a finger could not do, with a message that names the line.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/run_script.hpp"
#include "platform/headless/script.hpp"
#include "tests/engine/faulty_data_files.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature. The two #if lines stay nested because a
// preprocessor without __has_feature could not parse the call, even behind a && in the same
// condition.
#define MAPLE_HAS_ASAN 1
#endif
#endif
#ifndef MAPLE_HAS_ASAN
// Gives the macro a value in every build, so the conditions below can test it with plain #if. GCC
// announces the sanitizer by defining __SANITIZE_ADDRESS__, which is why those conditions ask for
// either one.
#define MAPLE_HAS_ASAN 0
#endif
#if defined(__SANITIZE_ADDRESS__) || MAPLE_HAS_ASAN
// The sanitizer runtime's count of the bytes allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace harnesstest {

using platform::harness::Command;
using platform::harness::parseScript;

// --- reading scripts ---

struct GoodLine {
    // The line as a script file would hold it: outer blanks, tabs, a carriage return and a
    // trailing comment may all be there, and the parser has to cope with them.
    std::string text;
    Command command;
    // The words after the command's name, with quotes taken off and numbers still as typed ("3e2",
    // not 300). A log text is one single entry, however many blanks it has.
    std::vector<std::string> args;
    // It loses the outer blanks and the comment but keeps inner blanks and quotes: "  \ttap
    // Views/RoomHall/Cover  \r" becomes "tap   Views/RoomHall/Cover", with its three blanks.
    std::string written;  // the command as messages will quote it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodLine. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.text; }

class ReadsLine : public testing::TestWithParam<GoodLine> {};

// Each row is parsed as a whole one-line script, without a final newline, so the table also covers
// a last line that the file leaves open.
TEST_P(ReadsLine, IntoCommandAndWords) {
    const GoodLine& c = GetParam();
    std::vector<std::string> errors;
    auto script = parseScript(c.text, "s.maple", errors);
    // Comparing with an empty vector, not asking empty(), makes a failure print the parser's own
    // messages.
    ASSERT_EQ(errors, std::vector<std::string>{});
    // This has to be an ASSERT: the checks below index lines[0], which does not exist when the
    // parser dropped the line.
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.lines[0].command, c.command);
    EXPECT_EQ(script.lines[0].args, c.args);
    EXPECT_EQ(script.lines[0].text, c.written);
}

// The rows pin down where a '#' starts a comment: after the words of a command it does, inside a
// log text or a quoted keyword it does not. "expect sounds" and "expect keywords" with no words
// are complete commands, which check for silence and for a request without keywords. A quoted ""
// counts as a keyword of its own, so it is not the same as giving none.
INSTANTIATE_TEST_SUITE_P(Harness, ReadsLine, testing::Values(
    GoodLine{"tap CountButton", Command::Tap, {"CountButton"}, "tap CountButton"},
    GoodLine{"  \ttap   Views/RoomHall/Cover  \r", Command::Tap, {"Views/RoomHall/Cover"}, "tap   Views/RoomHall/Cover"},
    GoodLine{"press TitleManager2.PushStartButton", Command::Press, {"TitleManager2.PushStartButton"},
             "press TitleManager2.PushStartButton"},
    GoodLine{"press Pushtoroom2   # the arrow", Command::Press, {"Pushtoroom2"}, "press Pushtoroom2"},
    GoodLine{"wait 0.5", Command::Wait, {"0.5"}, "wait 0.5"},
    GoodLine{"expect sounds", Command::ExpectSounds, {}, "expect sounds"},
    GoodLine{"expect sounds Click Door", Command::ExpectSounds, {"Click", "Door"}, "expect sounds Click Door"},
    // The log text is the whole rest of the line, '#' and inner blanks included.
    GoodLine{"expect log step1  true # not a comment", Command::ExpectLog, {"step1  true # not a comment"},
             "expect log step1  true # not a comment"},
    GoodLine{"expect nolog \u30ed\u30fc\u30c9\u5b8c\u4e86", Command::ExpectNoLog, {"\u30ed\u30fc\u30c9\u5b8c\u4e86"},
             "expect nolog \u30ed\u30fc\u30c9\u5b8c\u4e86"},
    GoodLine{"expect field GameManager.lamppurpset true", Command::ExpectField, {"GameManager.lamppurpset", "true"},
             "expect field GameManager.lamppurpset true"},
    GoodLine{"expect position Mover -12.5 3e2", Command::ExpectPosition, {"Mover", "-12.5", "3e2"},
             "expect position Mover -12.5 3e2"},
    GoodLine{"online no", Command::Online, {"no"}, "online no"},
    GoodLine{"ads showerror", Command::Ads, {"showerror"}, "ads showerror"},
    GoodLine{"lang ja", Command::Lang, {"ja"}, "lang ja"},
    GoodLine{"back", Command::Back, {}, "back"},
    GoodLine{"give chew  # the chewed gum", Command::Give, {"chew"}, "give chew"},
    GoodLine{"expect errorlog ad failed: No fill # not a comment", Command::ExpectErrorLog,
             {"ad failed: No fill # not a comment"}, "expect errorlog ad failed: No fill # not a comment"},
    GoodLine{"expect count AdBanner 1", Command::ExpectCount, {"AdBanner", "1"}, "expect count AdBanner 1"},
    GoodLine{"expect keywords", Command::ExpectKeywords, {}, "expect keywords"},
    GoodLine{"expect keywords # the banner asks for none", Command::ExpectKeywords, {}, "expect keywords"},
    // Quotes hold a keyword with blanks or a '#'; Japanese words need none.
    GoodLine{"expect keywords game \"room escape games\"  # rewarded", Command::ExpectKeywords,
             {"game", "room escape games"}, "expect keywords game \"room escape games\""},
    GoodLine{"expect keywords \u30b2\u30fc\u30e0 \"#1\" \"\"", Command::ExpectKeywords, {"\u30b2\u30fc\u30e0", "#1", ""},
             "expect keywords \u30b2\u30fc\u30e0 \"#1\" \"\""},
    GoodLine{"restart", Command::Restart, {}, "restart"}));

// One line the parser must refuse and the exact words it must answer with. These errors come from
// reading alone, before any scene is started.
struct BadLine {
    std::string text;
    std::string message;  // after "s.maple:1: "
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.text; }

// Adds nothing to its base; a type of its own keeps this table apart from ReadsLine, as GoogleTest
// ties a parameter type and its rows to the fixture.
class RefusesLine : public testing::TestWithParam<BadLine> {};

// The whole error list is compared, so a second message about the same line fails the test as much
// as a missing one. The script returned is of no interest here.
TEST_P(RefusesLine, NamingFileAndLine) {
    std::vector<std::string> errors;
    parseScript(GetParam().text, "s.maple", errors);
    EXPECT_EQ(errors, std::vector<std::string>{"s.maple:1: " + GetParam().message});
}

// Values are judged while reading, not when the line is played. "wait 1s" fails because letters
// follow the number, while "wait 1e9" is a number but lies above 3600. "tap # Door" loses its
// comment before the words are counted, so it is a tap without an object. Rewording a message or
// adding a new expect check means changing the rows here, since each usage text is compared in
// full.
INSTANTIATE_TEST_SUITE_P(Harness, RefusesLine, testing::Values(
    BadLine{"tapp Door", "unknown command 'tapp'"},
    BadLine{"expect", "unknown check 'expect'; expect takes shown, hidden, key, nokey, sounds, log, nolog, errorlog, field, position, keywords or count"},
    BadLine{"expect visible Door",
            "unknown check 'expect visible'; expect takes shown, hidden, key, nokey, sounds, log, nolog, errorlog, field, position, keywords or count"},
    BadLine{"tap", "wrong number of words for 'tap'; write: tap OBJECT"},
    BadLine{"tap Door Window", "wrong number of words for 'tap'; write: tap OBJECT"},
    BadLine{"tap # Door", "wrong number of words for 'tap'; write: tap OBJECT"},
    BadLine{"restart now", "wrong number of words for 'restart'; write: restart"},
    BadLine{"expect log", "wrong number of words for 'expect log'; write: expect log TEXT"},
    BadLine{"wait soon", "wait needs a number of seconds from 0 to 3600, not 'soon'"},
    BadLine{"wait -1", "wait needs a number of seconds from 0 to 3600, not '-1'"},
    BadLine{"wait 1s", "wait needs a number of seconds from 0 to 3600, not '1s'"},
    BadLine{"wait 1e9", "wait needs a number of seconds from 0 to 3600, not '1e9'"},
    BadLine{"expect position Mover 1", "wrong number of words for 'expect position'; write: expect position OBJECT X Y"},
    BadLine{"expect position Mover 1 up", "Y must be a number, not 'up'"},
    BadLine{"expect field count 3", "expect field needs COMPONENT.FIELD, not 'count'"},
    BadLine{"press .Push", "press needs Handler or Type.Handler, not '.Push'"},
    BadLine{"press A.B.C", "press needs Handler or Type.Handler, not 'A.B.C'"},
    BadLine{"online maybe", "online takes yes or no, not 'maybe'"},
    BadLine{"ads always", "ads takes fill, nofill, loaderror, showerror or offline, not 'always'"},
    BadLine{"lang j", "lang needs a language code such as ja, en or fr, not 'j'"},
    BadLine{"back now", "wrong number of words for 'back'; write: back"},
    BadLine{"give", "wrong number of words for 'give'; write: give ITEM"},
    BadLine{"expect errorlog", "wrong number of words for 'expect errorlog'; write: expect errorlog TEXT"},
    BadLine{"expect count AdBanner", "wrong number of words for 'expect count'; write: expect count NAME N"},
    BadLine{"expect count AdBanner one", "expect count needs a whole number of objects, not 'one'"},
    BadLine{"expect count AdBanner 1.5", "expect count needs a whole number of objects, not '1.5'"},
    BadLine{"expect count AdBanner -1", "expect count needs a whole number of objects, not '-1'"},
    BadLine{"expect count AdBanner 1e12", "expect count needs a whole number of objects, not '1e12'"},
    BadLine{"expect keywords game \"room escape games", "the quote before 'room escape games' is not closed"},
    BadLine{"expect keywords \"room escape\"games", "a quote may only open or close a word, not stand inside '\"room escape\"games'"},
    BadLine{"expect keywords room\"escape\"", "a quote may only open or close a word, not stand inside 'room\"escape\"'"}));

// Lines are counted as they stand in the file, blank and comment lines included: the comment is 1,
// the blank 2, "tap Door" 3, "wiat" 4, the indented comment 5, "press" 6 and "wait 1" 7. Reading
// goes on after a bad line, so one pass reports both mistakes.
TEST(HarnessScript, ReportsEveryBadLineWithItsNumberAndSkipsComments) {
    std::vector<std::string> errors;
    auto script = parseScript("# a test\n\ntap Door\r\nwiat 1\n   # indented comment\npress\nwait 1\n", "s.maple", errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"s.maple:4: unknown command 'wiat'",
                                                "s.maple:6: wrong number of words for 'press'; write: press HANDLER"}));
    // The two good lines are kept although others were refused. It is up to the caller to look at
    // the errors before it plays anything.
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].line, 3);
    EXPECT_EQ(script.lines[1].line, 7);
}

// --- running scripts ---

// A script written to a file of its own, played on the harness's test scenes.
class HarnessRun : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in the buffer it is given, so it needs a writable string, and
    // pattern holds the real folder name only after the call. A failed ASSERT here keeps the
    // test's body from running without a folder.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "harness-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Takes everything with it that a test put in the folder: scripts, save folders, a FIFO. Files
    // a test wants cleaned up belong below dir_.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // What one run gave back: the status is 0 when every line held and 1 when one did not, out
    // receives the dumps, and err receives the report of a failure.
    struct Result {
        int status;
        std::string out, err;
    };

    // Plays text as a script in this very process, with its output going to string streams and not
    // to the terminal. Several runs in one test share dir_, but each rewrites the script file, so
    // a test can play one script after another.
    Result run(const std::string& text, const std::function<void(platform::AppOptions&)>& adjust = {},
               const std::function<bool(engine::Engine&)>& atEnd = {}) {
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before runHeadless opens it; a named stream could still hold the text in
        // its buffer.
        std::ofstream(script()) << text;
        platform::AppOptions o;
        o.mode = platform::AppOptions::Mode::Headless;
        o.scenesDir = std::filesystem::path(MAPLE_SOURCE_DIR) / "tests/data/scenes";
        o.assetsDir = std::filesystem::path(MAPLE_SOURCE_DIR) / "tests/data/assets";
        o.script = script();
        // Comes after the defaults so that a test can override any of them, or add an option such
        // as saveDir. An empty function is skipped, as calling it would throw.
        if (adjust) adjust(o);
        std::ostringstream out, err;
        // The fixture's own end check is handed on as it is, empty for most runs. When it returns
        // false the run fails even though each line held.
        int status = platform::runHeadless(o, out, err, atEnd);
        return {status, out.str(), err.str()};
    }

    // Both the place run() writes to and the path that expected messages must quote. Keep the two
    // on this one method, or the comparisons of whole reports stop matching.
    std::string script() const { return (dir_ / "s.maple").string(); }
    // A fresh folder for each test, since mkdtemp picks an unused name, so tests running at the
    // same time do not touch each other's script or save.
    std::filesystem::path dir_;
};

struct FailingLine {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique and made of letters and digits.
    std::string name;
    std::string script;
    // Ends without a newline, which the test adds. It must contain an "@", and the first one is
    // the one replaced.
    std::string message;  // the whole report, with "@" for the script's path
};

void PrintTo(const FailingLine& c, std::ostream* os) { *os << c.name; }

// HarnessRun already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in testing::Test a second time.
class FailsAt : public HarnessRun, public testing::WithParamInterface<FailingLine> {};

TEST_P(FailsAt, TheFirstLineThatDoesNotHold) {
    Result r = run(GetParam().script);
    std::string message = GetParam().message;
    // The path is known only once SetUp has made the folder, long after the table was built, hence
    // the placeholder. A message without "@" would make find return npos and replace throw.
    message.replace(message.find('@'), 1, script());
    EXPECT_EQ(r.status, 1);
    // The full error output is compared, so a run that went on after the failure and reported a
    // second line would not pass.
    EXPECT_EQ(r.err, message + "\n");
}

// A script without a scene line plays in TitleScene, as ComponentNotInScene shows. Sounds and log
// lines belong to the last action: in SoundsOfOlderAction the chime of Ring no longer counts once
// Count has been pressed. Actions change what later lines meet: the first tap of "doubletap
// getkey" makes getkey vanish, so the second finds it hidden. PositionDiffers shows that being
// 0.02 off is already too much for a position.
INSTANTIATE_TEST_SUITE_P(Harness, FailsAt, testing::Values(
    // Taps that a finger could not make.
    FailingLine{"TapOnCoveredButton", "scene HarnessTest\ntap CoveredCount\n",
                "@:2: tap CoveredCount: expected the tap to reach 'CoveredCount' but it is covered by 'Cover' (Views/RoomHall/Cover)"},
    FailingLine{"TapOnHiddenObject", "scene HarnessTest\ntap HiddenReset\n",
                "@:2: tap HiddenReset: expected 'HiddenReset' on screen but it is hidden"},
    FailingLine{"TapInHiddenView", "scene HarnessTest\n# the attic is not on screen\ntap Mover\n",
                "@:3: tap Mover: expected 'Mover' on screen but its parent 'RoomAttic' is hidden"},
    FailingLine{"TapWithNothingBound", "scene HarnessTest\ntap Plaque\n",
                "@:2: tap Plaque: expected 'Plaque' to react to a tap but nothing there reacts to taps"},
    FailingLine{"TapOnObjectThatTakesNoTaps", "scene HarnessTest\npress ToggleLamp\ntap Lamp\n",
                "@:3: tap Lamp: expected the tap to reach 'Lamp' but it takes no taps itself: the tap lands on "
                "'RoomHall' (Views/RoomHall) behind it"},
    FailingLine{"TapOnUnknownObject", "scene HarnessTest\ntap Door\n",
                "@:2: tap Door: expected an object named 'Door' but scene HarnessTest has none"},
    FailingLine{"TapUnderFullScreenAd", "ads fill\npress PushAd\nwait 1\ntap StartButton\n",
                "@:4: tap StartButton: expected the tap to reach 'StartButton' but it is covered by 'AdOverlay' "
                "(AdFullScreenLayer/AdOverlay)"},
    FailingLine{"SecondTapOfDoubleTapFindsItGone", "scene HarnessTest\ndoubletap getkey\n",
                "@:2: doubletap getkey: expected 'getkey' on screen but it is hidden at the second tap"},
    // Presses that no button can take.
    FailingLine{"PressOfUnknownHandler", "scene HarnessTest\npress Pushnothing\n",
                "@:2: press Pushnothing: expected a handler named Pushnothing but no component type has one"},
    FailingLine{"PressOfHandlerOfUnknownType", "scene HarnessTest\npress Nobody.Count\n",
                "@:2: press Nobody.Count: expected a component type Nobody but no such type is registered"},
    FailingLine{"PressOfHandlerNoButtonHere", "scene HarnessTest\npress PushStart\n",
                "@:2: press PushStart: expected a button bound to PushStart but no button in scene HarnessTest is"},
    FailingLine{"PressOfAmbiguousName", "scene HarnessTest\npress Reset\n",
                "@:2: press Reset: expected one handler named Reset but buttons are bound to HarnessHall.Reset and "
                "HarnessMover.Reset; write press HarnessHall.Reset or press HarnessMover.Reset"},
    FailingLine{"PressOfHiddenButton", "scene HarnessTest\npress HarnessHall.Reset\n",
                "@:2: press HarnessHall.Reset: expected an on-screen button bound to HarnessHall.Reset that a tap can "
                "reach but 'HiddenReset' (Views/RoomHall/HiddenReset): it is hidden"},
    FailingLine{"PressOfCoveredButton", "online no\nwait 0.05\npress PushAd\n",
                "@:3: press PushAd: expected an on-screen button bound to PushAd that a tap can reach but 'AdButton' "
                "(TitleView/AdButton): it is covered by 'OfflinePanel' (TitleView/OfflinePanel)"},
    // Checks that do not hold.
    FailingLine{"KeyNotSet", "scene HarnessTest\nexpect key Gotkey\n",
                "@:2: expect key Gotkey: expected key Gotkey to be set but it is not"},
    FailingLine{"KeySet", "scene HarnessTest\nwait 0.1\nexpect nokey Gotstarted\n",
                "@:3: expect nokey Gotstarted: expected no key Gotstarted but it is set"},
    FailingLine{"ShownButHidden", "scene HarnessTest\nexpect shown Lamp\n",
                "@:2: expect shown Lamp: expected 'Lamp' on screen but it is hidden"},
    FailingLine{"HiddenButShown", "scene HarnessTest\nexpect hidden Plaque\n",
                "@:2: expect hidden Plaque: expected 'Plaque' hidden but it is on screen"},
    FailingLine{"SoundsMissing", "scene HarnessTest\npress Count\nexpect sounds chime\n",
                "@:3: expect sounds chime: expected sounds [chime] but nothing played"},
    FailingLine{"SilenceBroken", "scene HarnessTest\npress Ring\nexpect sounds\n",
                "@:3: expect sounds: expected silence but the last action played [chime]"},
    FailingLine{"SoundsOfOlderAction", "scene HarnessTest\npress Ring\npress Count\nexpect sounds chime\n",
                "@:4: expect sounds chime: expected sounds [chime] but nothing played"},
    FailingLine{"LogLineMissing", "scene HarnessTest\npress Count\nexpect log count 2\n",
                "@:3: expect log count 2: expected a log line 'count 2' but the last action logged: 'count 1'"},
    FailingLine{"LogLineThere", "scene HarnessTest\npress Count\nexpect nolog count 1\n",
                "@:3: expect nolog count 1: expected no log line 'count 1' but the last action logged it"},
    FailingLine{"FieldDiffers", "scene HarnessTest\npress Count\nexpect field HarnessHall.half 1\n",
                "@:3: expect field HarnessHall.half 1: expected HarnessHall.half to be 1 but it is 0.5"},
    FailingLine{"FieldUnknown", "scene HarnessTest\nexpect field HarnessHall.total 1\n",
                "@:2: expect field HarnessHall.total 1: expected a field HarnessHall.total but HarnessHall has no field of that name"},
    FailingLine{"FieldNotANumber", "scene HarnessTest\nexpect field HarnessHall.count 1.5\n",
                "@:2: expect field HarnessHall.count 1.5: expected a whole number for HarnessHall.count but the line gives '1.5'"},
    FailingLine{"FieldNotReadable", "scene HarnessTest\nexpect field HarnessHall.RoomHall 1\n",
                "@:2: expect field HarnessHall.RoomHall 1: expected a bool, int or float field but HarnessHall.RoomHall is none of these"},
    FailingLine{"ComponentNotInScene", "expect field HarnessHall.count 0\n",
                "@:1: expect field HarnessHall.count 0: expected a HarnessHall in scene TitleScene but there is none"},
    FailingLine{"ErrorLineAtNormalLevel", "scene HarnessTest\npress Count\nexpect errorlog count 1\n",
                "@:3: expect errorlog count 1: expected an error line 'count 1' but the last action logged it at normal level"},
    FailingLine{"ErrorLineMissing", "ads nofill\npress PushAd\nwait 1\nexpect errorlog ad failed\n",
                "@:4: expect errorlog ad failed: expected an error line 'ad failed' but the last action logged: "
                "'ad failed: No fill'"},
    FailingLine{"KeywordsWithoutARequest", "expect keywords game\n",
                "@:1: expect keywords game: expected an ad request with keywords [\"game\"] but the network has had none"},
    FailingLine{"KeywordsDiffer", "press PushAd\nexpect keywords game \"mobile games\"\n",
                "@:2: expect keywords game \"mobile games\": expected keywords [\"game\", \"mobile games\"] but the last "
                "request, for an interstitial, had []"},
    FailingLine{"CountDiffers", "scene HarnessTest\nexpect count Plaque 2\n",
                "@:2: expect count Plaque 2: expected 2 of 'Plaque' on screen but there is 1"},
    FailingLine{"CountOfHiddenObjects", "scene HarnessTest\nexpect count HiddenReset 1\n",
                "@:2: expect count HiddenReset 1: expected 1 of 'HiddenReset' on screen but there is none"},
    FailingLine{"BackWithoutAFullScreenAd", "scene HarnessTest\nback\n",
                "@:2: back: expected a full-screen ad to back out of but none is on screen"},
    FailingLine{"GiveOfAnItemWithoutASlot", "scene HarnessTest\ngive door\n",
                "@:2: give door: expected an object named 'door_item' but scene HarnessTest has none"},
    FailingLine{"PositionDiffers", "scene HarnessTest\nexpect position Mover 0 300.02\n",
                "@:2: expect position Mover 0 300.02: expected 'Mover' at (0, 300.02) but it is at (0, 300)"},
    FailingLine{"GotoNotAView", "scene HarnessTest\ngoto Plaque\n",
                "@:2: goto Plaque: expected a view named 'Plaque' but 'Plaque' (Views/RoomHall/Plaque) is not marked as a view"},
    FailingLine{"SceneThatCannotStart", "scene Nowhere\n",
                "@:1: scene Nowhere: expected scene Nowhere to start but it cannot: scenes/Nowhere:0: no scene named "
                "'Nowhere'; scene Nowhere has 1 problem(s) and cannot start"}),
    [](const testing::TestParamInfo<FailingLine>& info) { return info.param.name; });

// The dump command serves as a witness, because it writes to out whenever it is reached. An empty
// out therefore shows that the line was not played.
TEST_F(HarnessRun, StopsAtTheFirstFailureAndRunsNothingOfAMalformedScript) {
    Result failed = run("scene HarnessTest\ntap Door\ndump\n");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");

    // Here the dump stands before the bad line and still prints nothing: the whole script is read
    // first, and one error keeps all of it from starting. In the run above, the script was well
    // formed and only the lines after the failure were dropped.
    Result malformed = run("scene HarnessTest\ndump\ntapp Door\n");
    EXPECT_EQ(malformed.status, 1);
    EXPECT_EQ(malformed.out, "");
    EXPECT_EQ(malformed.err, script() + ":3: unknown command 'tapp'\n");
}

// The run gets no saveDir, so whatever temporary folder it makes for itself must be gone when it
// returns.
TEST_F(HarnessRun, CleanRunLeavesNoSaveFolderBehind) {
    std::filesystem::path tmp = dir_ / "tmp";
    std::filesystem::create_directory(tmp);
    // Copied into a string before the change, because setenv may invalidate the pointer getenv
    // gave. The null test is needed as a std::string cannot be built from a null pointer.
    std::string old = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    // temp_directory_path looks at TMPDIR first, so the run's temporary files land in this empty
    // folder, where leftovers can be seen. The fixture's own folder was made earlier and is not
    // affected.
    setenv("TMPDIR", tmp.c_str(), 1);
    Result r = run("scene HarnessTest\nwait 0.1\nexpect key Gotstarted\n");
    // The variable belongs to the whole process, so it is put back before the checks and later
    // tests see the old value. An empty old value counts as unset.
    old.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", old.c_str(), 1);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

TEST_F(HarnessRun, GivenSaveFolderCarriesProgressToTheNextRun) {
    // Both runs must name the same folder, which lies below dir_ and so is removed with it. The
    // second run() replaces the script but leaves this folder alone.
    auto inSaveDir = [&](platform::AppOptions& o) { o.saveDir = dir_ / "save"; };
    ASSERT_EQ(run("scene HarnessTest\npress Pushgetkey\n", inSaveDir).status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save" / "SaveFile.es3"));
    // Nothing in this script sets Gotkey, and the run starts with a new engine in the title scene,
    // so the key can only have come from the folder the first run left.
    Result again = run("expect shown ContinueButton\nexpect key Gotkey\n", inSaveDir);
    EXPECT_EQ(again.status, 0) << again.err;
}

// The script moves to the attic before it dumps, so the list must show the attic's objects and
// none of the hall's. Plaque stands in RoomHall and serves as the sign that a hidden view is left
// out.
TEST_F(HarnessRun, DumpShowsViewsKeysAndTheHeldItem) {
    Result r = run("scene HarnessTest\npress Pushgetkey\ntap key_item\ngoto RoomAttic\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("-- dump at " + script() + ":5: scene HarnessTest"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("view Views/RoomAttic\n  Mover\n  MoverReset\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Plaque"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("keys: Gotkey Gotstarted\n"), std::string::npos) << r.out;
    // The object tapped was key_item, yet the item is named key: the ending is not part of an
    // item's name, as with "give door", which looks for door_item.
    EXPECT_NE(r.out.find("held item: key\n"), std::string::npos) << r.out;
}

TEST_F(HarnessRun, EndCheckRunsAfterTheLastLineAndCanFailTheRun) {
    std::string sceneAtEnd;
    // Keeps what it saw in a local of the test, captured by reference, which works because run()
    // calls it before returning. HarnessTest as the scene name proves that PushStart had already
    // taken effect, since the run began in TitleScene.
    auto atEnd = [&](engine::Engine& e) {
        sceneAtEnd = e.scene()->name();
        // The one script line holds, so the status of 1 checked below can come from this answer
        // alone.
        return false;
    };
    EXPECT_EQ(run("press PushStart\n", {}, atEnd).status, 1);
    EXPECT_EQ(sceneAtEnd, "HarnessTest");
}

TEST_F(HarnessRun, UnreadableScriptIsReported) {
    struct Case {
        const char* name;
        std::filesystem::path script;
        const char* why;
    };
    std::filesystem::create_directory(dir_ / "scripts");
    ASSERT_EQ(mkfifo((dir_ / "fifo.maple").c_str(), 0600), 0);
    std::ofstream(dir_ / "huge.maple") << "wait 1\n";
    // Stretches the seven-byte file to 5 << 20 = 5,242,880 bytes without writing them; the limit
    // is 4,194,304. Its first line is a valid command, so the size is the reason for the refusal.
    std::filesystem::resize_file(dir_ / "huge.maple", 5 << 20);
    // A FIFO would hold the run for ever and a device would never end: each is refused at
    // once by what it is, and a file of megabytes by its size, before any of it is read.
    const Case cases[] = {
        {"missing", dir_ / "missing.maple", "No such file or directory"},
        {"a folder", dir_ / "scripts", "it is a folder, not a file"},
        {"a FIFO", dir_ / "fifo.maple", "it is a FIFO, not a file"},
        {"/dev/zero", "/dev/zero", "it is a character device, not a file"},
        {"/dev/urandom", "/dev/urandom", "it is a character device, not a file"},
        {"five megabytes", dir_ / "huge.maple", "it is 5242880 bytes, more than such a file can be (4194304)"},
    };
    // runHeadless is called directly, as run() would write a script of its own first. The streams
    // are made anew for each case, so a message cannot be mistaken for that of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AppOptions o;
        o.script = c.script;
        std::ostringstream out, err;
        EXPECT_EQ(platform::runHeadless(o, out, err), 1);
        EXPECT_NE(err.str().find("cannot read script " + c.script.string() + ": " + c.why), std::string::npos) << err.str();
    }
}

// The script is read through the game's data files, as the scenes are: a read that fails
// names the script.
TEST_F(HarnessRun, AScriptTheDiskFailsToReadIsReported) {
    // The file exists and holds a valid line, so the injected fault is what makes the run fail.
    std::ofstream(dir_ / "steps.maple") << "wait 1\n";
    // Must be in place before runHeadless is called and live until it returns, so it stands at the
    // level of the test and not in an inner block.
    testing_files::FaultyDataFilesScope faults;
    faults.files->failReadsOf("steps.maple");
    platform::AppOptions o;
    o.script = dir_ / "steps.maple";
    std::ostringstream out, err;
    EXPECT_EQ(platform::runHeadless(o, out, err), 1);
    EXPECT_EQ(err.str(), "maple-attic: cannot read script " + (dir_ / "steps.maple").string() + ": read: Input/output error\n");
}

// The bytes of the heap in use: the sanitizer's own count in a sanitized build (freed blocks
// it holds back are not in use), the C library's otherwise.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__) || MAPLE_HAS_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2 reports in size_t, so large heaps do not overflow the figures as they can with the
    // int fields of mallinfo.
    return mallinfo2().uordblks;
#endif
}

// A script is kept as its text and where each command lies in it: four megabytes of the
// shortest lines keep well under twice their size (kept as strings, fourteen times).
TEST(ScriptRead, AScriptOfShortLinesKeepsLittleMoreThanItsText) {
    std::string text;
    while (text.size() < 4'000'000) text += "wait 1\n";
    // One line is 7 bytes, so the loop stops at 571,429 lines or 4,000,003 bytes. Both numbers are
    // taken now because text is moved away below and its content can no longer be relied on.
    const std::size_t bytes = text.size(), lines = bytes / 7;
    std::vector<std::string> errors;
    // Read after the text is built and as the last step before parsing, so that building the text
    // does not count as memory the parser kept.
    const std::size_t before = heapInUse();
    auto script = parseScript(std::move(text), "s.maple", errors);
    // Measured while script is still alive and before the checks, whose own allocations would
    // otherwise blur the difference.
    const std::size_t kept = heapInUse() - before;
    EXPECT_TRUE(errors.empty());
    // Guards the two checks that index the last line. They show that the compact form still gives
    // the right number and words at the far end of the text.
    ASSERT_EQ(script.lines.size(), lines);
    EXPECT_EQ(script.lines[lines - 1].line, int(lines));
    EXPECT_EQ(script.lines[lines - 1].args, std::vector<std::string>{"1"});
    // The bound comes to 8,000,006 bytes, or 14 for each line of 7. Anything kept per line has to
    // fit in that, which a std::string or a vector for each command would not.
    EXPECT_LT(kept, 2 * bytes) << "bytes kept for a script of " << bytes << " bytes";
}

// A file that is not a script at all is not answered line by line.
TEST(ScriptRead, StopsAfterAHundredWrongLines) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "nonsense\n";
    std::vector<std::string> errors;
    parseScript(text, "s.maple", errors);
    // One hundred messages of their own and one closing remark. The ASSERT protects the two
    // lookups below, which would run past the end of a shorter list.
    ASSERT_EQ(errors.size(), 101u);
    EXPECT_EQ(errors[99], "s.maple:100: unknown command 'nonsense'");
    EXPECT_EQ(errors[100], "s.maple:101: more lines are wrong than the 100 above; mend those first");
}

}  // namespace harnesstest
