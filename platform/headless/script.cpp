#include "platform/headless/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "engine/simulated_ads.hpp"

namespace platform::harness {
namespace {

// A piece of a line with its place in it, so that the command can later be cut out of the raw line
// exactly as written. The text is a view into the script's text and is valid only while that text
// lives.
struct Word {
    std::string_view text;
    std::size_t pos;  // where it starts in its line
    std::size_t end;  // just past it (past its closing quote, if it has one)
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// More words than any command takes, and far more than a line of any script has; a longer
// run of words is refused, not kept: a line of millions would cost memory many times its size.
constexpr std::size_t kMostWords = 100;

// The line's words up to its comment (the command's own two words are always taken, so that
// "expect #x" is named as the check it misspells), and at most kMostWords + 1 of them.
std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size() && words.size() <= kMostWords) {
        while (i < line.size() && isBlank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i == start) break;
        if (words.size() >= 2 && line[start] == '#') break;
        words.push_back({line.substr(start, i - start), start, i});
    }
    return words;
}

// Keeps the words before the first one that starts a comment.
std::vector<Word> dropComment(std::vector<Word> words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i].text.front() == '#') {
            words.resize(i);
            break;
        }
    return words;
}

std::string tooManyWords() { return "more than " + std::to_string(kMostWords) + " words on one line"; }

// A word outside quotes ends at a blank; a quote inside it is most likely a typo.
std::string readPlainWord(std::string_view line, std::size_t& i, std::vector<Word>& words) {
    std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    std::string_view word = line.substr(start, i - start);
    if (word.find('"') != std::string_view::npos)
        return "a quote may only open or close a word, not stand inside '" + std::string(word) + "'";
    words.push_back({word, start, i});
    return "";
}

// A word in double quotes, blanks and '#' included, with a blank or the line's end after it.
std::string readQuotedWord(std::string_view line, std::size_t& i, std::vector<Word>& words) {
    // On entry i stands on the opening quote, so the search for the closing one begins just after
    // it. There is no escape: a quoted word cannot contain a double quote.
    std::size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos)
        return "the quote before '" + std::string(trim(line.substr(i + 1))) + "' is not closed";
    // For "red"car the character after the closing quote is no blank, so the word is refused, and
    // the message quotes it up to the next blank.
    if (close + 1 < line.size() && !isBlank(line[close + 1]))
        return "a quote may only open or close a word, not stand inside '" +
               std::string(line.substr(i, line.find_first_of(" \t\r", close) - i)) + "'";
    // The text leaves the quotes out while pos and end take them in, so ScriptLine::text shows
    // them as written. Two quotes with nothing between them give an empty word, which counts as an
    // argument.
    words.push_back({line.substr(i + 1, close - i - 1), i, close + 1});
    i = close + 1;
    return "";
}

// The words from `from` on, where double quotes may hold a word with blanks in it; a word
// that starts with '#' outside quotes starts a comment. "" or what is wrong.
std::string splitQuoted(std::string_view line, std::size_t from, std::vector<Word>& words) {
    for (std::size_t i = from;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size() || line[i] == '#') return "";
        if (words.size() == kMostWords) return tooManyWords();
        std::string error = line[i] == '"' ? readQuotedWord(line, i, words) : readPlainWord(line, i, words);
        if (!error.empty()) return error;
    }
}

// A check of the words after the command; returns what is wrong, or "" when they are fine.
using Validator = std::function<std::string(const std::vector<std::string>&)>;

// One row of the table that drives readLine. The argument limits are checked before validate is
// called, so a validator may index up to minArgs without a test of its own; a null validate
// accepts any words.
struct Grammar {
    std::string_view name;  // "tap", "expect shown"
    Command command;
    int minArgs;
    int maxArgs;            // -1: any number
    std::string_view usage;
    Validator validate;
    bool restOfLine = false;  // the one argument is the rest of the line, '#' included
    bool quotedWords = false;  // words may be put in double quotes
};

// An hour of game time is far more than any test needs, and keeps frame counts small.
constexpr double kLongestWait = 3600;

std::string validateWait(const std::vector<std::string>& a) {
    auto s = parseNumber(a[0]);
    // At 60 frames a second the upper limit comes to 216000 frames, which fits the int that the
    // runner's wait casts to.
    if (!s || *s < 0 || *s > kLongestWait) return "wait needs a number of seconds from 0 to 3600, not '" + a[0] + "'";
    return "";
}

std::string validatePosition(const std::vector<std::string>& a) {
    // The arguments are OBJECT X Y, so the numbers stand at 1 and 2.
    for (int i : {1, 2})
        if (!parseNumber(a[i])) return std::string(i == 1 ? "X" : "Y") + " must be a number, not '" + a[i] + "'";
    return "";
}

// "Handler" or "Type.Handler"
std::string validateHandler(const std::vector<std::string>& a) {
    auto dot = a[0].find('.');
    if (dot == std::string::npos) return "";
    // Refuses an empty half and a second dot: ".Open", "Door." and "A.B.C" all fail. Splitting at
    // the first dot is then unambiguous when the handler is looked up.
    if (dot == 0 || dot + 1 == a[0].size() || a[0].find('.', dot + 1) != std::string::npos)
        return "press needs Handler or Type.Handler, not '" + a[0] + "'";
    return "";
}

std::string validateField(const std::vector<std::string>& a) {
    auto dot = a[0].find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == a[0].size() || a[0].find('.', dot + 1) != std::string::npos)
        return "expect field needs COMPONENT.FIELD, not '" + a[0] + "'";
    return "";
}

// Far more objects than any scene holds, and well inside an int.
constexpr double kMostObjects = 1e6;

std::string validateCount(const std::vector<std::string>& a) {
    auto n = parseNumber(a[1]);
    // The floor comparison refuses fractions such as 2.5, but 1e3 passes as 1000. The runner's
    // cast to int is exact because of this line.
    if (!n || *n < 0 || *n > kMostObjects || *n != std::floor(*n)) return "expect count needs a whole number of objects, not '" + a[1] + "'";
    return "";
}

std::string validateOnline(const std::vector<std::string>& a) {
    return a[0] == "yes" || a[0] == "no" ? "" : "online takes yes or no, not '" + a[0] + "'";
}

std::string validateAds(const std::vector<std::string>& a) {
    // The runner dereferences the result of this same parse, so a mode let through here must be
    // one that parseAdMode knows.
    if (engine::parseAdMode(a[0])) return "";
    return "ads takes fill, nofill, loaderror, showerror or offline, not '" + a[0] + "'";
}

std::string validateLang(const std::vector<std::string>& a) {
    const std::string& code = a[0];
    bool letters = code.size() >= 2 && code.size() <= 8;
    // The flag starts as the length test and can only turn false, so one wrong character spoils
    // the code; "pt-BR" passes, "e1" does not.
    for (char c : code) letters = letters && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_');
    return letters ? "" : "lang needs a language code such as ja, en or fr, not '" + code + "'";
}

// Built on first use and kept for the life of the program, so the Grammar pointers handed out by
// findGrammar and Head stay valid. A new command needs a row here as well as a case in
// ScriptRunner::runLine. Checks are stored under their two-word name, which is how readHead looks
// them up.
const std::vector<Grammar>& grammar() {
    static const std::vector<Grammar> g = {
        {"scene", Command::Scene, 1, 1, "scene NAME", nullptr},
        {"tap", Command::Tap, 1, 1, "tap OBJECT", nullptr},
        {"press", Command::Press, 1, 1, "press HANDLER", validateHandler},
        {"doubletap", Command::DoubleTap, 1, 1, "doubletap OBJECT", nullptr},
        {"wait", Command::Wait, 1, 1, "wait SECONDS", validateWait},
        {"expect shown", Command::ExpectShown, 1, 1, "expect shown OBJECT", nullptr},
        {"expect hidden", Command::ExpectHidden, 1, 1, "expect hidden OBJECT", nullptr},
        {"expect key", Command::ExpectKey, 1, 1, "expect key KEY", nullptr},
        {"expect nokey", Command::ExpectNoKey, 1, 1, "expect nokey KEY", nullptr},
        {"expect sounds", Command::ExpectSounds, 0, -1, "expect sounds [CLIP ...]", nullptr},
        {"expect log", Command::ExpectLog, 1, 1, "expect log TEXT", nullptr, true},
        {"expect nolog", Command::ExpectNoLog, 1, 1, "expect nolog TEXT", nullptr, true},
        {"expect errorlog", Command::ExpectErrorLog, 1, 1, "expect errorlog TEXT", nullptr, true},
        {"expect field", Command::ExpectField, 2, 2, "expect field COMPONENT.FIELD VALUE", validateField},
        {"expect position", Command::ExpectPosition, 3, 3, "expect position OBJECT X Y", validatePosition},
        {"expect keywords", Command::ExpectKeywords, 0, -1, "expect keywords [WORD ...]", nullptr, false, true},
        {"expect count", Command::ExpectCount, 2, 2, "expect count NAME N", validateCount},
        {"goto", Command::Goto, 1, 1, "goto VIEW", nullptr},
        {"setkey", Command::SetKey, 1, 1, "setkey KEY", nullptr},
        {"restart", Command::Restart, 0, 0, "restart", nullptr},
        {"quit", Command::Quit, 0, 0, "quit", nullptr},
        {"lang", Command::Lang, 1, 1, "lang CODE", validateLang},
        {"online", Command::Online, 1, 1, "online yes|no", validateOnline},
        {"ads", Command::Ads, 1, 1, "ads MODE", validateAds},
        {"back", Command::Back, 0, 0, "back", nullptr},
        {"give", Command::Give, 1, 1, "give ITEM", nullptr},
        {"dump", Command::Dump, 0, 0, "dump", nullptr},
    };
    return g;
}

const Grammar* findGrammar(std::string_view name) {
    for (const Grammar& g : grammar())
        if (g.name == name) return &g;
    return nullptr;
}

// "shown, hidden, ... or count": the checks, in the grammar's order.
std::string checkNames() {
    std::vector<std::string_view> names;
    for (const Grammar& g : grammar())
        if (g.name.starts_with("expect ")) names.push_back(g.name.substr(7));
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += std::string(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    return out;
}

// The command's words and, for a known command, its grammar; or what is wrong.
struct Head {
    // Null means that the command was not recognised and error says why.
    const Grammar* grammar = nullptr;
    std::size_t nameWords = 0;
    std::string error;
};

// Needs at least one word, which parseScript ensures by skipping blank lines. It sees the words
// before comments are dropped, so "expect #x" is reported as an unknown check.
Head readHead(const std::vector<Word>& words) {
    if (words[0].text != "expect") {
        const Grammar* g = findGrammar(words[0].text);
        if (!g) return {nullptr, 0, "unknown command '" + std::string(words[0].text) + "'"};
        return {g, 1, ""};
    }
    // A lone "expect" gets the same message with the list of checks, not one about an unknown
    // command.
    std::string name = words.size() > 1 ? "expect " + std::string(words[1].text) : "expect";
    const Grammar* g = words.size() > 1 ? findGrammar(name) : nullptr;
    if (!g)
        return {nullptr, 0, "unknown check '" + name + "'; expect takes " + checkNames()};
    return {g, 2, ""};
}

// Reads one line that has at least one word; "" or the error without its location.
std::string readLine(std::string_view raw, std::vector<Word> words, ScriptLine& out) {
    Head head = readHead(words);
    if (!head.grammar) return head.error;
    const Grammar& g = *head.grammar;
    out.command = g.command;
    if (g.restOfLine) {
        std::string_view rest = trim(raw.substr(words[head.nameWords - 1].end));
        if (!rest.empty()) out.args.emplace_back(rest);
        out.text = std::string(trim(raw));
    } else if (words.size() > kMostWords) {
        return tooManyWords();
    } else {
        std::vector<Word> args;
        if (g.quotedWords) {
            std::string error = splitQuoted(raw, words[head.nameWords - 1].end, args);
            if (!error.empty()) return error;
        } else {
            words = dropComment(std::move(words));
            args.assign(words.begin() + static_cast<std::ptrdiff_t>(head.nameWords), words.end());
        }
        for (const Word& w : args) out.args.emplace_back(w.text);
        std::size_t end = args.empty() ? words[head.nameWords - 1].end : args.back().end;
        out.text = std::string(raw.substr(words[0].pos, end - words[0].pos));
    }
    int n = static_cast<int>(out.args.size());
    if (n < g.minArgs || (g.maxArgs >= 0 && n > g.maxArgs))
        return "wrong number of words for '" + std::string(g.name) + "'; write: " + std::string(g.usage);
    return g.validate ? g.validate(out.args) : "";
}

// Enough faults to mend before running again; a file that is not a script at all would
// otherwise give a message for each of its lines.
constexpr std::size_t kMostErrors = 100;

enum class LineRead { Blank, Command, Fault };

// One line of the text: blank or a comment, a command read into `out`, or a fault (`error`).
LineRead readOne(std::string_view raw, int number, ScriptLine& out, std::string& error) {
    std::vector<Word> words = splitWords(raw);
    if (words.empty() || words[0].text.front() == '#') return LineRead::Blank;
    out.line = number;
    error = readLine(raw, std::move(words), out);
    return error.empty() ? LineRead::Command : LineRead::Fault;
}

}  // namespace

// Lines split on '\n' ('\r' is blank), so files written on any system read alike. Each line
// is taken apart where it lies in the text, and only where it lies is kept.
struct ScriptReader {
    static Script read(std::string text, std::string file, std::vector<std::string>& errors) {
        Script script;
        script.file = std::move(file);
        auto kept = std::make_shared<const std::string>(std::move(text));
        std::string_view all = *kept;
        script.lines.text_ = kept;
        std::size_t errorsBefore = errors.size();
        int number = 0;
        for (std::size_t start = 0; start < all.size();) {
            std::size_t end = std::min(all.find('\n', start), all.size());
            std::string_view raw = all.substr(start, end - start);
            ++number;
            ScriptLine line;
            std::string error;
            LineRead read = readOne(raw, number, line, error);
            if (read == LineRead::Command) script.lines.at_.push_back({std::uint32_t(start), std::uint32_t(raw.size()), number});
            start = end + 1;
            if (read != LineRead::Fault) continue;
            if (errors.size() - errorsBefore == kMostErrors) {
                errors.push_back(script.file + ":" + std::to_string(number) + ": more lines are wrong than the " +
                                 std::to_string(kMostErrors) + " above; mend those first");
                break;
            }
            errors.push_back(script.file + ":" + std::to_string(number) + ": " + error);
        }
        script.lines.at_.shrink_to_fit();
        return script;
    }
};

ScriptLine ScriptLines::operator[](std::size_t i) const {
    const At& at = at_[i];
    ScriptLine line;
    std::string error;
    readOne(std::string_view(*text_).substr(at.offset, at.size), at.number, line, error);
    return line;
}

Script parseScript(std::string text, std::string file, std::vector<std::string>& errors) {
    return ScriptReader::read(std::move(text), std::move(file), errors);
}

std::optional<double> parseNumber(std::string_view word) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The end test refuses trailing characters such as "2s". from_chars also reads "inf" and
    // "nan", hence the isfinite test. It does not depend on the locale, so the decimal point is
    // the same everywhere; a leading '+' is not accepted.
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string location(const Script& script, const ScriptLine& line) { return script.file + ":" + std::to_string(line.line); }

}  // namespace platform::harness
