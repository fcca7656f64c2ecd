#pragma once
// A small JSON reader for scene data and save files. It keeps the line of every value so
// that problems in scene files can name file and line, and it accepts // and /* */ comments.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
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

    bool isNull() const { return kind == Kind::Null; }
    bool isBool() const { return kind == Kind::Bool; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }
    const Value* find(std::string_view key) const;
    const char* kindName() const;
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

// Serialisation for the save file (plain JSON, no comments).
std::string quote(std::string_view s);
// A value as compact JSON, for members the save file carries without knowing them.
std::string write(const Value& v);

// Text from a file, fit for one log line: at most `max` bytes (cut at a character boundary,
// with "..." after), control characters written as \xNN.
std::string excerpt(std::string_view s, std::size_t max = 40);

}  // namespace engine::json
