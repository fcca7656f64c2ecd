/*
 * Turns a JSON text into a Settings object plus a list of problems, and gives callers one lazily
 * loaded copy. settings() takes the lock, reads the file on the first call, logs each problem and
 * keeps the result; useSettingsFile() points it at another file and drops that copy. One table of
 * keys drives both the reading and the search for unknown names. A bad value costs only its own
 * setting, while an unreadable or malformed file leaves them all at their defaults.
 */
#include "game/core/settings.hpp"

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/device.hpp"
#include "engine/file_system.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

namespace game {
namespace {

enum class Kind { Link, AdUnit };

// One row ties a JSON key to the member it fills and the check it must pass; a new setting needs a
// row here, or its key is reported as unknown.
struct Entry {
    const char* key;
    std::string Settings::*member;
    Kind kind;
};

constexpr Entry kEntries[] = {
    {"webSite", &Settings::webSite, Kind::Link},
    {"privacyPolicy", &Settings::privacyPolicy, Kind::Link},
    {"developerPage", &Settings::developerPage, Kind::Link},
    {"socialPage", &Settings::socialPage, Kind::Link},
    {"interstitialAdUnit", &Settings::interstitialAdUnit, Kind::AdUnit},
    {"bannerAdUnit", &Settings::bannerAdUnit, Kind::AdUnit},
    {"rewardedAdUnit", &Settings::rewardedAdUnit, Kind::AdUnit},
};

constexpr const char* kAllDefaults = "every setting takes its default";

// An ad unit goes to the network as it is: no blanks or control characters, and not empty.
bool isAdUnit(std::string_view id) {
    // The bytes are taken as unsigned char so that those from 0x80 up pass; as signed char they
    // would be negative and count as control characters.
    return !id.empty() && std::none_of(id.begin(), id.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

const char* wanted(Kind kind) { return kind == Kind::Link ? "an https link" : "an ad unit identifier without blanks"; }

class Reader {
public:
    Reader(const std::string& file, SettingsRead& out) : file_(file), out_(out) {}

    void problem(int line, const std::string& message) {
        out_.problems.push_back(file_ + ":" + std::to_string(line) + ": " + message);
    }

    // A misspelt key is reported twice: "website" leaves "webSite" missing, at the object's line,
    // and then turns up as unknown at its own.
    void read(const engine::json::Node& root) {
        for (const Entry& e : kEntries) readEntry(e, root.find(e.key), root.line);
        for (const auto& [key, value] : root.members)
            if (!known(key)) problem(value.line, "unknown setting \"" + std::string(key) + "\" is ignored");
    }

private:
    static bool known(std::string_view key) {
        return std::any_of(std::begin(kEntries), std::end(kEntries), [&](const Entry& e) { return key == e.key; });
    }

    void readEntry(const Entry& e, const engine::json::Node* v, int objectLine) {
        std::string& slot = out_.settings.*e.member;
        // The slot still holds its default here, since it is written only after the checks have
        // passed, so the message can quote the value that stays in force.
        std::string instead = "; using the default " + slot;
        std::string name = std::string("\"") + e.key + "\"";
        if (!v) return problem(objectLine, name + " is missing" + instead);
        if (!v->isString()) return problem(v->line, name + " needs " + wanted(e.kind) + " in double quotes, not " + v->kindName() + instead);
        if (e.kind == Kind::Link && !engine::isOpenableLink(std::string(v->string)))
            return problem(v->line, name + " is refused: only https links are opened, not \"" + std::string(v->string) + "\"" + instead);
        if (e.kind == Kind::AdUnit && !isAdUnit(v->string))
            return problem(v->line, name + " needs " + wanted(e.kind) + ", not \"" + std::string(v->string) + "\"" + instead);
        slot = v->string;
    }

    const std::string& file_;
    SettingsRead& out_;
};

std::filesystem::path defaultFile() { return std::filesystem::path(MAPLE_SOURCE_DIR) / "config" / "settings.json"; }

// The mutex guards both the path and the copy; an empty optional means the file has not been read
// since the path was last set.
struct Loaded {
    std::mutex mutex;
    std::filesystem::path file = defaultFile();
    std::optional<Settings> settings;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

// A settings file is a few hundred bytes; a larger one is not ours, and reading it would
// cost memory without bound.
constexpr std::size_t kMaxSettingsBytes = 64 << 10;

// A folder, a FIFO or a device at the settings' name is refused by what it is, unread.
SettingsRead readFile(const std::filesystem::path& path) {
    std::string why;
    std::optional<std::string> text = engine::dataFiles()->readFile(path, kMaxSettingsBytes, why);
    if (!text) {
        SettingsRead r;
        r.problems.push_back(path.string() + ": cannot be read (" + why + "); " + kAllDefaults);
        return r;
    }
    return readSettings(*text, path.string());
}

}  // namespace

SettingsRead readSettings(std::string_view text, const std::string& file) {
    SettingsRead out;
    Reader reader(file, out);
    engine::json::DocumentResult parsed = engine::json::parseDocument(std::string(text));
    const engine::json::Node& root = parsed.document.root();
    if (!parsed.ok) {
        reader.problem(parsed.line, parsed.error + "; " + kAllDefaults);
    } else if (!root.isObject()) {
        reader.problem(root.line, std::string("the settings are one object of named values, not ") + root.kindName() + "; " + kAllDefaults);
    } else {
        reader.read(root);
    }
    return out;
}

const Settings& settings() {
    Loaded& l = loaded();
    std::lock_guard lock(l.mutex);
    if (!l.settings) {
        // A failed read is stored as well, as defaults, so the file is not tried again and its
        // problems are not logged again until useSettingsFile() clears the copy.
        SettingsRead read = readFile(l.file);
        for (const std::string& p : read.problems) engine::logError(p);
        l.settings = std::move(read.settings);
    }
    return *l.settings;
}

void useSettingsFile(std::filesystem::path file) {
    Loaded& l = loaded();
    std::lock_guard lock(l.mutex);
    l.file = std::move(file);
    l.settings.reset();
}

}  // namespace game
