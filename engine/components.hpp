#pragma once
// The engine's built-in components. Each is bound from scene data by the fields its
// describe() lists; the front ends draw images, sprite renderers and texts in tree order.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets.hpp"
#include "engine/component.hpp"
#include "engine/event.hpp"
#include "engine/math.hpp"
#include "engine/reflect.hpp"

namespace engine {

// Anything drawn with a colour. Images and texts can also receive taps.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    static constexpr const char* kTypeName = "Image";
    Sprite sprite;
    static void describe(Describe<Image>& d);
};

// A sprite drawn in the world; it takes no taps. Its colour is the material colour.
class SpriteRenderer : public Component {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";
    Sprite sprite;
    Color color;
    static void describe(Describe<SpriteRenderer>& d);
};

enum class TextAlign { Left, Centre, Right };

class Text : public Graphic {
public:
    static constexpr const char* kTypeName = "Text";
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 36;
    TextAlign align = TextAlign::Centre;
    bool bold = false;
    static void describe(Describe<Text>& d);
};

// Something that reacts to a tap on its object (or on a child that has no reaction of its own).
class Clickable : public Component {
public:
    bool interactable = true;
    virtual void click() = 0;
};

class Button : public Clickable {
public:
    static constexpr const char* kTypeName = "Button";
    Event onClick;
    void click() override;
    static void describe(Describe<Button>& d);
};

class ToggleGroup;

class Toggle : public Clickable {
public:
    static constexpr const char* kTypeName = "Toggle";
    ~Toggle() override;
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    ToggleGroup* group() const { return group_; }
    void setGroup(ToggleGroup* g);
    Event onValueChanged;
    // A tap turns it on; in a group that allows switching off, a tap on an "on" toggle turns it off.
    void click() override;
    void start() override;
    static void describe(Describe<Toggle>& d);

    // The object shown while the toggle is on (its checkmark or highlight), if any.
    SceneObject* graphic = nullptr;

private:
    void apply(bool on, bool notify);
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    friend class ToggleGroup;
};

// At most one toggle of the group is on; turning one on turns the others off.
class ToggleGroup : public Component {
public:
    static constexpr const char* kTypeName = "ToggleGroup";
    ~ToggleGroup() override;
    bool allowSwitchOff = false;
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* activeToggle() const;
    static void describe(Describe<ToggleGroup>& d);

private:
    friend class Toggle;
    void notifyOn(Toggle* t);
    std::vector<Toggle*> toggles_;
};

class Slider : public Component {
public:
    static constexpr const char* kTypeName = "Slider";
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value() const { return value_; }
    void setValue(float v);
    // The object whose width follows the value (the bar's fill), if any.
    SceneObject* fill = nullptr;
    static void describe(Describe<Slider>& d);
    void start() override;

private:
    void layoutFill();
    float value_ = 0;
    float fillWidth_ = -1;  // the fill's width and x at a full bar, taken from the scene
    float fillX_ = 0;
};

// Packs its active children side by side, left to right from its left edge (the item bar).
class LayoutGroup : public Component {
public:
    static constexpr const char* kTypeName = "LayoutGroup";
    float spacing = 8;
    float padding = 8;
    bool vertical = false;
    void update() override { layout(); }
    void start() override { layout(); }
    void layout();
    static void describe(Describe<LayoutGroup>& d);
};

class AudioSource : public Component {
public:
    static constexpr const char* kTypeName = "AudioSource";
    AudioClip clip;
    bool mute = false;
    bool loop = false;          // music: loops while its object is on screen and not muted
    bool playOnAwake = false;
    float volume = 1;
    // Plays the clip once, overlapping whatever plays already; a muted source plays nothing.
    void playOneShot();
    void start() override;
    static void describe(Describe<AudioSource>& d);
};

// Named clips of keyframed tracks on the animated object and its descendants.
struct AnimTrack {
    enum class Property { Active, Position, Color, Alpha, Sprite };
    std::string path;  // relative to the animated object; "" is the object itself
    Property property = Property::Active;
    struct Key {
        float time = 0;
        std::variant<bool, Vec2, Color, float, Sprite> value;
    };
    std::vector<Key> keys;
    SceneObject* target = nullptr;  // resolved when the scene loads
};

struct AnimClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
};

class Animation : public Component {
public:
    static constexpr const char* kTypeName = "Animation";
    std::map<std::string, AnimClip> clips;
    // Plays the named clip from its start (stopping any other clip of this component).
    bool play(const std::string& clip);
    // Puts the named clip back to its first frame and stops it.
    void rewind(const std::string& clip);
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& clip) const { return playing_ && playing_->name == clip; }
    const std::string& playingName() const;
    float time() const { return time_; }
    // Advances the playing clip by dt game seconds and applies it.
    void advance(float dt);
    static void sample(const AnimClip& clip, float t);
    static void describe(Describe<Animation>& d);
    std::string defaultClip;  // played when the object is first shown, like playAutomatically
    void start() override;

private:
    const AnimClip* playing_ = nullptr;
    float time_ = 0;
};

// A 2D body moved by its velocity at every fixed step of 0.02 s.
class Rigidbody2D : public Component {
public:
    static constexpr const char* kTypeName = "Rigidbody2D";
    Vec2 velocity;
    void fixedUpdate() override;
    static void describe(Describe<Rigidbody2D>& d);
};

// Called by the engine on the object that a drag started on (and its parents, up to the
// first that handles it).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // screen: the pointer's position in window pixels; the engine converts it with the camera.
    virtual void onDrag(Vec2 screen) = 0;
};

inline constexpr float kFixedStep = 0.02f;

}  // namespace engine
