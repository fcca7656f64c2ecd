/*
 * Scans C++ text for string literals that serve as progress keys and reports those that
 * game::isProgressKey turns down. unknownKeyLiterals walks the source files and hands each text to
 * keyLiterals, which has scan split it into a copy without comments and a list of literals. The
 * copy keeps every character at its old offset, so a literal's start also finds the code before
 * it, and the two regex checks work from the literal's text and that code. The reading helpers
 * take the position and line count by reference and move both past what they read.
 */
#include "tests/game/core/key_literals.hpp"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/core/progress_keys.hpp"

namespace gametest {
namespace {

struct Literal {
    // An offset into Scanned::code. For a raw string it is the quote after the R.
    std::size_t start;  // the opening quote
    int line;
    std::string text;  // as written between the quotes
};

// The source with comments blanked out (lines kept), and its string literals.
struct Scanned {
    std::string code;
    std::vector<Literal> literals;
};

// Moves past a quoted run starting at i (a string or character literal), returning its text.
std::string quoted(std::string_view s, std::size_t& i, int& line) {
    char quote = s[i++];
    std::string text;
    while (i < s.size() && s[i] != quote) {
        // A backslash is copied together with the character after it, so an escaped quote does not
        // end the literal.
        if (s[i] == '\\' && i + 1 < s.size()) text += s[i++];
        if (s[i] == '\n') ++line;
        text += s[i++];
    }
    // Steps over the closing quote. An unclosed literal leaves i past the end, which ends scan's
    // loop.
    ++i;
    return text;
}

// R"delim( ... )delim", with i on the R.
std::string raw(std::string_view s, std::size_t& i, int& line) {
    std::size_t open = s.find('(', i + 2);
    // The delimiter between the quote and the bracket is part of the ending: R"x(a)x" ends at )x"
    // and not at the first quote.
    std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
    std::size_t end = s.find(close, open);
    if (end == std::string_view::npos) end = s.size();
    std::string text(s.substr(open + 1, end - open - 1));
    line += static_cast<int>(std::ranges::count(text, '\n'));
    i = std::min(s.size(), end + close.size());
    return text;
}

Scanned scan(std::string_view s) {
    Scanned out{std::string(s), {}};
    int line = 1;
    std::size_t i = 0;
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (out.code[k] != '\n') out.code[k] = ' ';
    };
    while (i < s.size()) {
        std::size_t at = i;
        if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.find('\n', i), s.size());
            blank(at, i);
        } else if (s.compare(i, 2, "/*") == 0) {
            std::size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
            line += static_cast<int>(std::count(s.begin() + at, s.begin() + i, '\n'));
            blank(at, i);
        } else if (s.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
            int first = line;
            std::string text = raw(s, i, line);
            out.literals.push_back({at + 1, first, text});
        } else if (s[i] == '"') {
            int first = line;
            std::string text = quoted(s, i, line);
            out.literals.push_back({at, first, text});
        } else if (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])))) {
            quoted(s, i, line);  // a character literal; a digit separator (1'000) is not one
        } else {
            if (s[i] == '\n') ++line;
            ++i;
        }
    }
    return out;
}

bool looksLikeKey(const std::string& text) {
    static const std::regex key("[Gg][Oo][Tt][A-Za-z0-9_]*");
    return std::regex_match(text, key);
}

// The code just before a literal places it as a key.
bool inKeyPlace(const std::string& before) {
    // The name must not follow another identifier character, so hash( is not taken for has(. The $
    // ties the match to the literal, which admits the first argument only.
    static const std::regex call(R"((^|[^A-Za-z0-9_])(has|setKey|keyExists|load)\s*\(\s*$)");
    // Earlier entries of a braced list may stand in between, so "Fried" counts in .gate =
    // {"Gotcabilock", "Fried"}.
    static const std::regex field(
        R"(\.(key|gate|restartBarredBy)\s*=\s*(\{\s*("([^"\\]|\\.)*"\s*,\s*)*)?$)");
    return std::regex_search(before, call) || std::regex_search(before, field);
}

}  // namespace

std::vector<KeyLiteral> keyLiterals(std::string_view source) {
    Scanned s = scan(source);
    std::vector<KeyLiteral> out;
    for (const Literal& l : s.literals) {
        // Only the 200 characters before the literal are searched, so the call or field name must
        // lie within them.
        std::size_t from = l.start > 200 ? l.start - 200 : 0;
        if (looksLikeKey(l.text) || inKeyPlace(s.code.substr(from, l.start - from))) out.push_back({l.line, l.text});
    }
    return out;
}

std::vector<std::string> unknownKeyLiterals(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "game")) {
        std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".def")) files.push_back(e.path());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::ranges::sort(files);
    std::vector<std::string> out;
    for (const auto& path : files) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        for (const KeyLiteral& k : keyLiterals(text.str()))
            if (!game::isProgressKey(k.text))
                out.push_back(std::filesystem::relative(path, dir).string() + ":" + std::to_string(k.line) + ": \"" +
                              k.text + "\" is not a progress key the game knows (game/core/progress_keys.hpp)");
    }
    return out;
}

}  // namespace gametest
