#pragma once
// Binding by name. Every component type declares, in one describe() function, its bound
// fields and its handlers, name beside member:
//
//     static void describe(engine::Describe<GameManager>& d) {
//         d.field("Room1", &GameManager::Room1);
//         d.handler("Pushcabidoor", &GameManager::Pushcabidoor);
//     }
//
// or, so that name and member cannot drift, BIND_FIELD(d, Room1) and BIND_HANDLER(d, Pushcabidoor).
// The scene loader binds the fields from the scene data and resolves button targets
// ("GameManager.Pushcabidoor") through this registry; --list-handlers prints it.
#include <concepts>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets.hpp"
#include "engine/component.hpp"
#include "engine/event.hpp"
#include "engine/json.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine {

// What the loader offers a field while binding it. Every problem goes through error(), so
// that all of them are collected with file and line before the scene refuses to start.
class BindContext {
public:
    virtual ~BindContext() = default;
    // An object by name (or "a/b" path); reports "no object" or "duplicate name" and gives null.
    virtual SceneObject* object(std::string_view name, int line, std::string_view field) = 0;
    virtual Sprite sprite(const json::Node& v, std::string_view field) = 0;
    virtual AudioClip clip(const json::Node& v, std::string_view field) = 0;
    virtual bool handler(const json::Node& v, std::string_view field, HandlerRef& out) = 0;
    virtual void error(int line, std::string message) = 0;
    // The line of the component entry being bound, for fields that the scene leaves out.
    virtual int componentLine() const = 0;
    // Anything a component needs beyond plain fields (animation clips, toggle groups).
    virtual Scene& scene() = 0;
};

enum class FieldKind { Object, Component, Objects, Sprite, Sprites, Clip, String, Float, Int, Bool, Color, Vec2, Event, Custom };

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Custom;
    std::string componentType;  // for Component fields: the wanted type's name
    // Object and component fields left out of the scene data bind to the object of the
    // field's own name; other fields left out keep their default.
    bool required = false;
    // Applies the scene's value (null when the scene leaves the field out).
    std::function<void(Component&, const json::Node*, BindContext&)> bind;
    // The value as text, for the harness's "expect field" and for dumps; empty if not readable.
    std::function<std::string(const Component&)> read;
};

struct HandlerInfo {
    std::string name;
    std::function<void(Component&)> call;
};

struct TypeInfo {
    std::string name;
    // Whether the type has a start, update or fixed update of its own, which the engine
    // calls in a frame; the others need no visit at all.
    bool lifecycle = true;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    const FieldInfo* field(std::string_view n) const;
    const HandlerInfo* handler(std::string_view n) const;
    // The place of a field in `fields`, or -1.
    int fieldIndex(std::string_view n) const;

    // Looking fields and handlers up by name without a walk over all of them: the game's
    // manager declares hundreds, and a scene binds each of them and names many.
    void indexNames();

private:
    std::unordered_map<std::string_view, int> fieldsByName_;
    std::unordered_map<std::string_view, int> handlersByName_;
};

class Registry {
public:
    static Registry& instance();
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;  // by name
    std::unique_ptr<Component> create(const TypeInfo& type) const;

    template <class T>
    void add(std::string name);

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string_view, const TypeInfo*> byName_;
};

// The name a component class is registered under; every class has `static constexpr
// const char* kTypeName`.
template <class T>
concept NamedComponent = std::derived_from<T, Component> && requires { T::kTypeName; };

namespace detail {
std::string formatFloat(double v);
bool readNumber(const json::Node* v, double& out, BindContext& ctx, std::string_view field);
bool readColor(const json::Node& v, Color& out, BindContext& ctx, std::string_view field);
bool readVec2(const json::Node& v, Vec2& out, BindContext& ctx, std::string_view field);
SceneObject* readObject(const json::Node* v, std::string_view field, BindContext& ctx);
}  // namespace detail

template <class T>
class Describe {
public:
    using Owner = T;
    explicit Describe(TypeInfo& type) : type_(type) {}

    // optional: an object or component field that stays null when the scene leaves it out
    // (instead of binding to the object of the field's own name).
    template <class M>
    void field(const char* name, M T::*member, bool optional = false);

    // A field whose scene value needs its own reading (animation clips and the like).
    void custom(const char* name, std::function<void(T&, const json::Node*, BindContext&)> bind) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldKind::Custom;
        f.bind = [bind](Component& c, const json::Node* v, BindContext& ctx) { bind(static_cast<T&>(c), v, ctx); };
        type_.fields.push_back(std::move(f));
    }

    void handler(const char* name, void (T::*member)()) {
        type_.handlers.push_back({name, [member](Component& c) { (static_cast<T&>(c).*member)(); }});
    }

private:
    TypeInfo& type_;
};

#define BIND_FIELD(d, member) (d).field(#member, &std::remove_cvref_t<decltype(d)>::Owner::member)
#define BIND_HANDLER(d, member) (d).handler(#member, &std::remove_cvref_t<decltype(d)>::Owner::member)

template <class T>
template <class M>
void Describe<T>::field(const char* name, M T::*member, bool optional) {
    FieldInfo f;
    f.name = name;
    std::string fname = name;
    if constexpr (std::is_same_v<M, SceneObject*>) {
        f.kind = FieldKind::Object;
        f.required = !optional;
        f.bind = [member, fname, optional](Component& c, const json::Node* v, BindContext& ctx) {
            if (!v && optional) return;
            static_cast<T&>(c).*member = detail::readObject(v, fname, ctx);
        };
        f.read = [member](const Component& c) {
            auto* o = static_cast<const T&>(c).*member;
            return o ? o->name() : std::string("none");
        };
    } else if constexpr (std::is_pointer_v<M> && NamedComponent<std::remove_pointer_t<M>>) {
        using C = std::remove_pointer_t<M>;
        f.kind = FieldKind::Component;
        f.componentType = C::kTypeName;
        f.required = !optional;
        f.bind = [member, fname, optional](Component& c, const json::Node* v, BindContext& ctx) {
            if (!v && optional) return;
            SceneObject* o = detail::readObject(v, fname, ctx);
            if (!o) return;
            C* comp = o->template get<C>();
            if (!comp) {
                ctx.error(v ? v->line : ctx.componentLine(),
                          "field '" + fname + "' wants a " + C::kTypeName + " but object '" + o->name() + "' has none");
                return;
            }
            static_cast<T&>(c).*member = comp;
        };
    } else if constexpr (std::is_same_v<M, std::vector<SceneObject*>>) {
        f.kind = FieldKind::Objects;
        f.required = true;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (!v) {
                ctx.error(ctx.componentLine(), "field '" + fname + "' needs a list of objects");
                return;
            }
            if (!v->isArray()) {
                ctx.error(v->line, "field '" + fname + "' needs a list of objects, not " + v->kindName());
                return;
            }
            std::vector<SceneObject*> out;
            for (auto& e : v->array) out.push_back(detail::readObject(&e, fname, ctx));
            static_cast<T&>(c).*member = std::move(out);
        };
        f.read = [member](const Component& c) { return std::to_string((static_cast<const T&>(c).*member).size()); };
    } else if constexpr (std::is_same_v<M, Sprite>) {
        f.kind = FieldKind::Sprite;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (v) static_cast<T&>(c).*member = ctx.sprite(*v, fname);
        };
        f.read = [member](const Component& c) { return (static_cast<const T&>(c).*member).path; };
    } else if constexpr (std::is_same_v<M, std::vector<Sprite>>) {
        f.kind = FieldKind::Sprites;
        f.required = true;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (!v || !v->isArray()) {
                ctx.error(v ? v->line : ctx.componentLine(), "field '" + fname + "' needs a list of sprites");
                return;
            }
            std::vector<Sprite> out;
            for (auto& e : v->array) out.push_back(ctx.sprite(e, fname));
            static_cast<T&>(c).*member = std::move(out);
        };
        f.read = [member](const Component& c) { return std::to_string((static_cast<const T&>(c).*member).size()); };
    } else if constexpr (std::is_same_v<M, AudioClip>) {
        f.kind = FieldKind::Clip;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (v) static_cast<T&>(c).*member = ctx.clip(*v, fname);
        };
        f.read = [member](const Component& c) { return (static_cast<const T&>(c).*member).name(); };
    } else if constexpr (std::is_same_v<M, std::string>) {
        f.kind = FieldKind::String;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (!v) return;
            if (!v->isString()) {
                ctx.error(v->line, "field '" + fname + "' needs a string, not " + v->kindName());
                return;
            }
            static_cast<T&>(c).*member = v->string;
        };
        f.read = [member](const Component& c) { return static_cast<const T&>(c).*member; };
    } else if constexpr (std::is_same_v<M, bool>) {
        f.kind = FieldKind::Bool;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (!v) return;
            if (!v->isBool()) {
                ctx.error(v->line, "field '" + fname + "' needs true or false, not " + v->kindName());
                return;
            }
            static_cast<T&>(c).*member = v->boolean;
        };
        f.read = [member](const Component& c) { return std::string((static_cast<const T&>(c).*member) ? "true" : "false"); };
    } else if constexpr (std::is_arithmetic_v<M>) {
        f.kind = std::is_integral_v<M> ? FieldKind::Int : FieldKind::Float;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            double d;
            if (!v || !detail::readNumber(v, d, ctx, fname)) return;
            if (std::is_integral_v<M> && d != double(static_cast<long long>(d))) {
                ctx.error(v->line, "field '" + fname + "' needs a whole number");
                return;
            }
            static_cast<T&>(c).*member = static_cast<M>(d);
        };
        f.read = [member](const Component& c) {
            if constexpr (std::is_integral_v<M>)
                return std::to_string(static_cast<const T&>(c).*member);
            else
                return detail::formatFloat(static_cast<const T&>(c).*member);
        };
    } else if constexpr (std::is_same_v<M, Color>) {
        f.kind = FieldKind::Color;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (v) detail::readColor(*v, static_cast<T&>(c).*member, ctx, fname);
        };
    } else if constexpr (std::is_same_v<M, Vec2>) {
        f.kind = FieldKind::Vec2;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (v) detail::readVec2(*v, static_cast<T&>(c).*member, ctx, fname);
        };
    } else if constexpr (std::is_same_v<M, Event>) {
        f.kind = FieldKind::Event;
        f.bind = [member, fname](Component& c, const json::Node* v, BindContext& ctx) {
            if (!v) return;
            auto add = [&](const json::Node& e) {
                HandlerRef ref;
                if (ctx.handler(e, fname, ref)) (static_cast<T&>(c).*member).addPersistent(ref);
            };
            if (v->isArray())
                for (auto& e : v->array) add(e);
            else
                add(*v);
        };
    } else {
        static_assert(sizeof(M) == 0, "this field type cannot be bound from scene data");
    }
    type_.fields.push_back(std::move(f));
}

template <class T>
void Registry::add(std::string name) {
    auto t = std::make_unique<TypeInfo>();
    t->name = std::move(name);
    t->create = [] { return std::unique_ptr<Component>(new T()); };
    using Call = void (Component::*)();
    t->lifecycle = !std::is_same_v<decltype(&T::start), Call> || !std::is_same_v<decltype(&T::update), Call> ||
                   !std::is_same_v<decltype(&T::fixedUpdate), Call>;
    Describe<T> d(*t);
    T::describe(d);
    t->indexNames();
    byName_.emplace(t->name, t.get());
    types_.push_back(std::move(t));
}

// Attaches a new component of a registered type to an object built by code (ad overlays,
// tests), with its type information as the loader would give it.
template <NamedComponent T>
T* addComponent(SceneObject& o) {
    const TypeInfo* type = Registry::instance().find(T::kTypeName);
    std::unique_ptr<Component> c = type ? Registry::instance().create(*type) : std::unique_ptr<Component>(new T());
    return static_cast<T*>(o.addComponent(std::move(c)));
}

// Registers a component class at start-up: REGISTER_COMPONENT(GameManager);
#define REGISTER_COMPONENT(T)                                            \
    namespace {                                                          \
    const bool registered_##T = [] {                                     \
        ::engine::Registry::instance().template add<T>(T::kTypeName);    \
        return true;                                                     \
    }();                                                                 \
    }

}  // namespace engine
