#pragma once
// A small JSON reader for scene data and save files. It keeps the line of every value so
// that problems in scene files can name file and line, and it accepts // and /* */ comments.
//
// Two forms of the same reading: parse() gives a tree of values that own their text (for the
// settings, and wherever values are kept after the text is gone), and parseDocument() gives a
// read-only document whose strings lie in the file's own text and whose lists lie in a few
// large blocks (for the scene files, thousands of objects read at every start, and the save
// file, both taken apart into the game's own structures and then dropped). Both accept the
// same texts and report the same faults on the same lines.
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

// What a value of either form, a tree's Value or a document's Node, tells of its kind.
template <class Self>
struct KindTests {
    bool isNull() const { return kindHere() == Kind::Null; }
    bool isBool() const { return kindHere() == Kind::Bool; }
    bool isNumber() const { return kindHere() == Kind::Number; }
    bool isString() const { return kindHere() == Kind::String; }
    bool isArray() const { return kindHere() == Kind::Array; }
    bool isObject() const { return kindHere() == Kind::Object; }
    const char* kindName() const { return kindNameOf(kindHere()); }

private:
    Kind kindHere() const { return static_cast<const Self&>(*this).kind; }
};

struct Value : KindTests<Value> {
    using Kind = json::Kind;
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Value> array;
    std::vector<std::pair<std::string, Value>> members;  // in file order
    int line = 0;

    // Declared here and defaulted below the class: `members` holds pairs of this very type,
    // which must be complete before the vector's members are instantiated.
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    const Value* find(std::string_view key) const;
};

inline Value::Value() = default;
inline Value::Value(const Value&) = default;
inline Value::Value(Value&&) noexcept = default;
inline Value& Value::operator=(const Value&) = default;
inline Value& Value::operator=(Value&&) noexcept = default;
inline Value::~Value() = default;

struct ParseResult {
    Value value;
    bool ok = true;
    std::string error;  // what went wrong, without the location
    int line = 0;       // where it went wrong
};

ParseResult parse(std::string_view text);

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

// A value of a Document, read as a Value is; it lives as long as its document.
struct Node : KindTests<Node> {
    using Kind = json::Kind;
    Kind kind = Kind::Null;
    bool boolean = false;
    int line = 0;
    // Read with LocalFaults::MarkTheValue: nonzero when this value could not be read (it is
    // then null) or its name was given twice in its object; Document::faultOf says why.
    std::uint32_t fault = 0;
    double number = 0;
    std::string_view string;
    Span<Node> array;
    Span<Member> members;  // in file order

    const Node* find(std::string_view key) const;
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
    // Why a value is marked (empty if it is not): "number '1e400' is out of range".
    std::string_view faultOf(const Node& v) const;

private:
    friend class DocumentBuilder;
    std::vector<std::string> faults_;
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

// What a fault that spoils one value alone does: a number out of range or not a number
// (1e400, NaN), a string with a raw control character or a byte that is not UTF-8, a name
// given twice in one object. Scene files refuse the whole document; a save marks the value
// (see Node::fault), so that its reader can drop that entry and keep every other one.
enum class LocalFaults { FailTheDocument, MarkTheValue };

// Takes the text over: the document's strings are read in place in it.
DocumentResult parseDocument(std::string text, LocalFaults local = LocalFaults::FailTheDocument);

// Serialisation for the save file (plain JSON, no comments).
// A string in double quotes. Bytes that are not UTF-8 (a stray byte in a scene file's name)
// are each written as U+FFFD, so that what is written always reads back.
std::string quote(std::string_view s);
void appendQuoted(std::string& out, std::string_view s);
// A number that reads back as a float and as the same double: the shortest digits, always
// with a fraction or an exponent ("300.0", "12.3", "1e-05", "1.5e+20"); null if not finite.
void appendFloat(std::string& out, double d);
// A value as compact JSON, for members the save file carries without knowing them.
std::string write(const Value& v);

// Values of a document come from parseDocument(), which bounds their depth as parse() does.
std::string write(const Node& v);

// Text from a file, fit for one log line: at most `max` bytes (cut at a character boundary,
// with "..." after), control characters and bytes that are not UTF-8 written as \xNN.
std::string excerpt(std::string_view s, std::size_t max = 40);

}  // namespace engine::json
