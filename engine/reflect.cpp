/*
 * Looks up component types, fields and handlers by name, and turns scene nodes into values for the
 * bind functions that Describe builds. Registration fills a TypeInfo's lists and then calls
 * indexNames(); from then on long lists are searched by hash, while short ones are still walked.
 * The value readers report a bad node through the BindContext and return false or null, so that
 * binding can go on to the next field.
 */
#include "engine/reflect.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Of two entries of one name the first counts, indexed or not. A short list is read through:
// most components have a handful of fields, and comparing a few lengths costs less than
// hashing the name.
template <class Infos>
int indexOf(const Infos& infos, const std::unordered_map<std::string_view, int>& index, std::string_view n) {
    constexpr std::size_t kScanned = 8;
    // The sizes also differ while the index is not built yet, so a lookup made before indexNames()
    // still finds its entry by the walk below.
    if (infos.size() > kScanned && index.size() == infos.size()) {
        auto it = index.find(n);
        return it == index.end() ? -1 : it->second;
    }
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].name == n) return int(i);
    return -1;
}

template <class Infos>
void indexInto(const Infos& infos, std::unordered_map<std::string_view, int>& index) {
    index.clear();
    // The keys are views into the entries' own names, so the index must be rebuilt after the list
    // grows or a name changes. emplace keeps the first of two equal names, in line with the walk
    // in indexOf.
    for (std::size_t i = 0; i < infos.size(); ++i) index.emplace(infos[i].name, int(i));
}

}  // namespace

int TypeInfo::fieldIndex(std::string_view n) const { return indexOf(fields, fieldsByName_, n); }

const FieldInfo* TypeInfo::field(std::string_view n) const {
    int i = fieldIndex(n);
    return i < 0 ? nullptr : &fields[std::size_t(i)];
}

const HandlerInfo* TypeInfo::handler(std::string_view n) const {
    int i = indexOf(handlers, handlersByName_, n);
    return i < 0 ? nullptr : &handlers[std::size_t(i)];
}

// Duplicate names leave the index smaller than the list; such a type is searched in order.
void TypeInfo::indexNames() {
    indexInto(fields, fieldsByName_);
    indexInto(handlers, handlersByName_);
}

Registry& Registry::instance() {
    // Built on first use, so that REGISTER_COMPONENT in any translation unit may run first.
    static Registry registry;
    return registry;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    // Registration order across translation units is not fixed by the language; sorting makes the
    // listing repeatable.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

std::unique_ptr<Component> Registry::create(const TypeInfo& type) const {
    std::unique_ptr<Component> c = type.create();
    // The component keeps a pointer to the type, not a copy, so the TypeInfo must outlive it.
    c->type_ = &type;
    return c;
}

namespace detail {

std::string formatFloat(double v) {
    if (v == 0) return "0";  // no "-0" in dumps and field checks
    char buf[64];
    // Float fields hold float precision; printing their widened double would show noise
    // digits ("0.10000000149011612") that nobody wrote in the scene.
    float f = static_cast<float>(v);
    // A float 0.1 widened to double survives the cast back unchanged, so the float overload prints
    // "0.1". A double 0.1 does not survive it and is printed at full double precision.
    auto r = static_cast<double>(f) == v ? std::to_chars(buf, buf + sizeof buf, f) : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool readNumber(const json::Node* v, double& out, BindContext& ctx, std::string_view field) {
    // A field left out is no error: false without a report makes the caller keep the default.
    if (!v) return false;
    if (!v->isNumber()) {
        ctx.error(v->line, "field '" + std::string(field) + "' needs a number, not " + v->kindName());
        return false;
    }
    out = v->number;
    return true;
}

namespace {

bool readHexColor(std::string_view s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and nine give four, so "#ff8000" becomes 1, about 0.502
    // and 0, with alpha left at 1.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        unsigned byte = 0;
        auto [end, ec] = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, byte, 16);
        // from_chars stops at the first character that is no hex digit, so "1g" parses as 1; only
        // the end check rejects it.
        if (ec != std::errc() || end != s.data() + 3 + i * 2) return false;
        parts[i] = static_cast<float>(byte) / 255.f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool readColorList(const json::Node& v, Color& out) {
    if (v.array.size() != 3 && v.array.size() != 4) return false;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.array.size(); ++i) {
        const json::Node& p = v.array[i];
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!p.isNumber() || !(p.number >= 0 && p.number <= 1)) return false;
        parts[i] = static_cast<float>(p.number);
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

}  // namespace

bool readColor(const json::Node& v, Color& out, BindContext& ctx, std::string_view field) {
    bool ok = (v.isString() && readHexColor(v.string, out)) || (v.isArray() && readColorList(v, out));
    if (!ok)
        ctx.error(v.line, "field '" + std::string(field) +
                              "' needs a colour: [r, g, b] or [r, g, b, a] with parts from 0 to 1, or \"#rrggbb\" or \"#rrggbbaa\"");
    return ok;
}

bool readVec2(const json::Node& v, Vec2& out, BindContext& ctx, std::string_view field) {
    json::PairFault fault = json::readPair(v, out.x, out.y);
    if (fault != json::PairFault::None) ctx.error(v.line, "field '" + std::string(field) + "' " + json::pairFaultText(fault));
    return fault == json::PairFault::None;
}

SceneObject* readObject(const json::Node* v, std::string_view field, BindContext& ctx) {
    if (!v) return ctx.object(field, ctx.componentLine(), field);
    // An explicit null means no object and is not reported, unlike a missing entry, which falls
    // back to the field's own name.
    if (v->isNull()) return nullptr;
    if (!v->isString() || v->string.empty()) {
        ctx.error(v->line, "field '" + std::string(field) + "' needs an object name, not " +
                               (v->isString() ? "an empty string" : v->kindName()));
        return nullptr;
    }
    return ctx.object(v->string, v->line, field);
}

}  // namespace detail

}  // namespace engine
