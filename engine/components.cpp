// The built-in components and the fields the scene data binds on them.
#include "engine/components.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"

namespace engine {
namespace {

// Graphic's members belong to the base class, so their member pointers are named with the
// derived type explicitly.
template <class T>
void describeGraphic(Describe<T>& d) {
    // The type of d depends on T, so the template keyword is needed for the parser to read what
    // follows as template arguments.
    d.template field<Color>("color", &T::color);
    d.template field<bool>("raycastTarget", &T::raycastTarget);
}

template <class T>
void describeClickable(Describe<T>& d) {
    d.template field<bool>("interactable", &T::interactable);
}

// An unknown word or a value that is not a string leaves out untouched, so the text keeps the
// alignment it had.
bool readAlign(const json::Node& v, TextAlign& out) {
    if (!v.isString()) return false;
    if (v.string == "left") out = TextAlign::Left;
    else if (v.string == "centre" || v.string == "center") out = TextAlign::Centre;
    else if (v.string == "right") out = TextAlign::Right;
    else return false;
    return true;
}

}  // namespace

void Image::describe(Describe<Image>& d) {
    describeGraphic(d);
    d.field("sprite", &Image::sprite);
}

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite);
    d.field("color", &SpriteRenderer::color);
}

void Text::describe(Describe<Text>& d) {
    describeGraphic(d);
    d.field("text", &Text::text);
    d.field("fontSize", &Text::fontSize);
    d.field("bold", &Text::bold);
    d.custom("align", [](Text& t, const json::Node* v, BindContext& ctx) {
        if (v && !readAlign(*v, t.align)) ctx.error(v->line, "field 'align' needs \"left\", \"centre\" or \"right\"");
    });
}

// --- buttons and toggles ---

void Button::click() {
    if (interactable) onClick.invoke();
}

void Button::describe(Describe<Button>& d) {
    describeClickable(d);
    d.field("onClick", &Button::onClick);
}

// Takes the toggle off its group's list, which would otherwise keep a dangling pointer. The
// group's destructor clears the link from the other side, so either may be destroyed first.
Toggle::~Toggle() { setGroup(nullptr); }

// Changes membership only. A toggle that is already on does not switch the others off by joining;
// start() or a later change does that.
void Toggle::setGroup(ToggleGroup* g) {
    if (group_ == g) return;
    if (group_) std::erase(group_->toggles_, this);
    group_ = g;
    if (group_) group_->toggles_.push_back(this);
}

void Toggle::setIsOn(bool on) { apply(on, true); }

// The new state is stored before anyone is told, so code called from here already sees it, and the
// early return ends repeated calls. With A on, turning B on shows B's graphic, switches A off with
// A's event, and only then fires B's event.
void Toggle::apply(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (graphic) graphic->setActive(on);
    if (on && group_) group_->notifyOn(this);
    if (notify) onValueChanged.invoke();
}

void Toggle::click() {
    if (!interactable) return;
    // In a group that must keep one on, tapping the one that is on changes nothing.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void Toggle::start() {
    // The state read from scene data was set without apply(), so the graphic and the group are
    // brought into line here. If two toggles of a group are both marked on, the first to start
    // stays on and switches the other off, which fires the other's onValueChanged.
    if (graphic) graphic->setActive(isOn_);
    if (isOn_ && group_) group_->notifyOn(this);
}

void Toggle::describe(Describe<Toggle>& d) {
    describeClickable(d);
    d.custom("isOn", [](Toggle& t, const json::Node* v, BindContext& ctx) {
        if (!v) return;
        if (!v->isBool()) return ctx.error(v->line, "field 'isOn' needs true or false, not " + std::string(v->kindName()));
        // Written directly, because setIsOn() would fire the event and touch the graphic and group
        // while the fields are still being bound.
        t.isOn_ = v->boolean;
    });
    d.custom("group", [](Toggle& t, const json::Node* v, BindContext& ctx) {
        if (!v || v->isNull()) return;
        SceneObject* o = detail::readObject(v, "group", ctx);
        if (!o) return;
        auto* g = o->get<ToggleGroup>();
        if (!g) return ctx.error(v->line, "field 'group' wants a ToggleGroup but object '" + o->name() + "' has none");
        t.setGroup(g);
    });
    d.field("graphic", &Toggle::graphic, true);
    d.field("onValueChanged", &Toggle::onValueChanged);
}

ToggleGroup::~ToggleGroup() {
    // Clears the pointer directly; setGroup(nullptr) would erase from toggles_ while this loop
    // walks it.
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

// Returns null when none is on.
Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::notifyOn(Toggle* on) {
    // Walks a copy, because switching a toggle off fires its event, and a handler that moves a
    // toggle to another group would change toggles_ under the loop.
    auto others = toggles_;
    for (Toggle* t : others)
        if (t != on && t->isOn()) t->apply(false, true);
}

void ToggleGroup::describe(Describe<ToggleGroup>& d) { d.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

// --- slider and layout ---

void Slider::setValue(float v) {
    // std::clamp requires minValue <= maxValue.
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    layoutFill();
}

void Slider::start() { layoutFill(); }

void Slider::layoutFill() {
    if (!fill) return;
    // The full width and position are taken once, before the first resize; a negative width means
    // not taken yet. Reading them again later would treat an already shortened bar as the full
    // one.
    if (fillWidth_ < 0) {
        fillWidth_ = fill->size().x;
        fillX_ = fill->localPosition().x;
    }
    float range = maxValue - minValue;
    // An empty range shows an empty bar instead of dividing by zero.
    float frac = range > 0 ? (value_ - minValue) / range : 0;
    // The bar grows from its left edge.
    float w = fillWidth_ * frac;
    fill->setSize({w, fill->size().y});
    // Positions refer to the centre, so the bar moves left by half of what it lost. With a full
    // width of 200 at x = 0 and a fraction of 0.25, the width is 50 and x is -75: the left edge
    // stays at -100.
    fill->setLocalPosition({fillX_ - (fillWidth_ - w) * 0.5f, fill->localPosition().y});
}

void Slider::describe(Describe<Slider>& d) {
    d.field("minValue", &Slider::minValue);
    d.field("maxValue", &Slider::maxValue);
    d.field("wholeNumbers", &Slider::wholeNumbers);
    d.custom("value", [](Slider& s, const json::Node* v, BindContext& ctx) {
        double x;
        if (v && detail::readNumber(v, x, ctx, "value")) s.value_ = static_cast<float>(x);
    });
    d.field("fill", &Slider::fill, true);
}

void LayoutGroup::layout() {
    Vec2 size = object().size();
    // Child positions are relative to the centre of this object, with y pointing up, so a row
    // starts at minus half the width and a column at plus half the height. For a width of 300 and
    // padding and spacing of 8, the cursor starts at -142; a child 100 wide is centred at -92 and
    // the next one begins at -34.
    float cursor = vertical ? size.y * 0.5f - padding : -size.x * 0.5f + padding;
    for (SceneObject* c : object().children()) {
        // Hidden children take no space, so the rest close up on the next update.
        if (!c->activeSelf()) continue;
        Vec2 cs = c->size();
        if (vertical) {
            c->setLocalPosition({0, cursor - cs.y * 0.5f});
            cursor -= cs.y + spacing;
        } else {
            c->setLocalPosition({cursor + cs.x * 0.5f, 0});
            cursor += cs.x + spacing;
        }
    }
}

void LayoutGroup::describe(Describe<LayoutGroup>& d) {
    d.field("spacing", &LayoutGroup::spacing);
    d.field("padding", &LayoutGroup::padding);
    d.field("vertical", &LayoutGroup::vertical);
}

// --- sound and physics ---

void AudioSource::playOneShot() {
    // The object's scene pointer is tested before scene() is called, as that dereferences it. A
    // source without a scene or an engine stays silent.
    if (mute || clip.empty() || !object().scene() || !scene().hasEngine()) return;
    // Only plays that pass the check above are recorded, so a muted source leaves no entry.
    engine().recordSound(clip.name());
    engine().audio().playOneShot(clip, volume);
}

// Looping sources are the music, which the engine plays while they are on screen; a
// one-shot source that plays on awake sounds once when it first appears.
void AudioSource::start() {
    if (playOnAwake && !loop) playOneShot();
}

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip);
    d.field("mute", &AudioSource::mute);
    d.field("loop", &AudioSource::loop);
    d.field("playOnAwake", &AudioSource::playOnAwake);
    d.field("volume", &AudioSource::volume);
}

// Velocity is in units per second: 100 moves the object 2 units per step, whatever the frame rate.
void Rigidbody2D::fixedUpdate() { object().translate(velocity * kFixedStep); }

void Rigidbody2D::describe(Describe<Rigidbody2D>& d) { d.field("velocity", &Rigidbody2D::velocity); }

}  // namespace engine

using engine::AudioSource;
using engine::Button;
using engine::Image;
using engine::LayoutGroup;
using engine::Rigidbody2D;
using engine::Slider;
using engine::SpriteRenderer;
using engine::Text;
using engine::Toggle;
using engine::ToggleGroup;
REGISTER_COMPONENT(Image)
REGISTER_COMPONENT(SpriteRenderer)
REGISTER_COMPONENT(Text)
REGISTER_COMPONENT(Button)
REGISTER_COMPONENT(Toggle)
REGISTER_COMPONENT(ToggleGroup)
REGISTER_COMPONENT(Slider)
REGISTER_COMPONENT(LayoutGroup)
REGISTER_COMPONENT(AudioSource)
REGISTER_COMPONENT(Rigidbody2D)
