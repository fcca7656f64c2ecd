// The JSON reader: values and their lines, comments, escapes, and a message with the right
// line for every way a hand-edited scene file or a damaged save file goes wrong.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/json.hpp"

using engine::json::Document;
using engine::json::Node;
using engine::json::parseDocument;
using engine::json::quote;
using engine::json::excerpt;
using engine::json::write;

namespace {

// A document's values copied out, so that a reading can be looked at after its document is gone.
struct Value {
    using Kind = engine::json::Kind;
    // Null is the state of a Value nothing was copied into, and the error tests rely on it to tell
    // a refused text from one that was partly read.
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Value> array;
    std::vector<std::pair<std::string, Value>> members;
    // Lines count from 1, so 0 means that no node was copied in.
    int line = 0;

    // Defaulted below the class: `members` holds pairs of this very type, which must be
    // complete before the vector's members are instantiated.
    Value();
    Value(const Value&);
    // noexcept matters here: a growing std::vector<Value> moves its elements only if that cannot
    // throw, and would otherwise copy whole subtrees.
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // Walks the members in file order and gives null when no key matches, which is also the answer
    // for a value that is not an object, as its list is empty. The pointer leads into this Value
    // and lasts no longer than it does.
    const Value* find(std::string_view key) const {
        for (auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
    bool isNull() const { return kind == Kind::Null; }
    bool isBool() const { return kind == Kind::Bool; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }
};

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// What the reader made of a text.
struct Read {
    bool ok = false;
    std::string error;
    // The line of the fault when the reading failed; the line of a value that was read is in the
    // Value itself.
    int line = 0;
    Value value;
};

// Copies depth first and takes the fields whatever the kind, so a field that does not belong to
// the kind holds what the node had there. The recursion goes as deep as the text nests, which the
// reader limits to 256 levels.
Value treeOf(const Node& n) {
    Value v;
    v.kind = n.kind;
    v.line = n.line;
    v.boolean = n.boolean;
    v.number = n.number;
    v.string = std::string(n.string);
    for (const Node& e : n.array) v.array.push_back(treeOf(e));
    for (const auto& [key, value] : n.members) v.members.emplace_back(std::string(key), treeOf(value));
    return v;
}

// The document dies with r when this returns, so the tree is copied out in the return itself. That
// happens after a failed reading too: root() is then expected to be a null node, and
// NamesTheFaultAndItsLine checks it.
Read byDocument(const std::string& text) {
    auto r = parseDocument(text);
    return {r.ok, r.error, r.line, treeOf(r.document.root())};
}

// A way of reading under test. The name goes into the test names and failure messages, so it has
// to tell one reader from another.
struct Reader {
    const char* name;
    Read (*read)(const std::string&);
};
// A row added here runs through the bad texts and the tests that loop over this table. The tests
// that call byDocument or parseDocument themselves do not pick it up.
const Reader kReaders[] = {{"document", byDocument}};

// A text the reader must refuse, with the exact message and line. `what` becomes part of the
// test's name, so two rows must still differ once their spaces and punctuation are turned into
// underscores.
struct BadText {
    const char* what;
    std::string text;
    int line;
    std::string error;
};

// The messages are compared whole, so rewording one in the reader means changing its row here.
const BadText kBadTexts[] = {
    {"unterminated string", "{\n  \"a\": \"abc\n}", 2, "unterminated string"},
    {"string cut by end of file", "[\"abc", 1, "unterminated string"},
    {"trailing comma in list", "[1,\n 2,\n]", 2, "trailing comma before ']'"},
    {"trailing comma in object", "{\"a\": 1,\n}", 1, "trailing comma before '}'"},
    {"bad escape", "\"a\\qb\"", 1, "bad escape '\\q' in string"},
    {"short unicode escape", "\"\\u12\"", 1, "bad escape '\\u12': \\u needs four hex digits"},
    {"lone high surrogate", "\"\\uD83Dx\"", 1, "lone surrogate \\uD83D in string"},
    {"high surrogate before a plain escape", "\"\\uD83D\\u0041\"", 1, "lone surrogate \\uD83D in string"},
    {"lone low surrogate", "\"\\uDE00\"", 1, "lone surrogate \\uDE00 in string"},
    {"duplicate key", "{\n  \"a\": 1,\n  \"a\": 2\n}", 3, "duplicate key 'a' (first on line 2)"},
    {"missing comma in list", "[1\n 2]", 2, "expected ',' or ']' after an array element, found '2'"},
    {"missing comma in object", "{\"a\": 1\n \"b\": 2}", 2, "expected ',' or '}' after the value of 'a', found '\"'"},
    {"missing colon", "{\"a\" 1}", 1, "expected ':' after key 'a', found '1'"},
    {"unquoted key", "{name: 1}", 1, "expected a key in double quotes, found 'name'"},
    {"capitalised literal", "[True]", 1, "expected a value, found 'True'"},
    {"literal run into a word", "[nullish]", 1, "expected a value, found 'nullish'"},
    {"leading zero", "[01]", 1, "bad number '01'"},
    {"bare decimal point", "[1.]", 1, "bad number '1.'"},
    {"exponent without digits", "[2e+]", 1, "bad number '2e+'"},
    {"plus sign", "[+1]", 1, "expected a value, found '+1'"},
    {"number too large", "[1e999]", 1, "number '1e999' is out of range"},
    {"unterminated comment", "{}\n/* note\n\n", 2, "unterminated /* comment"},
    {"only comments", "// nothing here\n/* at all */\n", 3, "the document is empty"},
    {"second document", "{}\n{}", 2, "unexpected '{' after the end of the document"},
    {"raw tab in string", "\"a\tb\"", 1, "control character U+0009 in string; write it as an escape"},
    {"invalid UTF-8", "\"\xC3\x28\"", 1, "invalid UTF-8 in string"},
    {"UTF-8 surrogate", "\"\xED\xA0\x80\"", 1, "invalid UTF-8 in string"},
    {"overlong UTF-8", "\"\xE0\x80\xAF\"", 1, "invalid UTF-8 in string"},
    {"list cut by end of file", "[1,", 1, "expected a value, found end of file"},
    {"nested too deep", std::string(300, '['), 1, "nested deeper than 256 levels"},
    // What a message quotes from the file is short, however long the text there.
    {"long number", "[" + std::string(100000, '9') + "]", 1, "number '" + std::string(40, '9') + "...' is out of range"},
    {"long bad number", "[1" + std::string(100000, 'x') + "]", 1, "bad number '1" + std::string(39, 'x') + "...'"},
    {"long word", "[" + std::string(100000, 'w') + "]", 1, "expected a value, found '" + std::string(40, 'w') + "...'"},
    {"long key repeated", "{\"" + std::string(100000, 'k') + "\":1,\"" + std::string(100000, 'k') + "\":2}", 1,
     "duplicate key '" + std::string(40, 'k') + "...' (first on line 1)"},
    {"duplicate key in a large object", "{" + [] {
         std::string members;
         for (int i = 0; i < 100; ++i) members += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",\n";
         return members;
     }() + "\"k3\": 0}", 101, "duplicate key 'k3' (first on line 4)"},
    {"control characters in a key", "{\"a\\u001b[2Jb\" 1}", 1, "expected ':' after key 'a\\x1B[2Jb', found '1'"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadText's namespace.
// Without it a failure would show the raw bytes of the struct instead of the name of the case.
void PrintTo(const BadText& b, std::ostream* os) { *os << b.what; }

// The parameter is a pair because the suite below crosses the texts with the readers.
class JsonErrorTest : public ::testing::TestWithParam<std::tuple<BadText, Reader>> {};

}  // namespace

TEST_P(JsonErrorTest, NamesTheFaultAndItsLine) {
    const auto& [c, reader] = GetParam();
    // The text goes in as a std::string, so the reader gets its length along with its bytes.
    Read r = reader.read(c.text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.line, c.line);
    EXPECT_TRUE(r.value.isNull()) << "a failed parse gives no half-read value";
}

INSTANTIATE_TEST_SUITE_P(BadTexts, JsonErrorTest, ::testing::Combine(::testing::ValuesIn(kBadTexts), ::testing::ValuesIn(kReaders)),
                         [](const auto& info) {
                             std::string name = std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).what;
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name and refuses duplicates: "trailing comma in list"
                             // becomes document_trailing_comma_in_list. The cast keeps a negative
                             // char out of isalnum, where it would be undefined.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(JsonParse, KeepsTheLineOfEveryValueAcrossComments) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        Read r = reader.read(
            "// a scene\n"
            "{\n"
            "  /* several\n"
            "     lines */ \"name\": \"Room1\",\n"
            "  \"pos\": [0,\n"
            "          -12.5e1],\n"
            "  \"active\": false, // hidden at first\n"
            "  \"sprite\": null\n"
            "}\n");
        ASSERT_TRUE(r.ok) << r.error;
        const Value& v = r.value;
        ASSERT_TRUE(v.isObject());
        EXPECT_EQ(v.line, 2);
        // Fatal, because the checks below index members 0 and 3.
        ASSERT_EQ(v.members.size(), 4u);
        EXPECT_EQ(v.members[0].first, "name") << "members stay in file order";
        EXPECT_EQ(v.members[3].first, "sprite");

        const Value* pos = v.find("pos");
        ASSERT_TRUE(pos && pos->isArray());
        // A list has the line of its opening bracket, while its second element, after the line
        // break, has its own.
        EXPECT_EQ(pos->line, 5);
        EXPECT_EQ(pos->array[1].line, 6);
        // -12.5e1 is -125, which a double holds exactly, so plain equality will do.
        EXPECT_EQ(pos->array[1].number, -125);
        EXPECT_EQ(v.find("name")->line, 4);
        EXPECT_EQ(v.find("name")->string, "Room1");
        EXPECT_TRUE(v.find("active")->isBool());
        EXPECT_FALSE(v.find("active")->boolean);
        EXPECT_TRUE(v.find("sprite")->isNull());
        EXPECT_EQ(v.find("missing"), nullptr);
    }
}

TEST(JsonParse, ReadsEscapesIntoUtf8) {
    struct Case {
        const char* text;
        std::string value;
    };
    // The surrogate pair works out as 0x10000 + (0x3C << 10) + 0x341 = 0x1F341, which is F0 9F 8D
    // 81 in UTF-8. The last case starts with a byte order mark, which must be skipped and not
    // become part of the value.
    const Case cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("caf\u00e9")", "caf\xC3\xA9"},
        {R"("\u20AC")", "\xE2\x82\xAC"},
        {R"("\uD83C\uDF41")", "\xF0\x9F\x8D\x81"},  // maple leaf, from a surrogate pair
        {R"("\u0000")", std::string(1, '\0')},
        {"\"\xE5\xB1\x8B\xE6\xA0\xB9\xE8\xA3\x8F\"", "\xE5\xB1\x8B\xE6\xA0\xB9\xE8\xA3\x8F"},  // raw UTF-8 passes
        {"\xEF\xBB\xBF\"bom\"", "bom"},
    };
    for (const Reader& reader : kReaders) {
        for (const Case& c : cases) {
            Read r = reader.read(c.text);
            ASSERT_TRUE(r.ok) << reader.name << ": " << c.text << ": " << r.error;
            EXPECT_EQ(r.value.string, c.value) << reader.name << ": " << c.text;
        }
    }
}

// The document writes what an escape stands for over the escape itself: whatever follows in
// the file must still read as it stands there.
TEST(JsonParse, EscapedStringsLeaveTheTextAfterThemIntact) {
    // Escapes stand in keys, in values and in list items, with plain strings, a number and raw
    // UTF-8 right behind them, so that a write running past its escape would spoil something
    // checked here.
    const std::string text =
        "{\"a\\nb\": \"x\\u00e9y\\\"\",\n"
        " \"c\": [\"\\uD83C\\uDF41!\", \"plain\", \"\\t\\\\\", 12, \"\xE5\xB1\x8B\"],\n"
        " \"d\": {\"\\u0041\": \"\\/\"}}";
    Read document = byDocument(text);
    ASSERT_TRUE(document.ok) << document.error;
    EXPECT_EQ(document.value.members[0].first, "a\nb");
    EXPECT_EQ(document.value.members[0].second.string, "x\xC3\xA9y\"");
    // Twelve characters of escape shrink to four bytes, and the '!' must follow them directly.
    EXPECT_EQ(document.value.find("c")->array[0].string, "\xF0\x9F\x8D\x81!");
    EXPECT_EQ(document.value.find("c")->array[2].string, "\t\\");
    EXPECT_EQ(document.value.find("d")->find("A")->string, "/");
}

// Lists far larger than the document's first block, a document moved after reading, and
// many documents alive at once, as a scene keeps them while it is built.
TEST(JsonDocument, KeepsEveryValueWhereverItLiesAndWhereverTheDocumentGoes) {
    std::string text = "[";
    // The separator comes before each item but the first, so item i stands on line i + 1, which
    // the line check below counts on.
    for (int i = 0; i < 5000; ++i) text += (i ? ",\n" : "") + std::string("{\"name\": \"Item") + std::to_string(i) + "\", \"at\": [" + std::to_string(i) + ", 1]}";
    text += "]";
    std::vector<Document> kept;
    for (int copy = 0; copy < 3; ++copy) {
        auto r = parseDocument(text);
        ASSERT_TRUE(r.ok) << r.error;
        kept.push_back(std::move(r.document));  // the vector moves them again as it grows
    }
    // Checked only after the last parse and move, so that a document disturbed by a later one
    // would show.
    for (const Document& doc : kept) {
        const Node& list = doc.root();
        ASSERT_EQ(list.array.size(), 5000u);
        for (int i : {0, 1, 2499, 4999}) {
            const Node& item = list.array[std::size_t(i)];
            EXPECT_EQ(item.find("name")->string, "Item" + std::to_string(i));
            EXPECT_EQ(item.find("at")->array[0].number, i);
            EXPECT_EQ(item.line, i + 1);
        }
    }
}

TEST(JsonParse, ReadsNumbersAndEmptyContainers) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        Read r = reader.read("[0, -0.5, 3, 1e3, 2E-2, [], {}, true]");
        ASSERT_TRUE(r.ok) << r.error;
        const auto& a = r.value.array;
        ASSERT_EQ(a.size(), 8u);
        EXPECT_EQ(a[0].number, 0);
        EXPECT_EQ(a[1].number, -0.5);
        EXPECT_EQ(a[2].number, 3);
        EXPECT_EQ(a[3].number, 1000);
        // 0.02 has no exact double, so this one allows a few units in the last place; the other
        // numbers are exact.
        EXPECT_DOUBLE_EQ(a[4].number, 0.02);
        EXPECT_TRUE(a[5].isArray() && a[5].array.empty());
        EXPECT_TRUE(a[6].isObject() && a[6].members.empty());
        EXPECT_TRUE(a[7].boolean);
    }
}

TEST(JsonQuote, EscapesWhatJsonNeedsAndLeavesUtf8Alone) {
    struct Case {
        std::string in, out;
    };
    // Two choices go beyond what JSON demands or allows: DEL is escaped although it may stand raw,
    // and '/' stays bare although "\/" would be legal. Hex digits come out in capitals.
    const Case cases[] = {
        {"Room1", "\"Room1\""},
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001F\u007F")"},
        {"\xE5\xB1\x8B\xE6\xA0\xB9 \xF0\x9F\x8D\x81", "\"\xE5\xB1\x8B\xE6\xA0\xB9 \xF0\x9F\x8D\x81\""},
        {"a/b", "\"a/b\""},
    };
    for (const Case& c : cases) EXPECT_EQ(quote(c.in), c.out);
}

TEST(JsonQuote, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int c = 0; c < 0x80; ++c) all += static_cast<char>(c);
    // Bytes above 0x7F can be tried only inside well-formed characters, here one of two bytes and
    // one of four, since the reader refuses invalid UTF-8.
    all += "\xC3\xA9\xF0\x9F\x8D\x81";
    for (const Reader& reader : kReaders) {
        Read r = reader.read(quote(all));
        ASSERT_TRUE(r.ok) << reader.name << ": " << r.error;
        EXPECT_EQ(r.value.string, all) << reader.name;
    }
}

TEST(JsonWrite, GivesCompactJsonThatReadsBackTheSame) {
    const std::string text = "{\"a\":[1,-2.5,1e+300,true,false,null],\"b\":{\"c\":\"x\\\"y\\u0001\\u00e9\"},\"d\":[],\"e\":{}}";
    auto r = parseDocument(text);
    ASSERT_TRUE(r.ok) << r.error;
    const std::string written = write(r.document.root());
    EXPECT_EQ(written, "{\"a\":[1,-2.5,1e+300,true,false,null],\"b\":{\"c\":\"x\\\"y\\u0001\xC3\xA9\"},\"d\":[],\"e\":{}}");
    auto again = parseDocument(written);
    ASSERT_TRUE(again.ok) << again.error;
    // Writing what was written must change nothing, so a file does not drift as it is read and
    // saved again.
    EXPECT_EQ(write(again.document.root()), written);
}

TEST(JsonExcerpt, CutsAtACharacterAndEscapesControls) {
    struct Case {
        std::string in, out;
    };
    // The limit is 40 bytes. After 39 letters a three-byte character would end at 42, so the cut
    // falls at 39; after 37 it ends at exactly 40 and stays, and the "b" behind it brings the
    // dots. That "b" is a literal of its own because \x82b would be read as one longer hex escape.
    const Case cases[] = {
        {"short", "short"},
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(41, 'a'), std::string(40, 'a') + "..."},
        // A three-byte character that would straddle the cut is left out whole.
        {std::string(39, 'a') + "\xE3\x81\x82", std::string(39, 'a') + "..."},
        {std::string(37, 'a') + "\xE3\x81\x82" + "b", std::string(37, 'a') + "\xE3\x81\x82..."},
        {"a\nb\x1B[0m\x7F", "a\\x0Ab\\x1B[0m\\x7F"},
    };
    for (const Case& c : cases) EXPECT_EQ(excerpt(c.in), c.out) << c.in;
}
