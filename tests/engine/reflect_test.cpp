// Reading bound values (numbers, colours, pairs, object names) and printing floats for the
// harness's field checks, against a context that records what the loader would be asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect.hpp"
#include "engine/scene.hpp"

using namespace engine;

namespace {

// Stands in for the loader: object lookups and errors are written down as text, and a lookup
// succeeds whatever the name, so tests judge the question asked and not the answer. Sprites, clips
// and handlers just get empty answers.
class RecordingContext : public BindContext {
public:
    SceneObject* object(std::string_view name, int line, std::string_view field) override {
        asked.push_back(std::string(name) + "@" + std::to_string(line) + " for " + std::string(field));
        return &found;
    }
    Sprite sprite(const json::Node&, std::string_view) override { return {}; }
    AudioClip clip(const json::Node&, std::string_view) override { return {}; }
    bool handler(const json::Node&, std::string_view, HandlerRef&) override { return false; }
    void error(int line, std::string message) override { errors.push_back(std::to_string(line) + ": " + message); }
    int componentLine() const override { return 42; }
    Scene& scene() override { return scene_; }

    std::vector<std::string> asked, errors;
    Scene scene_{nullptr, "S"};
    SceneObject found{&scene_, "Found"};
};

// Scene values are read from a document, as the loader reads them.
json::Document valueOf(const char* text) {
    auto r = json::parseDocument(text);
    // EXPECT and not ASSERT, which can only be used in functions returning void.
    EXPECT_TRUE(r.ok) << text << ": " << r.error;
    // A member of a local is not moved by itself on return. Callers that keep a node must keep
    // this document too.
    return std::move(r.document);
}

}  // namespace

TEST(FormatFloat, PrintsTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1f is stored here as a double slightly above 0.1, yet must print as 0.1: a value that is
    // exactly a float gets only the digits a float needs. One third as a double is not, so it gets
    // sixteen digits. Negative zero loses its sign.
    const Case cases[] = {
        {0.5, "0.5"}, {3, "3"}, {-2.25, "-2.25"}, {0.1f, "0.1"}, {0.1, "0.1"}, {-0.0, "0"}, {1.0 / 3, "0.3333333333333333"}, {1e20, "1e+20"},
    };
    for (const Case& c : cases) EXPECT_EQ(detail::formatFloat(c.value), c.text) << c.value;
}

TEST(ReadColor, AcceptsListsInZeroToOneAndHexStrings) {
    struct Case {
        const char* json;
        Color colour;
    };
    const Case cases[] = {
        {"[0.5, 0.25, 1]", {0.5f, 0.25f, 1, 1}},
        {"[0, 0, 0, 0]", {0, 0, 0, 0}},
        {"\"#ff8000\"", {1, 128 / 255.f, 0, 1}},
        {"\"#FF800040\"", {1, 128 / 255.f, 0, 64 / 255.f}},
    };
    for (const Case& c : cases) {
        RecordingContext ctx;
        // Nines lie outside the valid range, so a part left unwritten, such as the alpha of a
        // three-part list, would show.
        Color out{9, 9, 9, 9};
        EXPECT_TRUE(detail::readColor(valueOf(c.json).root(), out, ctx, "tint")) << c.json;
        EXPECT_EQ(out, c.colour) << c.json;
        EXPECT_TRUE(ctx.errors.empty()) << c.json;
    }
}

TEST(ReadColor, RejectsAnythingElseAndKeepsTheOldColour) {
    // Wrong counts, parts out of range or of the wrong kind, and malformed hex. The space and the
    // plus sign matter because strtol and its like accept them at the start of a number, so a pair
    // of digits read that way would pass.
    for (const char* bad : {"[1, 1]", "[1, 1, 1, 1, 1]", "[1.5, 0, 0]", "[-0.1, 0, 0]", "[\"1\", 0, 0]", "\"#ff80\"", "\"ff8000\"",
                            "\"#gg8000\"", "\"#ff 000\"", "\"#+f8000\"", "0.5", "null"}) {
        RecordingContext ctx;
        Color out{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_FALSE(detail::readColor(valueOf(bad).root(), out, ctx, "tint")) << bad;
        EXPECT_EQ(out, (Color{0.1f, 0.2f, 0.3f, 0.4f})) << bad;
        ASSERT_EQ(ctx.errors.size(), 1u) << bad;
        EXPECT_EQ(ctx.errors[0],
                  "1: field 'tint' needs a colour: [r, g, b] or [r, g, b, a] with parts from 0 to 1, or \"#rrggbb\" or \"#rrggbbaa\"");
    }
}

TEST(ReadVec2, NeedsExactlyTwoNumbers) {
    for (const char* bad : {"[1]", "[1, 2, 3]", "[1, \"2\"]", "{}"}) {
        RecordingContext ctx;
        Vec2 out{7, 7};
        EXPECT_FALSE(detail::readVec2(valueOf(bad).root(), out, ctx, "offset")) << bad;
        // [1, "2"] has a good first number, which must not be stored before the second is known to
        // be good.
        EXPECT_EQ(out, (Vec2{7, 7})) << bad;
        EXPECT_EQ(ctx.errors, (std::vector<std::string>{"1: field 'offset' needs [x, y]"})) << bad;
    }
    RecordingContext ctx;
    Vec2 out;
    EXPECT_TRUE(detail::readVec2(valueOf("[-3, 4.5]").root(), out, ctx, "offset"));
    EXPECT_EQ(out, (Vec2{-3, 4.5f}));
}

TEST(ReadNumber, NamesTheKindItGotInstead) {
    RecordingContext ctx;
    double d = 0;
    EXPECT_FALSE(detail::readNumber(nullptr, d, ctx, "speed")) << "left out: nothing to read, nothing wrong";
    json::Document flag = valueOf("true");
    // Both calls return false; only this one may leave an error.
    EXPECT_FALSE(detail::readNumber(&flag.root(), d, ctx, "speed"));
    EXPECT_EQ(ctx.errors, (std::vector<std::string>{"1: field 'speed' needs a number, not a boolean"}));
}

TEST(ReadObject, LeftOutMeansTheFieldsOwnNameAndNullMeansNone) {
    RecordingContext ctx;
    // Without a value the field name serves as the object name, and the line is the component's.
    EXPECT_EQ(detail::readObject(nullptr, "Room1", ctx), &ctx.found);
    json::Document named = valueOf("\"Room1/Door\"");
    EXPECT_EQ(detail::readObject(&named.root(), "door", ctx), &ctx.found);
    json::Document none = valueOf("null");
    EXPECT_EQ(detail::readObject(&none.root(), "door", ctx), nullptr);
    // Two entries for three calls: null is answered without a lookup.
    EXPECT_EQ(ctx.asked, (std::vector<std::string>{"Room1@42 for Room1", "Room1/Door@1 for door"}));
    EXPECT_TRUE(ctx.errors.empty());
}

TEST(ReadObject, RejectsValuesThatAreNoName) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"\"\"", "1: field 'door' needs an object name, not an empty string"},
        {"3", "1: field 'door' needs an object name, not a number"},
        {"[\"Door\"]", "1: field 'door' needs an object name, not a list"},
    };
    for (const Case& c : cases) {
        RecordingContext ctx;
        json::Document v = valueOf(c.json);
        // An explicit null also gives nullptr, so only the error tells the two apart.
        EXPECT_EQ(detail::readObject(&v.root(), "door", ctx), nullptr);
        EXPECT_EQ(ctx.errors, (std::vector<std::string>{c.error}));
        EXPECT_TRUE(ctx.asked.empty());
    }
}
