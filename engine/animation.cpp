// Keyframed animation clips: reading them from scene data, sampling, play and rewind.
#include <algorithm>
#include <cmath>

#include "engine/components.hpp"
#include "engine/log.hpp"
#include "engine/object.hpp"

namespace engine {
namespace {

using Property = AnimTrack::Property;

// Gives the stepped value for tracks that can't be blended. The last key in the list whose time is
// not after t wins, so of two keys at the same time the later one counts. Before the first key the
// first one is used. Keys must not be empty, since front() is read at once.
const AnimTrack::Key& keyAtOrBefore(const std::vector<AnimTrack::Key>& keys, float t) {
    const AnimTrack::Key* k = &keys.front();
    for (auto& key : keys)
        if (key.time <= t) k = &key;
    return *k;
}

// The two keys around t and how far t is between them (0 at a, 1 at b).
std::pair<const AnimTrack::Key*, float> between(const std::vector<AnimTrack::Key>& keys, float t, const AnimTrack::Key*& b) {
    // Up to the first key, or with a single key, both ends are that key, so the blend yields its
    // value unchanged. b is set on every path, so callers may dereference it without a check.
    if (t <= keys.front().time || keys.size() == 1) {
        b = &keys.front();
        return {&keys.front(), 0.f};
    }
    // Takes the first key at or after t as the right end. With keys at 0, 1, 1 and 2, t = 1 stops
    // at the first key at 1 (fraction 1), while t = 1.5 blends the second key at 1 with the one at
    // 2 (fraction 0.5). Two keys at one time thus make a jump.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            b = &keys[i];
            float span = keys[i].time - a.time;
            return {&a, span > 0 ? (t - a.time) / span : 1.f};
        }
    }
    // Past the last key its value holds.
    b = &keys.back();
    return {&keys.back(), 0.f};
}

Color lerpColor(const Color& a, const Color& b, float f) {
    return {lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f)};
}

// An object may carry a graphic, a sprite renderer, both or neither; whichever is there gets the
// colour, alpha included.
void setColor(SceneObject& o, const Color& c) {
    if (auto* g = o.get<Graphic>()) g->color = c;
    if (auto* s = o.get<SpriteRenderer>()) s->color = c;
}

// Leaves red, green and blue alone, so an alpha track can fade an object whose colour is set
// elsewhere.
void setAlpha(SceneObject& o, float alpha) {
    if (auto* g = o.get<Graphic>()) g->color.a = alpha;
    if (auto* s = o.get<SpriteRenderer>()) s->color.a = alpha;
}

void setSprite(SceneObject& o, const Sprite& sp) {
    if (auto* i = o.get<Image>()) i->sprite = sp;
    if (auto* s = o.get<SpriteRenderer>()) s->sprite = sp;
}

// std::get throws if a key holds another type than its property calls for; readKeyValue keeps the
// two in step when the clip is read. A track without keys is skipped here because the key lookups
// read the first key unconditionally.
void sampleTrack(const AnimTrack& track, float t) {
    if (!track.target || track.keys.empty()) return;
    SceneObject& o = *track.target;
    const AnimTrack::Key* b = nullptr;
    switch (track.property) {
    case Property::Active: o.setActive(std::get<bool>(keyAtOrBefore(track.keys, t).value)); break;
    case Property::Sprite: setSprite(o, std::get<Sprite>(keyAtOrBefore(track.keys, t).value)); break;
    case Property::Position: {
        auto [a, f] = between(track.keys, t, b);
        Vec2 pa = std::get<Vec2>(a->value), pb = std::get<Vec2>(b->value);
        o.setLocalPosition({lerp(pa.x, pb.x, f), lerp(pa.y, pb.y, f)});
        break;
    }
    case Property::Color: {
        auto [a, f] = between(track.keys, t, b);
        setColor(o, lerpColor(std::get<Color>(a->value), std::get<Color>(b->value), f));
        break;
    }
    case Property::Alpha: {
        auto [a, f] = between(track.keys, t, b);
        setAlpha(o, lerp(std::get<float>(a->value), std::get<float>(b->value), f));
        break;
    }
    }
}

// --- reading clips from scene data ---

bool readProperty(const json::Node* v, Property& out) {
    // On failure out keeps its old value, and the caller reports the error.
    if (!v || !v->isString()) return false;
    static const std::pair<const char*, Property> names[] = {
        {"active", Property::Active}, {"position", Property::Position}, {"color", Property::Color},
        {"alpha", Property::Alpha},   {"sprite", Property::Sprite}};
    for (auto& [n, p] : names)
        if (v->string == n) {
            out = p;
            return true;
        }
    return false;
}

// Stores the variant alternative that sampleTrack later asks for with std::get. A new property
// needs a case both here and there.
bool readKeyValue(const json::Node& v, Property p, AnimTrack::Key& key, BindContext& ctx) {
    switch (p) {
    case Property::Active:
        if (!v.isBool()) return false;
        key.value = v.boolean;
        return true;
    case Property::Position: {
        Vec2 out;
        if (!v.isArray() || !detail::readVec2(v, out, ctx, "clips")) return false;
        key.value = out;
        return true;
    }
    case Property::Color: {
        Color out;
        if (!detail::readColor(v, out, ctx, "clips")) return false;
        key.value = out;
        return true;
    }
    case Property::Alpha:
        if (!v.isNumber()) return false;
        // The variant has a float alternative but none for double, so the parsed number is
        // converted first.
        key.value = static_cast<float>(v.number);
        return true;
    case Property::Sprite:
        key.value = ctx.sprite(v, "clips");
        return true;
    }
    return false;
}

// Reports a bad key and carries on with the next, so one load can show several mistakes. If no key
// is usable, the track stays empty and sampling passes over it.
void readKeys(const json::Node& keys, AnimTrack& track, BindContext& ctx) {
    if (!keys.isArray() || keys.array.empty()) return ctx.error(keys.line, "an animation track needs a list of [time, value] keys");
    float last = -1;
    for (auto& k : keys.array) {
        AnimTrack::Key key;
        if (!k.isArray() || k.array.size() != 2 || !k.array[0].isNumber()) {
            ctx.error(k.line, "an animation key is [time, value]");
            continue;
        }
        key.time = static_cast<float>(k.array[0].number);
        // A key that is out of order is reported but still added; the search in between() relies
        // on rising times.
        if (key.time < last) ctx.error(k.line, "animation keys must be in time order");
        last = key.time;
        if (!readKeyValue(k.array[1], track.property, key, ctx)) {
            ctx.error(k.array[1].line, "this value does not fit the track's property");
            continue;
        }
        track.keys.push_back(std::move(key));
    }
}

// A track that fails one of the checks here is left out of the clip, while the clip's other tracks
// are still read. A missing path stays empty, which means the animated object itself.
void readTrack(const json::Node& t, Animation& anim, AnimClip& clip, BindContext& ctx) {
    AnimTrack track;
    if (const json::Node* p = t.find("path")) {
        if (!p->isString()) return ctx.error(p->line, "an animation track's path is a string");
        track.path = p->string;
    }
    if (!readProperty(t.find("property"), track.property))
        return ctx.error(t.line, "an animation track needs \"property\": active, position, color, alpha or sprite");
    // The path is looked up once, at load, so a misspelt one is reported with its line in the
    // scene data and sampling needs no search.
    track.target = anim.object().findPath(track.path);
    if (!track.target)
        return ctx.error(t.line, "animation '" + clip.name + "' has no object '" + track.path + "' under '" +
                                     anim.object().name() + "'");
    if (const json::Node* keys = t.find("keys"))
        readKeys(*keys, track, ctx);
    else
        return ctx.error(t.line, "an animation track needs \"keys\"");
    // The clip grows to its latest key over all tracks: keys ending at 0.5 and 1.2 give a length
    // of 1.2.
    for (auto& k : track.keys) clip.length = std::max(clip.length, k.time);
    clip.tracks.push_back(std::move(track));
}

void readClip(const json::Node& c, Animation& anim, BindContext& ctx) {
    const json::Node* name = c.find("name");
    if (!c.isObject() || !name || !name->isString() || name->string.empty())
        return ctx.error(c.line, "an animation clip needs a \"name\"");
    AnimClip clip;
    // Set before the tracks are read, because their error messages quote the clip's name.
    clip.name = name->string;
    if (const json::Node* loop = c.find("loop")) clip.loop = loop->isBool() && loop->boolean;
    const json::Node* tracks = c.find("tracks");
    if (!tracks || !tracks->isArray()) return ctx.error(c.line, "animation '" + clip.name + "' needs a list of \"tracks\"");
    for (auto& t : tracks->array) readTrack(t, anim, clip, ctx);
    // An explicit length can only extend the clip. With the last key at 1, a length of 1.5 holds
    // the final values for another 0.5 s, and a length of 0.5 leaves it at 1.
    if (const json::Node* len = c.find("length"); len && len->isNumber())
        clip.length = std::max(clip.length, static_cast<float>(len->number));
    // The first clip of a name is kept and the later one is dropped.
    if (anim.clips.count(clip.name)) return ctx.error(c.line, "animation clip '" + clip.name + "' is declared twice");
    anim.clips.emplace(clip.name, std::move(clip));
}

}  // namespace

// Tracks apply in list order, so where two of them set the same thing the later wins. A colour
// track listed after an alpha track, for example, overwrites its alpha.
void Animation::sample(const AnimClip& clip, float t) {
    for (auto& track : clip.tracks) sampleTrack(track, t);
}

bool Animation::play(const std::string& name) {
    auto it = clips.find(name);
    if (it == clips.end()) {
        logError("animation '" + name + "' not found on " + object().path());
        return false;
    }
    // Points into the clips map. Adding other clips doesn't move the entry, but erasing this one
    // while it plays would leave the pointer dangling.
    playing_ = &it->second;
    time_ = 0;
    // Applies the first values at once instead of waiting for the next advance(). A track whose
    // first key comes later than 0 already takes that key's value.
    sample(*playing_, 0);
    return true;
}

void Animation::rewind(const std::string& name) {
    auto it = clips.find(name);
    if (it == clips.end()) {
        logError("animation '" + name + "' not found on " + object().path());
        return;
    }
    if (playing_ == &it->second) playing_ = nullptr;
    time_ = 0;
    sample(it->second, 0);
}

const std::string& Animation::playingName() const {
    // A reference is returned, so the "nothing is playing" case needs an empty string that
    // outlives the call.
    static const std::string none;
    return playing_ ? playing_->name : none;
}

void Animation::advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    // Kept in a local because playing_ is cleared below, before the final sample is taken.
    const AnimClip* clip = playing_;
    // Wraps and keeps the overshoot: with a length of 2, a time of 2.3 becomes 0.3. A looping clip
    // of length 0 goes to the other branch, since fmod by zero gives NaN, and so ends on its first
    // advance.
    if (clip->loop && clip->length > 0) {
        time_ = std::fmod(time_, clip->length);
    } else if (time_ >= clip->length) {
        // Clamping makes the last sample land exactly on the end, however long the frame was, and
        // the objects keep those values after the clip stops.
        time_ = clip->length;
        playing_ = nullptr;
    }
    sample(*clip, time_);
}

void Animation::start() {
    // A clip that was already set playing before start() is not replaced by the default one.
    if (!defaultClip.empty() && !playing_) play(defaultClip);
}

void Animation::describe(Describe<Animation>& d) {
    d.custom("clips", [](Animation& a, const json::Node* v, BindContext& ctx) {
        if (!v) return;
        if (!v->isArray()) return ctx.error(v->line, "field 'clips' needs a list of animation clips");
        for (auto& c : v->array) readClip(c, a, ctx);
    });
    d.custom("defaultClip", [](Animation& a, const json::Node* v, BindContext& ctx) {
        if (!v) return;
        if (!v->isString()) return ctx.error(v->line, "field 'defaultClip' needs a clip name");
        a.defaultClip = v->string;
        // The name is stored even when it is reported as unknown. With no clips read the check is
        // skipped, and play() logs the missing clip when start() asks for it.
        if (!a.clips.empty() && !a.clips.count(a.defaultClip))
            ctx.error(v->line, "field 'defaultClip' names a clip '" + a.defaultClip + "' that this animation does not have");
    });
}

}  // namespace engine

using engine::Animation;
REGISTER_COMPONENT(Animation)
