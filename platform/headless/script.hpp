#pragma once
// Harness scripts: one command per line, read and checked as a whole before anything runs,
// so that a typo on line 40 is reported before 39 lines of play.
//
// A line whose first word starts with '#' is a comment, and so is the rest of any line from
// a word that starts with '#', except in the text of `expect log`, `expect nolog` and
// `expect errorlog`, which is the whole rest of the line. The words of `expect keywords` may
// be put in double quotes, so that a keyword can hold blanks (or start with '#').
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::harness {

enum class Command {
    Scene,
    Tap,
    Press,
    DoubleTap,
    Wait,
    ExpectShown,
    ExpectHidden,
    ExpectKey,
    ExpectNoKey,
    ExpectSounds,
    ExpectLog,
    ExpectNoLog,
    ExpectErrorLog,
    ExpectField,
    ExpectPosition,
    ExpectKeywords,
    ExpectCount,
    Goto,
    SetKey,
    Restart,
    Quit,
    Lang,
    Online,
    Ads,
    Back,
    Give,
    Dump,
};

struct ScriptLine {
    int line = 0;                   // 1-based, in the file
    Command command = Command::Dump;
    std::string text;               // the command as written, comment and outer blanks left out
    std::vector<std::string> args;  // the words after the command (the log text is one argument)
};

// The command lines of a script, kept as where each lies in the script's text and read again
// when asked for: a line costs a few bytes beyond its text, whatever it holds (kept as
// strings, a file of short lines took twenty times its size).
class ScriptLines {
public:
    std::size_t size() const { return at_.size(); }
    bool empty() const { return at_.empty(); }
    ScriptLine operator[](std::size_t i) const;
    ScriptLine front() const { return (*this)[0]; }

private:
    friend struct ScriptReader;
    struct At {
        std::uint32_t offset;  // where the line starts in the text
        std::uint32_t size;
        int number;
    };
    std::shared_ptr<const std::string> text_;
    std::vector<At> at_;
};

struct Script {
    std::string file;  // as the user named it, for messages
    ScriptLines lines;
};

// Parses a whole script, keeping its text. Every malformed line adds one "FILE:LINE: ..."
// message to errors; the script is only to be run when there are none.
Script parseScript(std::string text, std::string file, std::vector<std::string>& errors);

// A number as scripts write it ("2", "-0.5", "1e3"); nothing else in the word.
std::optional<double> parseNumber(std::string_view word);

// "FILE:LINE"
std::string location(const Script& script, const ScriptLine& line);

}  // namespace platform::harness
