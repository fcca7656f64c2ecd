/*
 * Compares one expectation of a script with the game's state or with the records of what it did. A
 * check that holds returns quietly; otherwise it builds a message from both sides and throws
 * through fail(), so nothing after a fail() call runs. Checks on objects and fields look their
 * target up in the engine, while those on sounds, log lines and ad requests work on lists the
 * caller passes in. A script value that cannot fit the field's kind fails with its own message,
 * which keeps a script mistake apart from a wrong game value.
 */
#include "platform/headless/expectations.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/reflect.hpp"
#include "platform/headless/scene_queries.hpp"
#include "platform/headless/script.hpp"

namespace platform::harness {
namespace {

// Clips are joined by single blanks, so two give "[a b]" and none gives "[]".
std::string listOf(const std::vector<std::string>& clips) {
    std::string out;
    for (const std::string& c : clips) out += (out.empty() ? "" : " ") + c;
    return "[" + out + "]";
}

// The lines a failed log check shows, so that a typo can be seen at once.
std::string quoteLines(const std::vector<engine::LogLine>& logged) {
    // Caps the message: ten logged lines show the first eight, then "and 2 more".
    constexpr std::size_t kShown = 8;
    if (logged.empty()) return "the last action logged nothing";
    std::string out = "the last action logged:";
    for (std::size_t i = 0; i < logged.size() && i < kShown; ++i) out += " '" + logged[i].text + "'";
    if (logged.size() > kShown) out += " and " + std::to_string(logged.size() - kShown) + " more";
    return out;
}

// ["game", "room escape games"]: quoted, since a keyword may hold blanks.
std::string quotedList(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "\"" : ", \"") + w + "\"";
    return "[" + out + "]";
}

// "an interstitial", "a banner"
std::string_view formatName(engine::AdFormat format) {
    switch (format) {
    case engine::AdFormat::Interstitial: return "an interstitial";
    case engine::AdFormat::Rewarded: return "a rewarded ad";
    case engine::AdFormat::Banner: return "a banner";
    }
    // Reached for a value outside the cases above; with no default label, a compiler can still
    // warn when a new format lacks its case.
    return "an ad";
}

// Counts by exact name over both the scene, which may be null, and the overlay. An object marked
// destroyed is not counted even if the walk still reaches it.
int countOnScreen(engine::Engine& engine, const std::string& name) {
    int n = 0;
    for (engine::Scene* s : {engine.scene(), &engine.overlay()})
        if (s) s->forEachObject([&](engine::SceneObject& o) { n += o.name() == name && !o.destroyed() && o.activeInHierarchy(); });
    return n;
}

std::string point(double x, double y) {
    char buf[64];
    // %g drops trailing zeros, so 300 prints as "300" and 0.5 as "0.5".
    std::snprintf(buf, sizeof buf, "(%g, %g)", x, y);
    return buf;
}

// Ints must match exactly. Other numbers get a tolerance that grows with the wanted value but
// never falls below 1e-4: wanting 300 allows 0.03 either way, wanting 0.5 allows 0.0001.
bool sameNumber(engine::FieldKind kind, double actual, double wanted) {
    if (kind == engine::FieldKind::Int) return actual == wanted;
    return std::fabs(actual - wanted) <= 1e-4 * std::max(1.0, std::fabs(wanted));
}

// Whether the field's text equals the script's value, read the way the field's kind reads.
bool fieldMatches(const engine::FieldInfo& f, const std::string& actual, const std::string& wanted, const std::string& name) {
    using K = engine::FieldKind;
    // Bools are compared as text, so the spelling is checked first; "1" or "yes" is reported as a
    // script mistake, not as a mismatch.
    if (f.kind == K::Bool) {
        if (wanted != "true" && wanted != "false")
            fail("expected true or false for the bool " + name + " but the line gives '" + wanted + "'");
        return actual == wanted;
    }
    auto want = parseNumber(wanted);
    // "2.5" for an int field stops here, before any comparison; "2.0" passes as the whole number
    // 2.
    if (!want || (f.kind == K::Int && *want != std::floor(*want)))
        fail("expected a " + std::string(f.kind == K::Int ? "whole number" : "number") + " for " + name +
             " but the line gives '" + wanted + "'");
    auto have = parseNumber(actual);
    // A field text that does not parse as a number counts as a mismatch.
    return have && sameNumber(f.kind, *have, *want);
}

}  // namespace

void expectShown(engine::Engine& engine, const std::string& name, bool shown) {
    // A name shared by several objects is refused, since the check could otherwise look at the
    // wrong one.
    const engine::SceneObject& o = findObject(engine, name, Duplicates::Refuse);
    if (o.activeInHierarchy() == shown) return;
    if (shown) fail("expected '" + name + "' on screen but " + whyHidden(o));
    // No else is needed: the fail() above has already thrown when shown is true.
    fail("expected '" + name + "' hidden but it is on screen");
}

void expectKey(const engine::SaveStore& save, const std::string& key, bool present) {
    if (save.keyExists(key) == present) return;
    if (present) fail("expected key " + key + " to be set but it is not");
    fail("expected no key " + key + " but it is set");
}

void expectSounds(const std::vector<std::string>& heard, const std::vector<std::string>& wanted) {
    // Vector equality covers order, repeats and length, and an empty wanted list asks for silence.
    if (heard == wanted) return;
    std::string expected = wanted.empty() ? "silence" : "sounds " + listOf(wanted);
    std::string actual = heard.empty() ? "nothing played" : "the last action played " + listOf(heard);
    fail("expected " + expected + " but " + actual);
}

void expectLog(const std::vector<engine::LogLine>& logged, const std::string& text, bool present) {
    // The whole line must match: "timer" does not find "timer done".
    bool found = std::any_of(logged.begin(), logged.end(), [&](const engine::LogLine& l) { return l.text == text; });
    if (found == present) return;
    if (present) fail("expected a log line '" + text + "' but " + quoteLines(logged));
    fail("expected no log line '" + text + "' but the last action logged it");
}

void expectErrorLog(const std::vector<engine::LogLine>& logged, const std::string& text) {
    auto same = [&](const engine::LogLine& l) { return l.text == text; };
    auto isError = [](const engine::LogLine& l) { return l.level == engine::LogLevel::Error; };
    // Text and level must agree on the same line; an error with other text beside a normal line
    // with this text does not pass.
    if (std::any_of(logged.begin(), logged.end(), [&](const auto& l) { return same(l) && isError(l); })) return;
    // Gives the near miss its own message, so that the tester looks at the level and not for a
    // typo.
    if (std::any_of(logged.begin(), logged.end(), same))
        fail("expected an error line '" + text + "' but the last action logged it at normal level");
    fail("expected an error line '" + text + "' but " + quoteLines(logged));
}

void expectKeywords(const std::vector<engine::AdRequestRecord>& requests, const std::vector<std::string>& wanted) {
    // This must come before back(), which is undefined on an empty vector; fail() throws, so the
    // line below is not reached.
    if (requests.empty()) fail("expected an ad request with keywords " + quotedList(wanted) + " but the network has had none");
    const engine::AdRequestRecord& last = requests.back();
    if (last.keywords == wanted) return;
    // The format is named because the newest request may be for another ad than the one the script
    // had in mind.
    fail("expected keywords " + quotedList(wanted) + " but the last request, for " + std::string(formatName(last.format)) +
         ", had " + quotedList(last.keywords));
}

void expectCount(engine::Engine& engine, const std::string& name, int count) {
    int n = countOnScreen(engine, name);
    if (n == count) return;
    fail("expected " + std::to_string(count) + " of '" + name + "' on screen but there " +
         (n == 0 ? "is none" : n == 1 ? "is 1" : "are " + std::to_string(n)));
}

void expectField(engine::Engine& engine, const std::string& qualified, const std::string& value) {
    // Splits at the first dot: "HarnessHall.count" gives "HarnessHall" and "count". With no dot,
    // npos + 1 wraps to 0 and both names become the whole text.
    auto dot = qualified.find('.');
    std::string typeName = qualified.substr(0, dot), fieldName = qualified.substr(dot + 1);
    const engine::Component& c = findComponent(engine, typeName);
    const engine::FieldInfo* f = c.type().field(fieldName);
    if (!f) fail("expected a field " + qualified + " but " + typeName + " has no field of that name");
    using K = engine::FieldKind;
    // Other kinds, such as object references and vectors, have no comparison in fieldMatches, and
    // a field without a reader has no text to compare.
    if ((f->kind != K::Bool && f->kind != K::Int && f->kind != K::Float) || !f->read)
        fail("expected a bool, int or float field but " + qualified + " is none of these");
    std::string actual = f->read(c);
    if (!fieldMatches(*f, actual, value, qualified)) fail("expected " + qualified + " to be " + value + " but it is " + actual);
}

void expectPosition(engine::Engine& engine, const std::string& name, double x, double y) {
    const engine::SceneObject& o = findObject(engine, name, Duplicates::Refuse);
    engine::Vec2 p = o.localPosition();
    constexpr double kTolerance = 0.01 + 1e-6;  // the float's own rounding on top of the script's 0.01
    // Each axis is checked by itself, so being 0.01 off in both x and y still passes.
    if (std::fabs(p.x - x) <= kTolerance && std::fabs(p.y - y) <= kTolerance) return;
    fail("expected '" + name + "' at " + point(x, y) + " but it is at " + point(p.x, p.y));
}

}  // namespace platform::harness
