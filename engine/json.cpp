#include "engine/json.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine::json {

namespace {

// Deep enough for any scene or save file we write; shallow enough that a hostile or
// corrupted file cannot run the parser off the end of the stack.
constexpr int kMaxDepth = 256;

struct Failure {
    std::string message;
    int line;
};

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '+' || c == '-'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `out` takes bytes by put(), as the string readers below do.
template <class Out>
void appendUtf8(Out& out, std::uint32_t cp) {
    auto put = [&](std::uint32_t byte) { out.put(static_cast<char>(byte)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence starting at s[0], or 0 if it is not one
// (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF, cut short).
std::size_t utf8SequenceLength(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(0);
    std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (len == 0 || b > 0xF4 || b == 0xC0 || b == 0xC1 || s.size() < len) return 0;
    for (std::size_t i = 1; i < len; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    if (b == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (b == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
    if (b == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (b == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
    return len;
}

bool validNumber(std::string_view t) {
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

// Lines of the keys seen so far in one object. Small objects are searched in place; a
// large one gets an index, so that a file of many keys is not read in quadratic time.
template <class Key>
class SeenKeys {
public:
    // `members` are the object's members so far, as (key, value) pairs.
    template <class Members>
    int firstLine(const Members& members, const Key& key) const {
        if (!index_.empty()) {
            auto it = index_.find(key);
            return it == index_.end() ? 0 : it->second;
        }
        for (auto& [k, existing] : members)
            if (k == key) return existing.line;
        return 0;
    }

    template <class Members>
    void add(const Members& members, const Key& key, int line) {
        if (index_.empty() && members.size() != kScanned) return;
        for (std::size_t i = index_.size(); i < members.size(); ++i) index_.emplace(members[i].first, members[i].second.line);
        index_.emplace(key, line);
    }

private:
    static constexpr std::size_t kScanned = 16;
    std::unordered_map<Key, int> index_;
};

const Node kNull{};

// What both forms of the reader share: the grammar, the lines, and every message. The
// builders below it only decide where a value's parts are kept.
class Lexer {
protected:
    explicit Lexer(std::string_view text) : s_(text) {
        // Editors on some systems save a byte-order mark; it carries no meaning here.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    template <class ReadValue>
    auto document(ReadValue readValue) {
        skipSpace();
        if (atEnd()) fail("the document is empty", line_);
        auto v = readValue();
        skipSpace();
        if (!atEnd()) fail("unexpected " + found() + " after the end of the document", line_);
        return v;
    }

    [[noreturn]] void fail(std::string message, int line) { throw Failure{std::move(message), line}; }

    // A fault that spoils the value being read and nothing around it: with salvage_ the
    // reading goes on and the value's builder marks it; the first fault of a value is kept.
    void localFault(std::string message, int line) {
        if (!salvage_) fail(std::move(message), line);
        if (!pending_) pending_ = Failure{std::move(message), line};
    }

    bool atEnd() const { return pos_ >= s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[pos_]; }
    bool atNumber() const {
        char c = peek();
        return c == '-' || std::isdigit(static_cast<unsigned char>(c));
    }

    // What stands at the current position, for messages: a whole word if it is one.
    std::string found() const {
        if (atEnd()) return "end of file";
        char c = s_[pos_];
        if (isWordChar(c)) {
            std::size_t end = pos_;
            while (end < s_.size() && isWordChar(s_[end])) ++end;
            return "'" + excerpt(s_.substr(pos_, end - pos_)) + "'";
        }
        if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) return std::string("'") + c + "'";
        char buf[16];
        std::snprintf(buf, sizeof buf, "byte 0x%02X", static_cast<unsigned char>(c));
        return buf;
    }

    void skipSpace() {
        while (!atEnd()) {
            char c = s_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                while (!atEnd() && s_[pos_] != '\n') ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
                blockComment();
            } else {
                return;
            }
        }
    }

    void blockComment() {
        int start = line_;
        pos_ += 2;
        while (pos_ + 1 < s_.size() && !(s_[pos_] == '*' && s_[pos_ + 1] == '/')) {
            if (s_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ + 1 >= s_.size()) fail("unterminated /* comment", start);
        pos_ += 2;
    }

    // The value that starts here, as a V (a document's Node): `builder` reads objects, lists
    // and strings in its own way, through object(v), array(v) and stringValue().
    template <class V, class Builder>
    V readValue(Builder& builder) {
        V v;
        v.line = line_;
        char c = peek();
        if (c == '{') {
            builder.object(v);
        } else if (c == '[') {
            builder.array(v);
        } else if (c == '"') {
            v.kind = Kind::String;
            v.string = builder.stringValue();
        } else if (atNumber()) {
            v.kind = Kind::Number;
            v.number = number();
        } else {
            literal(v.kind, v.boolean);
        }
        return v;
    }

    // true, false or null.
    void literal(Kind& kind, bool& boolean) {
        auto word = [&](std::string_view w) {
            if (s_.substr(pos_, w.size()) != w || (pos_ + w.size() < s_.size() && isWordChar(s_[pos_ + w.size()]))) return false;
            pos_ += w.size();
            return true;
        };
        if (word("true")) {
            kind = Kind::Bool;
            boolean = true;
        } else if (word("false")) {
            kind = Kind::Bool;
        } else if (word("null")) {
            kind = Kind::Null;
        } else if (salvage_ && isWordChar(peek())) {
            // A word where a value belongs (NaN, Infinity, undefined) spoils that value only.
            localFault("expected a value, found " + found(), line_);
            while (!atEnd() && isWordChar(s_[pos_])) ++pos_;
            kind = Kind::Null;
        } else {
            fail("expected a value, found " + found(), line_);
        }
    }

    // The comma-separated elements of a list or an object up to `close`, from its opening
    // bracket. `after` names the element before a missing comma, for the message.
    template <class ReadOne, class After>
    void elements(char close, ReadOne readOne, After after) {
        if (++depth_ > kMaxDepth) fail("nested deeper than " + std::to_string(kMaxDepth) + " levels", line_);
        ++pos_;
        skipSpace();
        while (peek() != close) {
            readOne();
            skipSpace();
            if (peek() == close) break;
            if (peek() != ',') fail("expected ',' or '" + std::string(1, close) + "' after " + after() + ", found " + found(), line_);
            int commaLine = line_;
            ++pos_;
            skipSpace();
            if (peek() == close) fail("trailing comma before '" + std::string(1, close) + "'", commaLine);
        }
        ++pos_;
        --depth_;
    }

    // An object's key, up to the value after its ':'. `members` are the object's members so
    // far, as (key, value) pairs.
    template <class Key, class Members, class ReadKey>
    Key key(const Members& members, const SeenKeys<Key>& seen, ReadKey readKey) {
        if (peek() != '"') fail("expected a key in double quotes, found " + found(), line_);
        int keyLine = line_;
        Key k = readKey();
        if (int first = seen.firstLine(members, k)) {
            if (!salvage_) fail("duplicate key '" + excerpt(k) + "' (first on line " + std::to_string(first) + ")", keyLine);
            duplicateOf_ = first;
        }
        skipSpace();
        if (peek() != ':') fail("expected ':' after key '" + excerpt(k) + "', found " + found(), line_);
        ++pos_;
        skipSpace();
        return k;
    }

    double number() {
        std::size_t start = pos_;
        while (!atEnd() && isWordChar(s_[pos_])) ++pos_;
        std::string_view text = s_.substr(start, pos_ - start);
        if (!validNumber(text)) {
            localFault("bad number '" + excerpt(text) + "'", line_);
            return 0;
        }
        double d = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
        if (ec != std::errc() || end != text.data() + text.size()) {
            localFault("number '" + excerpt(text) + "' is out of range", line_);
            return 0;
        }
        return d;
    }

    // A string from its opening quote, its text given to `out` (see InPlace).
    // Runs of plain characters are handed over whole.
    template <class Out>
    void string(Out& out) {
        int start = line_;
        ++pos_;
        for (;;) {
            std::size_t run = pos_;
            while (run < s_.size() && plainInString(s_[run])) ++run;
            if (run > pos_) {
                out.copy(s_.data() + pos_, run - pos_);
                pos_ = run;
            }
            if (atEnd() || s_[pos_] == '\n') fail("unterminated string", start);
            unsigned char c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') break;
            if (c == '\\') {
                escape(out);
            } else if (c < 0x20) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "control character U+%04X in string; write it as an escape", c);
                localFault(buf, line_);
                out.copy(s_.data() + pos_, 1);
                ++pos_;
            } else {
                std::size_t n = utf8SequenceLength(s_.substr(pos_));
                if (n == 0) {
                    localFault("invalid UTF-8 in string", line_);
                    n = 1;
                }
                out.copy(s_.data() + pos_, n);
                pos_ += n;
            }
        }
        ++pos_;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int depth_ = 0;
    bool salvage_ = false;
    std::optional<Failure> pending_;  // the local fault of the value being read
    int duplicateOf_ = 0;             // the line of the first of the key just read, if it is a repeat

private:
    static bool plainInString(char ch) {
        unsigned char c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    }

    template <class Out>
    void escape(Out& out) {
        if (pos_ + 1 >= s_.size()) fail("unterminated string", line_);
        char e = s_[pos_ + 1];
        pos_ += 2;
        switch (e) {
            case '"': out.put('"'); return;
            case '\\': out.put('\\'); return;
            case '/': out.put('/'); return;
            case 'b': out.put('\b'); return;
            case 'f': out.put('\f'); return;
            case 'n': out.put('\n'); return;
            case 'r': out.put('\r'); return;
            case 't': out.put('\t'); return;
            case 'u': appendUtf8(out, codePoint()); return;
            default:
                // A raw newline after the backslash would make the message span lines.
                fail(e == '\n' ? std::string("bad escape: '\\' at the end of a line") : std::string("bad escape '\\") + e + "' in string", line_);
        }
    }

    // After "\u": four hex digits, and a second escape when they open a surrogate pair.
    std::uint32_t codePoint() {
        std::uint32_t hi = hex4();
        if (hi >= 0xDC00 && hi <= 0xDFFF) fail(surrogateMessage(hi), line_);
        if (hi < 0xD800 || hi > 0xDBFF) return hi;
        if (s_.substr(pos_, 2) != "\\u") fail(surrogateMessage(hi), line_);
        pos_ += 2;
        std::uint32_t lo = hex4();
        if (lo < 0xDC00 || lo > 0xDFFF) fail(surrogateMessage(hi), line_);
        return 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00);
    }

    static std::string surrogateMessage(std::uint32_t unit) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "lone surrogate \\u%04X in string", unit);
        return buf;
    }

    std::uint32_t hex4() {
        std::uint32_t v = 0;
        std::size_t i = 0;
        for (; i < 4 && pos_ + i < s_.size(); ++i) {
            int d = hexDigit(s_[pos_ + i]);
            if (d < 0) break;
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        if (i < 4) fail("bad escape '\\u" + std::string(s_.substr(pos_, i)) + "': \\u needs four hex digits", line_);
        pos_ += 4;
        return v;
    }
};

// A string's text written back over its own place in the file's text: what an escape
// stands for is never longer than the escape, so the writing never overtakes the reading.
struct InPlace {
    char* at;
    void put(char c) { *at++ = c; }
    void copy(const char* from, std::size_t n) {
        if (from != at) std::memmove(at, from, n);
        at += n;
    }
};

// A reader whose strings are written back over their place in its own text.
class InPlaceLexer : protected Lexer {
public:
    std::string_view stringValue() {
        char* begin = text_ + pos_ + 1;
        InPlace out{begin};
        string(out);
        return {begin, std::size_t(out.at - begin)};
    }

protected:
    explicit InPlaceLexer(std::string& text) : Lexer(text), text_(text.data()) {}
    char* text_;
};

}  // namespace

// Blocks of a document's lists: each list's elements are gathered on a stack while they are
// read, and copied into the blocks in one piece once the list is closed.
class DocumentBuilder : InPlaceLexer {
public:
    // Takes the text over; on a fault the document is left empty.
    static void read(Document& doc, std::string text) {
        *doc.text_ = std::move(text);
        DocumentBuilder(doc).build();
    }

private:
    explicit DocumentBuilder(Document& doc) : InPlaceLexer(*doc.text_), doc_(doc) {}

    void build() {
        Node root = Lexer::document([&] { return value(); });
        doc_.root_ = keep(&root, 1).begin();
    }

private:
    friend class Lexer;
    Node value() { return readValue<Node>(*this); }

    void object(Node& v) {
        v.kind = Kind::Object;
        std::size_t mark = members_.size();
        SeenKeys<std::string_view> seen;
        auto sofar = [&] { return Span<Member>(members_.data() + mark, std::uint32_t(members_.size() - mark)); };
        elements(
            '}',
            [&] {
                std::string_view k = key(sofar(), seen, [&] { return stringValue(); });
                Node item = value();
                seen.add(sofar(), k, item.line);
                members_.push_back({k, item});
            },
            [&] { return "the value of '" + excerpt(members_.back().first) + "'"; });
        v.members = keep(members_.data() + mark, members_.size() - mark);
        members_.resize(mark);
    }

    void array(Node& v) {
        v.kind = Kind::Array;
        std::size_t mark = elements_.size();
        elements(']', [&] { elements_.push_back(value()); }, [] { return std::string("an array element"); });
        v.array = keep(elements_.data() + mark, elements_.size() - mark);
        elements_.resize(mark);
    }

    // Copies `n` read values into the document's blocks. The first block is sized from the
    // text (the values of a scene file take about five times its bytes), later ones double,
    // so that a scene file takes one block and a large save a few. Blocks are not cleared:
    // every byte handed out is written here first.
    template <class T>
    Span<T> keep(const T* from, std::size_t n) {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));
        if (n == 0) return {};
        std::size_t bytes = n * sizeof(T);
        std::size_t at = (doc_.used_ + alignof(T) - 1) / alignof(T) * alignof(T);
        if (doc_.blocks_.empty() || at + bytes > doc_.room_) {
            std::size_t first = std::max(std::size_t(4096), s_.size() * 5);
            doc_.room_ = std::max(bytes, doc_.blocks_.empty() ? first : doc_.room_ * 2);
            doc_.blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(doc_.room_));
            at = 0;
        }
        T* to = reinterpret_cast<T*>(doc_.blocks_.back().get() + at);
        std::memcpy(static_cast<void*>(to), from, bytes);
        doc_.used_ = at + bytes;
        return {to, std::uint32_t(n)};
    }

    Document& doc_;
    std::vector<Node> elements_;
    std::vector<Member> members_;
};

// The parts of a document as they are read, for a PartReader; nothing is kept but the names
// of the objects still open, to find a name given twice.
class PartsReader : InPlaceLexer {
public:
    static void read(std::string& text, PartReader& reader, LocalFaults local) {
        PartsReader r(text, reader);
        r.salvage_ = local == LocalFaults::TellTheReader;
        r.document([&] {
            r.value();
            return 0;
        });
    }

private:
    // A name read so far in an open object, as SeenKeys looks at members.
    struct NameAt {
        std::string_view first;
        struct {
            int line;
        } second;
    };

    PartsReader(std::string& text, PartReader& reader) : InPlaceLexer(text), reader_(reader) {}

    friend class Lexer;
    void value() {
        Node v = readValue<Node>(*this);
        if (v.kind == Kind::Object || v.kind == Kind::Array) return;  // told part by part
        std::string fault;
        if (pending_) {
            fault = std::move(pending_->message);
            v.kind = Kind::Null;
            pending_.reset();
        }
        reader_.scalar(v, fault);
    }

    void object(Node& v) {
        v.kind = Kind::Object;
        reader_.begin(Kind::Object, v.line);
        std::size_t mark = names_.size();
        SeenKeys<std::string_view> seen;
        auto sofar = [&] { return Span<NameAt>(names_.data() + mark, std::uint32_t(names_.size() - mark)); };
        elements(
            '}',
            [&] {
                std::string_view k = key(sofar(), seen, [&] { return stringValue(); });
                std::optional<Failure> badName = std::exchange(pending_, std::nullopt);
                int first = std::exchange(duplicateOf_, 0);
                const int line = line_;
                if (badName)
                    reader_.name(k, line, "its name: " + badName->message);
                else if (first)
                    reader_.name(k, line, "given twice (first on line " + std::to_string(first) + "); the first is kept");
                else
                    reader_.name(k, line, {});
                value();
                seen.add(sofar(), k, line);
                names_.push_back({k, {line}});
            },
            [&] { return "the value of '" + excerpt(names_.back().first) + "'"; });
        names_.resize(mark);
        reader_.end(Kind::Object);
    }

    void array(Node& v) {
        v.kind = Kind::Array;
        reader_.begin(Kind::Array, v.line);
        elements(']', [&] { value(); }, [] { return std::string("an array element"); });
        reader_.end(Kind::Array);
    }

    PartReader& reader_;
    std::vector<NameAt> names_;
};

PartsResult readParts(std::string& text, PartReader& reader, LocalFaults local) {
    PartsResult r;
    try {
        PartsReader::read(text, reader, local);
    } catch (Failure& f) {
        r.ok = false;
        r.error = std::move(f.message);
        r.line = f.line;
    }
    return r;
}

const Node* Node::find(std::string_view key) const {
    for (auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}


Document::Document() : text_(std::make_unique<std::string>()), root_(&kNull) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

namespace {

// A reading into a fresh result; a fault leaves nothing half read, only its message and line.
template <class Result, class Read>
Result readInto(Read read) {
    Result r;
    try {
        read(r);
    } catch (Failure& f) {
        r = Result{};
        r.ok = false;
        r.error = std::move(f.message);
        r.line = f.line;
    }
    return r;
}

}  // namespace

DocumentResult parseDocument(std::string text) {
    return readInto<DocumentResult>([&](DocumentResult& r) { DocumentBuilder::read(r.document, std::move(text)); });
}

const char* kindNameOf(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Number: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "a list";
        case Kind::Object: return "an object";
    }
    return "?";
}

PairFault readPair(const Node& v, float& x, float& y, int* badIndex) {
    if (!v.isArray() || v.array.size() != 2 || !v.array[0].isNumber() || !v.array[1].isNumber()) return PairFault::NotAPair;
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(v.array[std::size_t(i)].number) <= double(std::numeric_limits<float>::max())) continue;
        if (badIndex) *badIndex = i;
        return PairFault::OutOfRange;
    }
    x = float(v.array[0].number);
    y = float(v.array[1].number);
    return PairFault::None;
}

std::string pairFaultText(PairFault fault) {
    switch (fault) {
        case PairFault::None: return {};
        case PairFault::NotAPair: return "needs [x, y]";
        case PairFault::OutOfRange: return "needs [x, y] of numbers from -3.4e38 to 3.4e38";
    }
    return {};
}

namespace {

// How many bytes from s[0] begin a UTF-8 sequence that goes wrong before it ends: the lead
// byte and every continuation byte that could still have been part of a valid sequence.
// Together they stand for one U+FFFD; the byte that broke the sequence is read again.
std::size_t brokenSequenceLength(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(0);
    if (b < 0xC2 || b > 0xF4) return 1;
    std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    unsigned char low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
    unsigned char high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
    std::size_t i = 1;
    for (; i < len && i < s.size(); ++i) {
        unsigned char c = byte(i);
        if (c < low || c > high) break;
        low = 0x80;
        high = 0xBF;
    }
    return i;
}

}  // namespace

void appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        char ch = s[i];
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            if (std::size_t n = utf8SequenceLength(s.substr(i))) {
                out.append(s.data() + i, n);
                i += n;
            } else {
                out += "\xEF\xBF\xBD";
                i += brokenSequenceLength(s.substr(i));
            }
            continue;
        }
        ++i;
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

std::string quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    appendQuoted(out, s);
    return out;
}

// The shortest digits that read back as d, laid out as JSON writers that keep floats apart
// from integers do: plain up to 15 digits before the point and 4 zeros after it, otherwise
// with an exponent of at least two digits.
void appendFloat(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    if (std::signbit(d)) out += '-';
    d = std::fabs(d);
    if (d == 0) {
        out += "0.0";
        return;
    }
    char sci[40];
    auto [end, ec] = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific);
    if (ec != std::errc()) {
        out += "null";
        return;
    }
    std::string_view text(sci, std::size_t(end - sci));
    std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    const int k = int(digits.size());
    const int n = exponent + 1;  // where the point goes, counted from the first digit
    constexpr int kMinExp = -4, kMaxExp = 15;
    if (k <= n && n <= kMaxExp) {
        out += digits;
        out.append(std::size_t(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= kMaxExp) {
        out.append(digits, 0, std::size_t(n));
        out += '.';
        out.append(digits, std::size_t(n));
    } else if (kMinExp < n && n <= 0) {
        out += "0.";
        out.append(std::size_t(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        int x = n - 1;
        out += 'e';
        out += x < 0 ? '-' : '+';
        x = std::abs(x);
        if (x < 10) out += '0';
        out += std::to_string(x);
    }
}

namespace {

template <class V>
void writeTo(std::string& out, const V& v) {
    switch (v.kind) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool: out += v.boolean ? "true" : "false"; return;
        case Kind::Number: {
            char buf[32];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.number);
            out.append(buf, ec == std::errc() ? end : buf);
            return;
        }
        case Kind::String: out += quote(v.string); return;
        case Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < v.array.size(); ++i) {
                if (i) out += ',';
                writeTo(out, v.array[i]);
            }
            out += ']';
            return;
        case Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < v.members.size(); ++i) {
                if (i) out += ',';
                out += quote(v.members[i].first);
                out += ':';
                writeTo(out, v.members[i].second);
            }
            out += '}';
            return;
    }
}

}  // namespace

std::string write(const Node& v) {
    std::string out;
    writeTo(out, v);
    return out;
}

std::string excerpt(std::string_view s, std::size_t max) {
    bool cut = s.size() > max;
    if (cut) {
        // Cut before a character that would not fit whole.
        std::size_t lead = max;
        while (lead > 0 && max - lead < 4 && (static_cast<unsigned char>(s[lead]) & 0xC0) == 0x80) --lead;
        s = s.substr(0, (static_cast<unsigned char>(s[lead]) & 0xC0) == 0x80 ? max : lead);
    }
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c >= 0x80 ? utf8SequenceLength(s.substr(i)) : 1;
        if (c < 0x20 || c == 0x7F || n == 0) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
            ++i;
        } else {
            out.append(s.data() + i, n);
            i += n;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace engine::json
