#pragma once
// Finds the string literals in C++ source that the game uses as progress keys, so that a
// test can hold each against the list the game knows.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gametest {

struct KeyLiteral {
    int line;
    std::string text;
};

// A literal counts as a key when it looks like one (it begins "Got", in any case, and is one
// word) or stands where a key goes: the first argument of has, setKey, keyExists or load, or
// the value of a table's .key, .gate or .restartBarredBy. Comments are skipped.
std::vector<KeyLiteral> keyLiterals(std::string_view source);

// "FILE:LINE: ..." for every key literal in the .cpp, .hpp and .def files under dir/game that
// the game does not know, FILE relative to dir.
std::vector<std::string> unknownKeyLiterals(const std::filesystem::path& dir);

}  // namespace gametest
