/*
 * Carries out the tree of objects and the part of a behaviour that leans on the world: timers,
 * routines and the clock are reached through the object it sits on, so it must be attached first.
 * Activity is cached in the objects and pushed down the subtree when a flag or parent changes,
 * while positions, scales and opacity are worked out on request from the parents. A change of
 * parent or activity keeps one order: remember the old flag, change, refresh the subtree, tell the
 * world.
 */
#include "engine/object.h"

#include <atomic>

#include "engine/animator.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

uint32_t nextTypeSlot() {
    static std::atomic<uint32_t> next{0};
    return next++;
}

World& Component::world() const { return object_->world(); }

// ---- Behaviour ----------------------------------------------------------------------------------
void Behaviour::onUpdate() { noUpdate_ = true; }
// The flag is learnt by being called: reaching this body means no override took the call. An
// override that calls this base version would be marked as idle too, and lose its later calls.
void Behaviour::onFrameEnd() { noFrameEnd_ = true; }

void Behaviour::noteMoved() {
    world().noteTakingPart();
    world().noteBehavioursMoved();
}

void Behaviour::sleep() {
    if (asleep_) return;
    asleep_ = true;
    // Before it is added a behaviour has no object to reach the world through, so only the flag is
    // kept.
    if (attached()) noteMoved();
}

void Behaviour::wake() {
    if (!asleep_) return;
    asleep_ = false;
    if (attached()) noteMoved();
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    noteMoved();
    world().onBehaviourEnabled(*this, on);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !gameObject().destroyed() && gameObject().activeInHierarchy();
}

void Behaviour::invoke(std::string name, float delay, std::function<void()> fn) {
    world().scheduleCall(*this, std::move(name), delay, 0.0f, false, std::move(fn));
}
void Behaviour::invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn) {
    world().scheduleCall(*this, std::move(name), delay, interval, true, std::move(fn));
}
void Behaviour::cancelInvoke(std::string_view name) { world().cancelCalls(*this, name, false); }
void Behaviour::cancelAllInvokes() { world().cancelCalls(*this, {}, true); }
bool Behaviour::isInvoking(std::string_view name) const { return world().hasCall(*this, name); }
void Behaviour::startRoutine(Routine routine) { world().startRoutine(*this, std::move(routine)); }
void Behaviour::stopAllRoutines() { world().stopRoutines(*this); }
float Behaviour::deltaTime() const { return world().deltaTime(); }
float Behaviour::smoothDeltaTime() const { return world().smoothDeltaTime(); }
Log& Behaviour::log() const { return world().log(); }
Random& Behaviour::random() const { return world().random(); }

// ---- GameObject ---------------------------------------------------------------------------------
GameObject::GameObject(World& world, uint64_t id, std::string name_) : name(std::move(name_)), world_(&world), id_(id) {}
GameObject::~GameObject() = default;

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // would make a loop
    // Read before the move, because the refresh below overwrites the cached flag and the world is
    // handed the old value.
    bool wasActive = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    refreshActiveInHierarchy();
    world_->onActiveChanged(*this, wasActive);
}

// Goes down one name at a time through direct children, taking the first living match. It doesn't
// back up: if the first "Panel" has no "Buy", a second "Panel" is not tried for "Panel/Buy". An
// empty path gives this object itself.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : o->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c;
                break;
            }
        o = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

std::string GameObject::path() const {
    if (!parent_) return name;
    return parent_->path() + "/" + name;
}

Vec2 GameObject::position() const {
    if (!parent_) return localPosition;
    return parent_->position() + parent_->worldScale() * localPosition;
}

void GameObject::setPosition(Vec2 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    Vec2 ps = parent_->worldScale();
    Vec2 d = p - parent_->position();
    // Undoes position(): with the parent at x 10 and scale 2, a target of 16 gives (16 - 10) / 2 =
    // 3. An axis the parent scales to zero gets 0 instead of a division by zero.
    localPosition = {ps.x != 0 ? d.x / ps.x : 0.0f, ps.y != 0 ? d.y / ps.y : 0.0f};
}

Vec2 GameObject::worldScale() const {
    if (!parent_) return localScale;
    return parent_->worldScale() * localScale;
}

Vec2 GameObject::displayPosition() const {
    if (parent_) return displayPositionUnder(parent_->displayPosition(), parent_->worldScale());
    return withPoseOffsets(localPosition);
}

Vec2 GameObject::displayPositionUnder(Vec2 parentDisplay, Vec2 parentScale) const {
    Vec2 p = parentDisplay + parentScale * localPosition;
    // The shift comes after the parent's scale, so it is not scaled; children receive it through
    // the parent's display position.
    if (!world_->screen().isDesignColumn())
        if (std::optional<Pin> on = screenPin()) p += world_->screen().shift(*on);
    return withPoseOffsets(p);
}

namespace {
// A holder with no size of its own standing directly under a canvas (or under another such holder)
// only groups what it holds: it stays where it is, and each element in it is pinned by its own place.
bool groupsOnly(const GameObject& o) { return !o.pin && o.size.x == 0 && o.size.y == 0; }
} // namespace

// Without a pin of its own, an element is judged by its centre summed through grouping holders up
// to the canvas: canvas at x 200, holder at 30 and element at 20 give 250. Below a holder that has
// a size or a pin the answer is nothing, since the element already moves with that holder and
// would otherwise shift twice.
std::optional<Pin> GameObject::screenPin() const {
    if (pin) return isInterface() ? pin : std::nullopt;
    const GameObject* holder = parent_;
    Vec2 centre = localPosition;
    while (holder && !holder->links_.canvas) {
        if (!groupsOnly(*holder)) return std::nullopt;
        centre += holder->localPosition;
        holder = holder->parent_;
    }
    if (!holder) return std::nullopt;
    // A grouping holder must not shift itself, or the elements in it would get its shift on top of
    // their own.
    if (groupsOnly(*this)) return std::nullopt;
    return Screen::pinFor(holder->localPosition + centre, size);
}

Vec2 GameObject::withPoseOffsets(Vec2 base) const {
    for (const Animator* a : links_.animators) base += a->pose().offset;
    return base;
}

float GameObject::displayAlpha() const {
    return displayAlphaUnder(parent_ ? parent_->displayAlpha() : 1.0f);
}

float GameObject::displayAlphaUnder(float alpha) const {
    for (const ComponentLinks::Fader& f : links_.faders) alpha *= f.group ? f.group->alpha : f.animator->pose().alpha;
    return alpha;
}

void GameObject::refreshActiveInHierarchy() {
    // Reads the parent's cached flag, not the whole chain, so a parent has to be updated before
    // its children, as the recursion below does.
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return; // the subtree below already agrees
    activeInHierarchy_ = now;
    world_->noteTakingPart();
    if (!links_.animators.empty()) world_->noteAnimatorsMoved();
    if (!links_.behaviours.empty()) world_->noteBehavioursMoved();
    world_->noteActivity();
    for (GameObject* c : children_) c->refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Under an inactive parent only the object's own flag changes; it takes effect when the parent
    // becomes active. The world is told in either case.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    refreshActiveInHierarchy();
    world_->onActiveChanged(*this, wasActive);
}

bool GameObject::keptAcrossLoads() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->keep_;
}

bool GameObject::isInterface() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->links_.canvas) return true;
    return false;
}

// The back pointer is set before the world hears of the component, so world() already works by
// then. The reference is taken before the move and stays good, as moving the unique_ptr does not
// move the component.
void GameObject::addComponent(std::unique_ptr<Component> c, uint32_t type, const ComponentKinds& kinds) {
    c->object_ = this;
    c->typeSlot_ = type;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->onComponentAdded(*this, ref, type, kinds);
}

} // namespace engine
