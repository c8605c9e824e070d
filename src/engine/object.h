// Objects of a scene and the components on them. An object has a name, a tag, a layer, an active
// flag, a parent and children, a local position and scale; behaviours are the components that get
// the world's callbacks (see world.h for when each one comes).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class World;
class GameObject;
class Log;
class Random;
class Animator;
class Canvas;
class CanvasGroup;
class Button;
class Image;
class Text;
class Sprite;
class SpriteMesh;
class ParticleEffect;
class Collider;
class Body;

// A small number for each class, given as the class is first asked about: the world keeps what it
// holds per class (components, single instances, game state) in plain lists at that number, so
// finding them never hashes a class's name.
uint32_t nextTypeSlot();
template <class T> uint32_t typeSlot() {
    static const uint32_t slot = nextTypeSlot();
    return slot;
}

class Component {
  public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *object_; }
    // Added to an object yet (a component is made before it is added).
    bool attached() const { return object_ != nullptr; }
    World& world() const;
    const Lifetime& lifetime() const { return lifetime_; }
    // Another component on the same object, or null.
    template <class T> T* get() const;

  private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    Lifetime lifetime_;
    uint32_t typeSlot_ = 0; // the class it was added as
    uint8_t listed_ = 0;    // which of the world's lists of colliders, bodies and buttons hold it
};

// A component with game logic. Override the callbacks it needs.
class Behaviour : public Component {
  public:
    // Called once, when the object first becomes active (also right after it is built, if active).
    virtual void onCreated() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Called once, before the first every-frame update, in the first frame the behaviour is active.
    virtual void onStart() {}
    // A behaviour that keeps these two as they are has nothing to do in a frame: once the world has
    // called one of them, it leaves the behaviour out of that pass of the frame.
    virtual void onUpdate();
    // After the frame's updates, due calls and routines: a view writes what it shows from the state.
    virtual void onFrameEnd();
    virtual void onContactBegin(GameObject& /*other*/) {}
    virtual void onContactEnd(GameObject& /*other*/) {}
    virtual void onTapped() {}
    // The application went to the background (true) or came back (false).
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onDestroyed() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // A behaviour whose onUpdate has nothing to do until something it follows changes may sleep:
    // the frame leaves its onUpdate out until it is woken, or enabled (or activated) again.
    void sleep();
    void wake();
    bool asleep() const { return asleep_; }

    // Calls `fn` once after `delay` seconds, under `name`.
    void invoke(std::string name, float delay, std::function<void()> fn);
    // Calls `fn` after `delay` seconds and then every `interval` seconds, under `name`.
    void invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    // Cancels every pending call of this behaviour with that name.
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

    // Starts a routine; it runs at once up to its first wait, and ends with this behaviour's object.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Short ways to the world's clock and services.
    float deltaTime() const;
    float smoothDeltaTime() const;
    Log& log() const;
    Random& random() const;

  private:
    friend class World;
    // Its part in the frame may have changed (asleep, woken, enabled or disabled).
    void noteMoved();
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // onEnable was the last of onEnable/onDisable delivered
    bool noUpdate_ = false;      // onUpdate is the one that does nothing
    bool noFrameEnd_ = false;    // and so is onFrameEnd
    bool asleep_ = false;
};

// The components every frame reads, kept on their object as they are added so that drawing, the
// hit test and the frame's callbacks never search the object's component list. Each single one is
// the first of its kind on the object, as get<T>() finds it.
struct ComponentLinks {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Sprite* sprite = nullptr;
    SpriteMesh* mesh = nullptr;
    ParticleEffect* effect = nullptr;
    std::vector<Behaviour*> behaviours;
    std::vector<Animator*> animators;
    // What fades the object, in the order added: opacities multiply in that order. Exactly one of
    // the two is set.
    struct Fader {
        const CanvasGroup* group = nullptr;
        const Animator* animator = nullptr;
    };
    std::vector<Fader> faders;
};

// What the world keeps a new component in its lists as, known from the component's class.
struct ComponentKinds {
    Behaviour* behaviour = nullptr;
    Collider* collider = nullptr;
    Body* body = nullptr;
    Animator* animator = nullptr;
    Button* button = nullptr;
};

class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;
    int layer = 0;
    Vec2 localPosition{};
    Vec2 localScale{1, 1};
    // Size of an interface element's rectangle in canvas pixels (interface objects only).
    Vec2 size{};

    World& world() const { return *world_; }
    uint64_t id() const { return id_; }
    const Lifetime& lifetime() const { return lifetime_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject& root();
    // Moves this object under another one (or to the top with null), keeping its local position.
    void setParent(GameObject* parent);
    // A descendant by a path of names ("Panel/Buy/Label"), or null.
    GameObject* find(std::string_view path) const;
    // The names from the top of the hierarchy down to this object, joined by "/".
    std::string path() const;

    // Position in world units (or canvas pixels for interface objects), from the parents' positions and scales.
    Vec2 position() const;
    void setPosition(Vec2 p);
    Vec2 worldScale() const;
    // Both at once, in one walk up the parents (the same figures the two give).
    void placement(Vec2& position, Vec2& scale) const;
    // Position with the offsets of every animator above and on this object: where it is drawn.
    Vec2 displayPosition() const;
    // The same, from the parent's display position and world scale when the caller already has them.
    Vec2 displayPositionUnder(Vec2 parentDisplay, Vec2 parentScale) const;
    // How an element directly under a canvas follows the screen's shape: by where it stands on the
    // design column unless `pin` says otherwise. Nothing for any other object.
    std::optional<Pin> pin;
    std::optional<Pin> screenPin() const;
    // Opacity from the groups and animators above and on this object.
    float displayAlpha() const;
    // The same, from the parent's opacity when the caller already has it.
    float displayAlphaUnder(float parentAlpha) const;

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active: kept up to date as flags and parents change, so
    // asking costs nothing however deep the object lies.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }
    bool keptAcrossLoads() const;
    // Under an object with a Canvas: positions are canvas pixels (x right, y down) of the rectangle's centre.
    bool isInterface() const;

    template <class T, class... Args> T& add(Args&&... args);
    template <class T> T* get() const;
    template <class T> T* getInChildren(bool includeInactive = true) const;
    template <class T> std::vector<T*> getAllInChildren(bool includeInactive = true) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components the frame reads, found as they were added.
    const ComponentLinks& links() const { return links_; }
    // Every animator on this object, in the order they were added.
    const std::vector<Animator*>& animators() const { return links_.animators; }

  private:
    friend class World;
    GameObject(World& world, uint64_t id, std::string name);
    Vec2 withPoseOffsets(Vec2 base) const; // adds this object's animator offsets, one by one
    template <class T> ComponentKinds link(T& c);
    // Works out this object's and its descendants' hierarchy flag again from the parent's.
    void refreshActiveInHierarchy();
    void addComponent(std::unique_ptr<Component> c, uint32_t typeSlot, const ComponentKinds& kinds);

    World* world_;
    uint64_t id_;
    Lifetime lifetime_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    ComponentLinks links_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool awake_ = false;
    bool pending_ = true; // waiting for its creation point
    bool keep_ = false;   // marked to survive scene loads (roots only)
};

// From the top of the hierarchy down, each object placed under its parent: the very sums a walk
// up and back would make, without a call for each parent (the contact pass places every shape
// each frame).
inline void GameObject::placement(Vec2& position, Vec2& scale) const {
    constexpr int kChain = 16;
    const GameObject* chain[kChain];
    int n = 0;
    const GameObject* above = this;
    while (above && n < kChain) {
        chain[n++] = above;
        above = above->parent_;
    }
    if (above) {
        above->placement(position, scale);
    } else {
        --n;
        position = chain[n]->localPosition;
        scale = chain[n]->localScale;
    }
    while (n > 0) {
        const GameObject* o = chain[--n];
        position = position + scale * o->localPosition;
        scale = scale * o->localScale;
    }
}

template <class T> T* GameObject::get() const {
    // The engine's own kinds are linked as they are added; any other is searched for.
    if constexpr (std::is_same_v<T, Canvas>) return links_.canvas;
    else if constexpr (std::is_same_v<T, CanvasGroup>) return links_.group;
    else if constexpr (std::is_same_v<T, Button>) return links_.button;
    else if constexpr (std::is_same_v<T, Image>) return links_.image;
    else if constexpr (std::is_same_v<T, Text>) return links_.text;
    else if constexpr (std::is_same_v<T, Sprite>) return links_.sprite;
    else if constexpr (std::is_same_v<T, SpriteMesh>) return links_.mesh;
    else if constexpr (std::is_same_v<T, ParticleEffect>) return links_.effect;
    else {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
}

template <class T> T* GameObject::getInChildren(bool includeInactive) const {
    if (auto* t = get<T>()) return t;
    for (GameObject* child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (auto* t = child->getInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        auto more = child->getAllInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Only the added class needs to be complete here: a link is kept for each engine class it is.
template <class T> ComponentKinds GameObject::link(T& c) {
    ComponentKinds kinds;
    auto first = [&c](auto*& slot) {
        if (!slot) slot = &c;
    };
    if constexpr (std::is_base_of_v<Canvas, T>) first(links_.canvas);
    if constexpr (std::is_base_of_v<CanvasGroup, T>) {
        first(links_.group);
        links_.faders.push_back({&c, nullptr});
    }
    if constexpr (std::is_base_of_v<Button, T>) {
        first(links_.button);
        kinds.button = &c;
    }
    if constexpr (std::is_base_of_v<Image, T>) first(links_.image);
    if constexpr (std::is_base_of_v<Text, T>) first(links_.text);
    if constexpr (std::is_base_of_v<Sprite, T>) first(links_.sprite);
    if constexpr (std::is_base_of_v<SpriteMesh, T>) first(links_.mesh);
    if constexpr (std::is_base_of_v<ParticleEffect, T>) first(links_.effect);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        links_.behaviours.push_back(&c);
        kinds.behaviour = &c;
    }
    if constexpr (std::is_base_of_v<Animator, T>) {
        links_.animators.push_back(&c);
        links_.faders.push_back({nullptr, &c});
        kinds.animator = &c;
    }
    if constexpr (std::is_base_of_v<Collider, T>) kinds.collider = &c;
    if constexpr (std::is_base_of_v<Body, T>) kinds.body = &c;
    return kinds;
}

template <class T, class... Args> T& GameObject::add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    ComponentKinds kinds = link(ref);
    addComponent(std::move(c), typeSlot<T>(), kinds);
    return ref;
}

template <class T> T* Component::get() const { return object_->get<T>(); }

} // namespace engine
