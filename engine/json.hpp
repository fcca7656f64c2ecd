#pragma once
// A small JSON reader for scene data, save files and the settings. It keeps the line of every
// value so that problems can name file and line, and it accepts // and /* */ comments.
//
// parseDocument() gives a read-only document whose strings lie in the file's own text and
// whose lists lie in a few large blocks: scene files hold thousands of objects read at every
// start, and every file is taken apart into the game's own structures and then dropped.
// readParts() reads the same texts with the same faults, part by part, building nothing: the
// save file's reader uses it, so that a save of millions of tiny values costs no tree.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

enum class Kind { Null, Bool, Number, String, Array, Object };

// "a number", "a list": a kind as messages name it.
const char* kindNameOf(Kind kind);

// ---- The read-only document ------------------------------------------------------------

// A run of values in a document's storage, read like a vector.
template <class T>
class Span {
public:
    Span() = default;
    Span(const T* data, std::uint32_t size) : data_(data), size_(size) {}
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }

private:
    const T* data_ = nullptr;
    std::uint32_t size_ = 0;
};

struct Member;

// A value of a Document; it lives as long as its document.
struct Node {
    using Kind = json::Kind;
    Kind kind = Kind::Null;
    bool boolean = false;
    int line = 0;
    double number = 0;
    std::string_view string;
    Span<Node> array;
    Span<Member> members;  // in file order

    const Node* find(std::string_view key) const;

    bool isNull() const { return kind == Kind::Null; }
    bool isBool() const { return kind == Kind::Bool; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }
    const char* kindName() const { return kindNameOf(kind); }
};

struct Member {
    std::string_view first;
    Node second;
};

class Document {
public:
    Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    const Node& root() const { return *root_; }

private:
    friend class DocumentBuilder;
    std::unique_ptr<std::string> text_;  // on the heap, so that moving the document keeps its strings in place
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t used_ = 0, room_ = 0;  // of the last block
    const Node* root_;
};

struct DocumentResult {
    Document document;
    bool ok = true;
    std::string error;
    int line = 0;
};

// Takes the text over: the document's strings are read in place in it.
DocumentResult parseDocument(std::string text);

// What a fault that spoils one value alone does: a number out of range or not a number
// (1e400, NaN), a string with a raw control character or a byte that is not UTF-8, a name
// given twice in one object. Scene files refuse the whole document; the save's reader is
// told of the value's fault, so that it can drop that entry and keep every other one.
enum class LocalFaults { FailTheDocument, TellTheReader };

// ---- Reading part by part -------------------------------------------------------------

// The parts of a document in the order they stand in its text, told to a reader that keeps
// only what it wants of them (the save file's), so that no tree of values is built: reading
// costs the text and what the reader keeps.
class PartReader {
public:
    virtual ~PartReader() = default;
    // An object or a list begins (line: where), or ends.
    virtual void begin(Kind kind, int line) = 0;
    virtual void end(Kind kind) = 0;
    // The name of the object member whose value comes next, on the line where that value
    // starts; `fault` says why the member is marked (its name is not UTF-8, or it was given
    // twice: "given twice (first on line 3); the first is kept"), else it is empty.
    virtual void name(std::string_view name, int line, std::string_view fault) = 0;
    // Any other value (its strings lie in the text); `fault` says why it could not be read
    // (the value is then null), else it is empty.
    virtual void scalar(const Node& v, std::string_view fault) = 0;
};

struct PartsResult {
    bool ok = true;
    std::string error;  // a fault that spoils the whole document, without the location
    int line = 0;
};

// Reads text part by part into `reader`, unescaping its strings in place. With a fault that
// spoils the whole document the reader has been told only a part of it.
PartsResult readParts(std::string& text, PartReader& reader, LocalFaults local);

// An [x, y] pair as scene and save files write positions and sizes: two numbers that a float
// holds. A larger one (1e39) is no place in the house, and would become infinite.
enum class PairFault { None, NotAPair, OutOfRange };
// x and y are set only when the pair is good; `badIndex`, if given, is set to the element out of range.
PairFault readPair(const Node& v, float& x, float& y, int* badIndex = nullptr);
// What readPair refused, after the key or field that holds the pair: "needs [x, y] ...".
std::string pairFaultText(PairFault fault);

// Serialisation for the save file (plain JSON, no comments).
// A string in double quotes. A run of bytes that is not UTF-8 (a stray byte in a scene
// file's name) is written as U+FFFD, so that what is written always reads back.
std::string quote(std::string_view s);
void appendQuoted(std::string& out, std::string_view s);
// A number that reads back as a float and as the same double: the shortest digits, always
// with a fraction or an exponent ("300.0", "12.3", "1e-05", "1.5e+20"); null if not finite.
void appendFloat(std::string& out, double d);
// A value as compact JSON, for members the save file carries without knowing them. Values
// come from parseDocument(), whose depth limit bounds the recursion here.
std::string write(const Node& v);

// Text from a file, fit for one log line: at most `max` bytes (cut at a character boundary,
// with "..." after), control characters and bytes that are not UTF-8 written as \xNN.
std::string excerpt(std::string_view s, std::size_t max = 40);

}  // namespace engine::json
