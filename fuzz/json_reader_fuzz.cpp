// Any text through both forms of the JSON reader: the tree of values and the document that
// scene and save files are read into must accept the same texts, report the same fault on
// the same line, and read the same values on the same lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/json.hpp"

namespace {

using engine::json::Node;
using engine::json::Value;

bool same(const Value& v, const Node& n) {
    if (v.kind != n.kind || v.line != n.line || v.boolean != n.boolean || v.number != n.number || v.string != n.string)
        return false;
    if (v.array.size() != n.array.size() || v.members.size() != n.members.size()) return false;
    for (std::size_t i = 0; i < v.array.size(); ++i)
        if (!same(v.array[i], n.array[i])) return false;
    for (std::size_t i = 0; i < v.members.size(); ++i)
        if (v.members[i].first != n.members[i].first || !same(v.members[i].second, n.members[i].second)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::json::ParseResult tree = engine::json::parse(text);
    engine::json::DocumentResult document = engine::json::parseDocument(text);
    if (tree.ok != document.ok || tree.error != document.error || tree.line != document.line) std::abort();
    if (!same(tree.value, document.document.root())) std::abort();
    return 0;
}
