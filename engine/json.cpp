#include "engine/json.hpp"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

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

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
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

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {
        // Editors on some systems save a byte-order mark; it carries no meaning here.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    Value document() {
        skipSpace();
        if (atEnd()) fail("the document is empty", line_);
        Value v = value();
        skipSpace();
        if (!atEnd()) fail("unexpected " + found() + " after the end of the document", line_);
        return v;
    }

private:
    [[noreturn]] void fail(std::string message, int line) { throw Failure{std::move(message), line}; }

    bool atEnd() const { return pos_ >= s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[pos_]; }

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

    Value value() {
        Value v;
        v.line = line_;
        char c = peek();
        if (c == '{') {
            object(v);
        } else if (c == '[') {
            array(v);
        } else if (c == '"') {
            v.kind = Value::Kind::String;
            v.string = string();
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            v.kind = Value::Kind::Number;
            v.number = number();
        } else {
            literal(v);
        }
        return v;
    }

    void literal(Value& v) {
        auto word = [&](std::string_view w) {
            if (s_.substr(pos_, w.size()) != w || (pos_ + w.size() < s_.size() && isWordChar(s_[pos_ + w.size()]))) return false;
            pos_ += w.size();
            return true;
        };
        if (word("true")) {
            v.kind = Value::Kind::Bool;
            v.boolean = true;
        } else if (word("false")) {
            v.kind = Value::Kind::Bool;
        } else if (word("null")) {
            v.kind = Value::Kind::Null;
        } else {
            fail("expected a value, found " + found(), line_);
        }
    }

    void enter() {
        if (++depth_ > kMaxDepth) fail("nested deeper than " + std::to_string(kMaxDepth) + " levels", line_);
    }

    // The comma-separated elements of a list or an object up to `close`, from its opening
    // bracket. `after` names the element before a missing comma, for the message.
    template <class ReadOne, class After>
    void elements(char close, ReadOne readOne, After after) {
        enter();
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

    // Lines of the keys seen so far in one object. Small objects are searched in place; a
    // large one gets an index, so that a file of many keys is not read in quadratic time.
    struct SeenKeys {
        static constexpr std::size_t kScanned = 16;
        std::unordered_map<std::string, int> index;
    };

    void object(Value& v) {
        v.kind = Value::Kind::Object;
        SeenKeys seen;
        elements('}', [&] { member(v, seen); }, [&] { return "the value of '" + excerpt(v.members.back().first) + "'"; });
    }

    void array(Value& v) {
        v.kind = Value::Kind::Array;
        elements(']', [&] { v.array.push_back(value()); }, [] { return std::string("an array element"); });
    }

    void member(Value& obj, SeenKeys& seen) {
        if (peek() != '"') fail("expected a key in double quotes, found " + found(), line_);
        int keyLine = line_;
        std::string key = string();
        if (int first = firstLineOf(obj, seen, key))
            fail("duplicate key '" + excerpt(key) + "' (first on line " + std::to_string(first) + ")", keyLine);
        skipSpace();
        if (peek() != ':') fail("expected ':' after key '" + excerpt(key) + "', found " + found(), line_);
        ++pos_;
        skipSpace();
        Value v = value();
        if (!seen.index.empty() || obj.members.size() == SeenKeys::kScanned) {
            for (std::size_t i = seen.index.size(); i < obj.members.size(); ++i)
                seen.index.emplace(obj.members[i].first, obj.members[i].second.line);
            seen.index.emplace(key, v.line);
        }
        obj.members.emplace_back(std::move(key), std::move(v));
    }

    // The line of an earlier member named `key`, or 0.
    static int firstLineOf(const Value& obj, const SeenKeys& seen, const std::string& key) {
        if (!seen.index.empty()) {
            auto it = seen.index.find(key);
            return it == seen.index.end() ? 0 : it->second;
        }
        for (auto& [k, existing] : obj.members)
            if (k == key) return existing.line;
        return 0;
    }

    double number() {
        std::size_t start = pos_;
        while (!atEnd() && isWordChar(s_[pos_])) ++pos_;
        std::string_view text = s_.substr(start, pos_ - start);
        if (!validNumber(text)) fail("bad number '" + excerpt(text) + "'", line_);
        double d = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
        if (ec != std::errc() || end != text.data() + text.size())
            fail("number '" + excerpt(text) + "' is out of range", line_);
        return d;
    }

    std::string string() {
        int start = line_;
        ++pos_;
        std::string out;
        for (;;) {
            if (atEnd() || s_[pos_] == '\n') fail("unterminated string", start);
            unsigned char c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') break;
            if (c == '\\') {
                escape(out);
            } else if (c < 0x20) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "control character U+%04X in string; write it as an escape", c);
                fail(buf, line_);
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
            } else {
                std::size_t n = utf8SequenceLength(s_.substr(pos_));
                if (n == 0) fail("invalid UTF-8 in string", line_);
                out.append(s_.substr(pos_, n));
                pos_ += n;
            }
        }
        ++pos_;
        return out;
    }

    void escape(std::string& out) {
        if (pos_ + 1 >= s_.size()) fail("unterminated string", line_);
        char e = s_[pos_ + 1];
        pos_ += 2;
        switch (e) {
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case '/': out += '/'; return;
            case 'b': out += '\b'; return;
            case 'f': out += '\f'; return;
            case 'n': out += '\n'; return;
            case 'r': out += '\r'; return;
            case 't': out += '\t'; return;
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

    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int depth_ = 0;
};

}  // namespace

const Value* Value::find(std::string_view key) const {
    for (auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}

const char* Value::kindName() const {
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

ParseResult parse(std::string_view text) {
    ParseResult r;
    try {
        r.value = Parser(text).document();
    } catch (Failure& f) {
        r.ok = false;
        r.error = std::move(f.message);
        r.line = f.line;
        r.value = Value{};
    }
    return r;
}

std::string quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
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
    return out;
}

namespace {

void writeTo(std::string& out, const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null: out += "null"; return;
        case Value::Kind::Bool: out += v.boolean ? "true" : "false"; return;
        case Value::Kind::Number: {
            char buf[32];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.number);
            out.append(buf, ec == std::errc() ? end : buf);
            return;
        }
        case Value::Kind::String: out += quote(v.string); return;
        case Value::Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < v.array.size(); ++i) {
                if (i) out += ',';
                writeTo(out, v.array[i]);
            }
            out += ']';
            return;
        case Value::Kind::Object:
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

// Values come from parse(), whose depth limit bounds the recursion here.
std::string write(const Value& v) {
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
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace engine::json
