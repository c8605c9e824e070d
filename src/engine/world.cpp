#include "engine/world.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/animator.h"
#include "engine/disk_files.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "engine/ui.h"

namespace engine {

namespace {
// Game time is summed from float frame times; a call due "at 3 s" must not miss by a rounding error.
constexpr double kTimeEpsilon = 1e-6;
// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;
// Which of the world's lists hold a component (besides its class's and the behaviours' and animators').
constexpr uint8_t kListedCollider = 1, kListedBody = 2, kListedButton = 4;

// Where the first of a list's `count` dead entries lies. What dies is mostly new, so it is looked
// for from the end.
template <class T, class Dead> size_t firstDead(const std::vector<T>& list, size_t count, Dead dead) {
    size_t first = list.size();
    for (size_t seen = 0; first > 0 && seen < count;)
        if (dead(list[--first])) ++seen;
    assert(std::none_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first), dead));
    return first;
}

// Takes the `count` dead entries out of a list, the rest kept in order.
template <class T, class Dead> void closeUp(std::vector<T>& list, size_t count, Dead dead) {
    if (count == 0) return;
    const size_t first = firstDead(list, count, dead);
    list.erase(std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(first), list.end(), dead), list.end());
}
} // namespace

Vec2 Camera::canvasToWorld(Vec2 c) const {
    return {center.x + (c.x - origin.x) / pixelsPerUnit, center.y - (c.y - origin.y) / pixelsPerUnit};
}
Vec2 Camera::worldToCanvas(Vec2 w) const {
    return {origin.x + (w.x - center.x) * pixelsPerUnit, origin.y - (w.y - center.y) * pixelsPerUnit};
}

void World::setScreen(const Screen& s) {
    screen_ = s;
    // The scene stands on the cards' bar like the interface's lower part: a taller screen shows more sky.
    camera_.origin = Vec2{kColumnWidth / 2, kColumnHeight / 2} + s.shift(Pin::Bottom);
}

struct World::PhysicsScratch {
    struct Bounds {
        Collider* c;
        GameObject* owner;
        float minX, maxX, minY, maxY;
        size_t index;
        PlacedShape shape;
        uint32_t ignored; // the layers this one never touches
        uint32_t layer;   // its own layer's bit (none off the 32)
    };
    struct Touch {
        std::pair<uint64_t, uint64_t> key;
        GameObject* a;
        GameObject* b;
    };
    std::vector<Bounds> live;
    std::vector<uint32_t> sweep; // positions in `live`, by left edge
    struct Box {
        float minX, maxX, minY, maxY;
    };
    std::vector<Box> boxes; // the live boxes in the sweep's order
    uint64_t sweepAt = 0;        // the set of live colliders it was made for
    std::vector<uint64_t> pairs;
    // The pairs of the last frame whose contacts are exactly those pairs, for the set of live
    // colliders and the count of contacts ended elsewhere they were found with.
    std::vector<uint64_t> lastPairs;
    uint64_t lastPairsSets = ~uint64_t{0};
    uint64_t lastPairsEnded = 0;
    std::vector<Touch> now;
    std::vector<Contact> old;
    std::vector<char> kept;
};

// Fills in whichever services the caller left out, so later code can use them without a null test.
// Settings made here live in memory only.
World::World(Platform platform) : platform_(std::move(platform)), random_(platform_.seed) {
    if (!platform_.log) platform_.log = std::make_unique<Log>();
    if (!platform_.files) platform_.files = std::make_unique<DiskFiles>(defaultDataDir());
    if (!platform_.settings) platform_.settings = std::make_unique<MemorySettings>();
    if (!platform_.input) platform_.input = std::make_unique<QueuedInput>();
    if (!platform_.ads) platform_.ads = std::make_unique<LocalAds>();
    if (!platform_.urls) platform_.urls = std::make_unique<RecordingUrlOpener>();
    if (!platform_.capture) platform_.capture = std::make_unique<RecordingScreenCapture>();
}

World::~World() {
    // Routines hold frames that refer to their behaviours: end them before the objects go.
    routines_.clear();
    calls_.clear();
}

// ---- objects --------------------------------------------------------------------------------------
GameObject& World::create(std::string name, GameObject* parent) {
    auto o = std::unique_ptr<GameObject>(new GameObject(*this, nextId_++, std::move(name)));
    GameObject& ref = *o;
    objects_.push_back(std::move(o));
    ++changes_;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    pendingCreate_.push_back(&ref);
    return ref;
}

GameObject& World::instantiate(const Template& t, Vec2 position, GameObject* parent) {
    // Counts nested builds. Only the outermost one creates what is pending, so a template that
    // instantiates others has its whole tree built and placed before the first onCreated().
    ++buildDepth_;
    GameObject& o = create(t.name, parent);
    if (t.build) t.build(o);
    o.setPosition(position);
    --buildDepth_;
    if (buildDepth_ == 0) createPending();
    return o;
}

void World::createPending() {
    while (!pendingCreate_.empty()) {
        // onCreated() may create more objects; they land in the emptied list, not in the one being
        // walked, and the next round takes them.
        auto batch = std::move(pendingCreate_);
        pendingCreate_.clear();
        for (GameObject* o : batch) {
            if (o->destroyed_ || !o->pending_) continue;
            o->pending_ = false;
            // An inactive object is no longer pending but stays asleep; createHierarchy() creates
            // it when it is first activated.
            if (o->activeInHierarchy()) createObject(*o);
        }
    }
}

void World::createObject(GameObject& o) {
    if (o.awake_ || o.destroyed_) return;
    o.awake_ = true;
    ++changes_;
    for (size_t i = 0; i < o.links_.behaviours.size(); ++i) {
        Behaviour* b = o.links_.behaviours[i];
        if (b->awake_) continue;
        b->awake_ = true;
        b->onCreated();
        if (o.destroyed_) return;
        if (b->enabled_ && !b->enabledCalled_ && o.activeInHierarchy()) {
            b->enabledCalled_ = true;
            b->asleep_ = false;
            b->onEnable();
            if (o.destroyed_) return;
        }
    }
}

void World::createHierarchy(GameObject& root) {
    if (root.destroyed_ || !root.activeInHierarchy()) return;
    // An object still pending is left to createPending(), since its building may not be finished.
    if (!root.pending_) {
        if (!root.awake_) createObject(root);
        else setEnabledCallbacks(root, true);
    }
    auto kids = root.children_;
    for (GameObject* c : kids)
        if (c->activeSelf_) createHierarchy(*c);
}

void World::setEnabledCallbacks(GameObject& o, bool active) {
    for (size_t i = 0; i < o.links_.behaviours.size() && !o.destroyed_; ++i) {
        Behaviour* b = o.links_.behaviours[i];
        if (!b->awake_) continue;
        if (active && b->enabled_ && !b->enabledCalled_) {
            b->enabledCalled_ = true;
            b->asleep_ = false;
            b->onEnable();
        } else if (!active && b->enabledCalled_) {
            b->enabledCalled_ = false;
            stopRoutines(*b);
            b->onDisable();
        }
    }
}

void World::onActiveChanged(GameObject& o, bool wasActive) {
    // Switching an object below an inactive parent changes nothing in effect: it was inactive and
    // still is, so no handler runs.
    bool now = o.activeInHierarchy();
    if (now == wasActive || o.destroyed_) return;
    if (now) {
        // Animators start over before the behaviours hear that they are enabled again.
        std::vector<GameObject*> stack{&o};
        while (!stack.empty()) {
            GameObject* cur = stack.back();
            stack.pop_back();
            for (Animator* a : cur->links_.animators) a->reset();
            for (GameObject* c : cur->children_)
                if (c->activeSelf_) stack.push_back(c);
        }
        createHierarchy(o);
        return;
    }
    // Deactivation: every awake behaviour below that was enabled is disabled, its routines end.
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
        GameObject* cur = stack.back();
        stack.pop_back();
        setEnabledCallbacks(*cur, false);
        for (GameObject* c : cur->children_)
            if (c->activeSelf_) stack.push_back(c);
    }
}

void World::onBehaviourEnabled(Behaviour& b, bool on) {
    GameObject& o = b.gameObject();
    if (!b.awake_ || o.destroyed_ || !o.activeInHierarchy()) return;
    if (on && !b.enabledCalled_) {
        b.enabledCalled_ = true;
        b.asleep_ = false;
        b.onEnable();
    } else if (!on && b.enabledCalled_) {
        b.enabledCalled_ = false;
        stopRoutines(b);
        b.onDisable();
    }
}

void World::onComponentAdded(GameObject& o, Component& c, uint32_t type, const ComponentKinds& kinds) {
    at(byType_, type).push_back(&c);
    ++changes_;
    if (kinds.behaviour) {
        ++behavioursMoved_;
        behaviours_.push_back(kinds.behaviour);
        never_.push_back(0);
        unstarted_.push_back(kinds.behaviour);
    }
    if (Collider* col = kinds.collider) {
        col->order_ = nextColliderOrder_++;
        colliders_.push_back(col);
        c.listed_ |= kListedCollider;
    }
    if (kinds.body) {
        bodies_.push_back(kinds.body);
        c.listed_ |= kListedBody;
    }
    if (kinds.animator) {
        animators_.push_back(kinds.animator);
        ++animatorsMoved_;
    }
    if (kinds.button) {
        buttons_.push_back(kinds.button);
        c.listed_ |= kListedButton;
    }
    if (o.destroyed_) {
        countDead(c, &kinds);
        needsCleanup_ = true;
    }
    // A behaviour added to an object that is already alive is created at once.
    if (o.awake_ && !o.destroyed_ && o.activeInHierarchy()) {
        if (Behaviour* b = kinds.behaviour) {
            b->awake_ = true;
            b->onCreated();
            if (!o.destroyed_ && b->enabled_ && !b->enabledCalled_) {
                b->enabledCalled_ = true;
                b->asleep_ = false;
                b->onEnable();
            }
        }
    }
}

void World::destroy(GameObject& o) {
    if (o.destroyed_) return;
    if (o.parent_) std::erase(o.parent_->children_, &o);
    destroyRecursive(o);
    o.parent_ = nullptr;
    o.refreshActiveInHierarchy();
    needsCleanup_ = true;
}

void World::destroyRecursive(GameObject& o) {
    bool wasActive = o.activeInHierarchy();
    auto kids = o.children_;
    for (GameObject* c : kids) destroyRecursive(*c);
    if (o.destroyed_) return;
    for (size_t i = 0; i < o.links_.behaviours.size(); ++i) {
        Behaviour* b = o.links_.behaviours[i];
        if (wasActive && b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->onDisable();
        }
    }
    for (size_t i = 0; i < o.links_.behaviours.size(); ++i)
        if (Behaviour* b = o.links_.behaviours[i]; b->awake_) b->onDestroyed();
    o.destroyed_ = true;
    ++changes_;
    ++activity_;
    // The other side of each contact hears that it ended; the destroyed side hears nothing more.
    endContactsOf(o);
    for (Behaviour* b : o.links_.behaviours) stopRoutines(*b);
    ++dead_.objects;
    if (!o.links_.animators.empty()) ++animatorsMoved_;
    if (!o.links_.behaviours.empty()) ++behavioursMoved_;
    dead_.behaviours += o.links_.behaviours.size();
    dead_.animators += o.links_.animators.size();
    for (auto& c : o.components_) {
        c->lifetime_.end();
        countDead(*c, nullptr);
    }
    o.lifetime_.end();
}

void World::countDead(const Component& c, const ComponentKinds* kinds) {
    deadTypes_.push_back(c.typeSlot_);
    if (c.listed_ & kListedCollider) ++dead_.colliders;
    if (c.listed_ & kListedBody) ++dead_.bodies;
    if (c.listed_ & kListedButton) ++dead_.buttons;
    // Behaviours and animators are known by their links to the object (or, when added to an object
    // already destroyed, by what they were added as).
    if (kinds) {
        if (kinds->behaviour) ++dead_.behaviours;
        if (kinds->animator) ++dead_.animators;
    }
}

void World::destroy(GameObject& o, float delay) {
    if (delay <= 0) {
        destroy(o);
        return;
    }
    // Holds a reference, so a target destroyed sooner just drops out. cleanup() carries it out in
    // the first step whose time reaches the due time: at time 4 a delay of 1.5 gives 5.5.
    delayedDestroys_.push_back({Ref<GameObject>(&o), time_ + delay});
}

// applySceneLoad() looks at roots only, so the mark goes on the root and saves the whole tree with
// it.
void World::keepAcrossLoads(GameObject& o) { o.root().keep_ = true; }

GameObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::findAnyWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag) return o.get();
    return nullptr;
}

GameObject* World::findByPath(std::string_view path) const {
    // "Canvas/Panel/Play" looks for a root named Canvas and asks it for "Panel/Play". With no
    // slash, the root itself is the answer; when one root lacks the rest of the path, the next
    // root of the same name is tried.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed_ || o->parent_ || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (GameObject* f = o->find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
    return out;
}

// ---- scenes ---------------------------------------------------------------------------------------
void World::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }
bool World::hasScene(const std::string& name) const { return scenes_.count(name) != 0; }
std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

// Only notes the request; the switch happens at the start of the next step(), and a later request
// before that replaces this one.
void World::loadScene(std::string name) {
    if (!hasScene(name)) {
        log().error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return;
    }
    pendingScene_ = std::move(name);
}

void World::applySceneLoad() {
    if (pendingScene_.empty()) return;
    // Emptied before any handler or builder runs, so a scene they request is kept for the next
    // step.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    for (GameObject* r : roots())
        if (!r->keep_) destroy(*r);
    activeScene_ = name;
    ++sceneLoads_;
    // Keeps instantiate() inside the builder from creating early: the scene is complete before the
    // first onCreated().
    ++buildDepth_;
    scenes_[name](*this);
    --buildDepth_;
    createPending();
}

// ---- the frame ------------------------------------------------------------------------------------
void World::step(float dt) {
    if (!(dt >= 0)) dt = 0;
    dt_ = dt;
    smoothDt_ = frame_ == 0 ? dt : smoothDt_ + kSmoothing * (dt - smoothDt_);
    time_ += dt;
    ++frame_;
    applySceneLoad();     // 1
    createPending();
    readInput();          // 2
    startBehaviours();    // 3
    physics();            // 4
    updates();            // 5
    runDue();             // 6
    frameEnd();
    cleanup();            // 7
    frameHit_ = {};
}

void World::forEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->awake_ && !b->gameObject().destroyed_ && b->gameObject().activeInHierarchy()) fn(*b);
    }
}

void World::readInput() {
    frameHit_ = {};
    input().beginFrame();
    ads().poll(dt_);
    if (!input().pointerDown()) return;
    Vec2 p = input().pointerPosition();
    // The tap is judged against the interface as it stands now, once: whatever its handler opens or
    // closes, every behaviour asking this frame whether it came down on the interface hears the same.
    GameObject* hit = interfaceHit(p);
    frameHit_ = {true, p, hit != nullptr};
    if (hit) {
        // The hit may be a label or image inside a button, so the search climbs to the nearest
        // button. It stops there even if that one is not usable, and a tap on the interface never
        // goes on to the world.
        for (GameObject* o = hit; o; o = o->parent_)
            if (auto* b = o->get<Button>()) {
                if (b->interactable && b->shown()) {
                    ++b->clicks;
                    if (b->onClick) b->onClick();
                }
                break;
            }
        return;
    }
    // A tap in the world goes to the topmost object whose collider lies under the pointer.
    Vec2 w = camera_.canvasToWorld(p);
    GameObject* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (Collider* c : colliders_) {
        GameObject& o = c->gameObject();
        if (o.destroyed_ || !o.activeInHierarchy() || !c->containsPoint(w)) continue;
        auto* s = o.get<Sprite>();
        int order = s ? s->order : 0;
        // With equal order the later collider wins, by >=; an object without a sprite counts as
        // order 0.
        if (!best || order >= bestOrder) {
            best = &o;
            bestOrder = order;
        }
    }
    if (!best) return;
    // A handler may destroy the object; the reference then reads null and the loop ends.
    Ref<GameObject> target(best);
    for (size_t i = 0; i < best->links_.behaviours.size() && target; ++i)
        if (Behaviour* b = best->links_.behaviours[i]; b->isActiveAndEnabled()) b->onTapped();
}

void World::startBehaviours() {
    createPending();
    // A behaviour becomes ready to start only through a change; with none since a pass that
    // started nothing, there is nothing to look for.
    if (nothingToStartAt_ == changes_) return;
    // Only those never started are looked at, in the order they were made (as a pass over every
    // behaviour would meet them); one made by a start is met in the same pass.
    const uint64_t at = changes_;
    bool startedAny = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        if (b->started_ || !b->awake_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        startedAny = true;
        noteTakingPart();
        noteBehavioursMoved();
        b->onStart();
    }
    if (startedAny) std::erase_if(unstarted_, [](const Behaviour* b) { return b->started_; });
    if (changes_ == at) nothingToStartAt_ = at;
}

void World::physics() {
    if (collidersAt_ != changes_) {
        auto live = [](const Component* c) { return !c->gameObject().destroyed_ && c->gameObject().activeInHierarchy(); };
        liveBodies_.clear();
        for (Body* b : bodies_)
            if (live(b)) liveBodies_.push_back(b);
        std::vector<Collider*>& before = physicsScratchColliders_;
        before.swap(liveColliders_);
        liveColliders_.clear();
        for (Collider* c : colliders_)
            if (live(c)) liveColliders_.push_back(c);
        if (liveColliders_ != before) ++colliderSets_;
        collidersAt_ = changes_;
    }
    // Moving bodies changes no one's part in the frame, so the lists hold through both loops.
    for (Body* b : liveBodies_) {
        GameObject& o = b->gameObject();
        if (!b->grounded) b->velocity += gravity * (b->gravityScale * dt_);
        Vec2 p = o.position() + b->velocity * dt_;
        if (b->groundY && p.y <= *b->groundY && b->velocity.y <= 0) {
            // It comes to rest on the ground: no bounce, no slide.
            p.y = *b->groundY;
            b->velocity = {};
            b->grounded = true;
        }
        o.setPosition(p);
    }

    // Broad phase: each live collider's bounding box, swept along x; the exact test runs only for
    // boxes that overlap, on the shapes placed once a frame. Pairs come out in collider creation
    // order either way.
    if (!physicsScratch_) physicsScratch_ = std::make_unique<PhysicsScratch>();
    PhysicsScratch& scratch = *physicsScratch_;
    // The loops below keep their lists' sizes and places in locals: written through other lists,
    // the vectors' own fields would otherwise be read again at every step.
    std::vector<PhysicsScratch::Bounds>& live = scratch.live;
    const size_t count = liveColliders_.size();
    live.resize(count);
    {
        PhysicsScratch::Bounds* out = live.data();
        Collider* const* in = liveColliders_.data();
        for (size_t i = 0; i < count; ++i) {
            // Field by field, in place: a whole record made aside and copied in was read back in
            // wider pieces than it had been written in, and each such read waited for the writes.
            Collider* c = in[i];
            GameObject& o = c->gameObject();
            PhysicsScratch::Bounds& b = out[i];
            placeShape(*c, b.shape);
            const Vec2 ctr = b.shape.centre, h = b.shape.half;
            b.c = c;
            b.owner = &o;
            b.minX = ctr.x - h.x;
            b.maxX = ctr.x + h.x;
            b.minY = ctr.y - h.y;
            b.maxY = ctr.y + h.y;
            b.index = i;
            const int layer = o.layer;
            const bool named = layer >= 0 && layer < 32;
            b.ignored = named ? ignoredContacts_[static_cast<size_t>(layer)] : 0u;
            b.layer = named ? layerBit(layer) : 0u;
        }
    }
    // The sweep's order by the boxes' left edges is kept from frame to frame: things move little
    // in a frame, so sorting it again by insertion costs a pass. Which pairs it finds does not
    // depend on how equal edges fall.
    std::vector<uint32_t>& sweep = scratch.sweep;
    if (sweep.size() != live.size() || scratch.sweepAt != colliderSets_) {
        sweep.resize(live.size());
        for (size_t i = 0; i < sweep.size(); ++i) sweep[i] = static_cast<uint32_t>(i);
        scratch.sweepAt = colliderSets_;
    }
    {
        const PhysicsScratch::Bounds* at = live.data();
        uint32_t* order = sweep.data();
        for (size_t i = 1; i < count; ++i) {
            const uint32_t moving = order[i];
            const float edge = at[moving].minX;
            size_t j = i;
            for (; j > 0 && at[order[j - 1]].minX > edge; --j) order[j] = order[j - 1];
            order[j] = moving;
        }
    }
    // Each pair as one number, the lower position in the high half: sorted, they come in collider
    // creation order.
    std::vector<uint64_t>& pairs = scratch.pairs;
    pairs.clear();
    // The boxes side by side in the sweep's order: the scenery's wide layers overlap nearly
    // everything along x, so the inner loop runs over most of them.
    std::vector<PhysicsScratch::Box>& boxes = scratch.boxes;
    boxes.resize(count);
    const PhysicsScratch::Bounds* shapes = live.data();
    const uint32_t* order = sweep.data();
    PhysicsScratch::Box* box = boxes.data();
    for (size_t i = 0; i < count; ++i) {
        const auto& b = shapes[order[i]];
        box[i] = {b.minX, b.maxX, b.minY, b.maxY};
    }
    for (size_t i = 0; i < count; ++i) {
        const PhysicsScratch::Box a = box[i];
        for (size_t j = i + 1; j < count && box[j].minX <= a.maxX; ++j) {
            if (a.maxY < box[j].minY || box[j].maxY < a.minY) continue;
            const auto& first = shapes[order[i]];
            const auto& second = shapes[order[j]];
            if (first.owner == second.owner || (first.ignored & second.layer) || !overlaps(first.shape, second.shape))
                continue;
            const uint64_t lo = std::min(first.index, second.index), hi = std::max(first.index, second.index);
            pairs.push_back(lo << 32 | hi);
        }
    }
    // A handful of pairs, nearly in order already: sorted by insertion.
    for (size_t i = 1; i < pairs.size(); ++i) {
        const uint64_t p = pairs[i];
        size_t j = i;
        for (; j > 0 && pairs[j - 1] > p; --j) pairs[j] = pairs[j - 1];
        pairs[j] = p;
    }
    // The very pairs of the last frame, among the same colliders, with no contact ended since: the
    // contacts are those pairs still, and nothing begins or ends.
    if (scratch.lastPairsSets == colliderSets_ && scratch.lastPairsEnded == contactsEnded_ && pairs == scratch.lastPairs)
        return;
    // The pairs touching now, in collider creation order; references are made only for new contacts,
    // so a frame of steady contacts copies none (each copy of a reference is an atomic count).
    std::vector<PhysicsScratch::Touch>& now = scratch.now;
    now.clear();
    for (uint64_t pair : pairs) {
        const size_t i = pair >> 32, j = pair & 0xffffffffu;
        now.push_back({{live[i].c->order(), live[j].c->order()}, live[i].owner, live[j].owner});
    }
    // A frame in which the very pairs of the last one touch (every collider here is alive and
    // active) begins and ends nothing.
    auto same = [](const PhysicsScratch::Touch& t, const Contact& c) {
        return t.key == c.key && !c.ended && c.oa.get() == t.a && c.ob.get() == t.b;
    };
    // Remembered once the contacts are found to be these pairs, and no handler ends one.
    auto remember = [&] {
        scratch.lastPairs = pairs;
        scratch.lastPairsSets = colliderSets_;
        scratch.lastPairsEnded = contactsEnded_;
    };
    if (std::equal(now.begin(), now.end(), contacts_.begin(), contacts_.end(), same)) {
        remember();
        return;
    }
    scratch.lastPairsSets = ~uint64_t{0};
    const uint64_t endedBefore = contactsEnded_;
    // Both lists are in collider creation order: each is walked alongside the other.
    size_t nowAt = 0;
    auto touching = [&](std::pair<uint64_t, uint64_t> k) {
        while (nowAt < now.size() && now[nowAt].key < k) ++nowAt;
        return nowAt < now.size() && now[nowAt].key == k;
    };
    auto alive = [](const GameObject* o) { return !o->destroyed_ && o->activeInHierarchy(); };

    std::vector<Contact>& old = scratch.old;
    old.clear();
    old.swap(contacts_);
    contacts_.reserve(old.capacity());
    // Ended pairs first: no longer overlapping, or one side deactivated. A destroyed side has already
    // ended its contacts when it was destroyed. `kept` marks the ones still touching.
    std::vector<char>& kept = scratch.kept;
    kept.assign(old.size(), 0);
    for (size_t i = 0; i < old.size(); ++i) {
        Contact& c = old[i];
        if (c.ended || !c.oa || !c.ob) continue;
        bool active = c.oa->activeInHierarchy() && c.ob->activeInHierarchy();
        if (active && touching(c.key)) {
            kept[i] = 1;
            continue;
        }
        if (c.oa && c.ob && c.oa->activeInHierarchy()) deliverContact(*c.oa, *c.ob, false);
        if (c.oa && c.ob && c.ob->activeInHierarchy()) deliverContact(*c.ob, *c.oa, false);
    }
    size_t oldAt = 0;
    auto keptAt = [&](std::pair<uint64_t, uint64_t> k) -> Contact* {
        while (oldAt < old.size() && old[oldAt].key < k) ++oldAt;
        if (oldAt == old.size() || old[oldAt].key != k || !kept[oldAt]) return nullptr;
        return &old[oldAt];
    };
    for (const PhysicsScratch::Touch& t : now) {
        if (!alive(t.a) || !alive(t.b)) continue;
        if (Contact* k = keptAt(t.key)) {
            contacts_.push_back(std::move(*k));
            continue;
        }
        contacts_.push_back({t.key, Ref<GameObject>(t.a), Ref<GameObject>(t.b)});
        // The references, not the pointers: the first side's handler may destroy either side.
        size_t at = contacts_.size() - 1;
        auto deliver = [&](bool firstSide) {
            const Contact& c = contacts_[at];
            GameObject* self = firstSide ? c.oa.get() : c.ob.get();
            GameObject* other = firstSide ? c.ob.get() : c.oa.get();
            if (self && other && self->activeInHierarchy()) deliverContact(*self, *other, true);
        };
        deliver(true);
        deliver(false);
    }
    old.clear(); // the ended contacts' references go now, the list's room stays
    if (contactsEnded_ == endedBefore && contacts_.size() == now.size() &&
        std::equal(now.begin(), now.end(), contacts_.begin(), contacts_.end(), same))
        remember();
}

void World::ignoreContacts(int layerA, int layerB) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    ignoredContacts_[static_cast<size_t>(layerA)] |= layerBit(layerB);
    ignoredContacts_[static_cast<size_t>(layerB)] |= layerBit(layerA);
}

// Tells each active behaviour of self about other, and stops as soon as a handler destroys either
// object.
void World::deliverContact(GameObject& self, GameObject& other, bool begin) {
    Ref<GameObject> guard(&self);
    Ref<GameObject> otherGuard(&other);
    for (size_t i = 0; i < self.links_.behaviours.size() && guard && otherGuard; ++i) {
        Behaviour* b = self.links_.behaviours[i];
        if (!b->isActiveAndEnabled()) continue;
        if (begin) b->onContactBegin(other);
        else b->onContactEnd(other);
    }
}

void World::endContactsOf(GameObject& o) {
    for (size_t i = 0; i < contacts_.size(); ++i) {
        Contact& c = contacts_[i];
        if (c.ended || (c.oa.get() != &o && c.ob.get() != &o)) continue;
        c.ended = true;
        ++contactsEnded_;
        GameObject* other = c.oa.get() == &o ? c.ob.get() : c.oa.get();
        if (other && !other->destroyed_ && other->activeInHierarchy()) deliverContact(*other, o, false);
    }
}

template <class T, class Takes, class Never, class Visit>
void World::visitTakingPart(Roster& roster, std::vector<T*>& list, size_t end, Takes takes, uint8_t neverBit,
                            Never never, Visit visit) {
    if (roster.at != behavioursMoved_) {
        roster.items.clear();
        // A behaviour whose class has nothing to do in this pass never takes part: once seen, it
        // is passed over without a look.
        for (size_t i = 0; i < list.size(); ++i) {
            if (never_[i] & neverBit) continue;
            if (takes(list[i])) roster.items.push_back(static_cast<uint32_t>(i));
            else if (never(list[i])) never_[i] |= neverBit;
        }
        roster.at = behavioursMoved_;
    }
    // A call that changes which behaviours take part sends the rest of the pass one by one.
    const uint64_t at = behavioursMoved_;
    size_t next = 0; // where a pass one by one goes on
    for (uint32_t i : roster.items) {
        if (behavioursMoved_ != at || i >= end) break;
        next = i + 1;
        visit(list[i]);
    }
    if (behavioursMoved_ == at) return;
    for (size_t i = next; i < std::min(end, list.size()); ++i)
        if (!(never_[i] & neverBit) && takes(list[i])) visit(list[i]);
}

namespace {
bool running(const Behaviour* b) {
    return b->started() && b->enabled() && !b->gameObject().destroyed() && b->gameObject().activeInHierarchy();
}
} // namespace

void World::updates() {
    // A behaviour with nothing to do every frame, or an animator at rest, is left out (the roster
    // is made again at the next change, or when an animator enters a state).
    auto updating = [](const Behaviour* b) { return !b->noUpdate_ && !b->asleep_ && running(b); };
    const size_t n = behaviours_.size(); // behaviours made during the updates wait for the next frame
    visitTakingPart(updating_, behaviours_, n, updating, kNeverUpdates,
                    [](const Behaviour* b) { return b->noUpdate_; }, [](Behaviour* b) { b->onUpdate(); });
    advanceAnimators();
}

void World::noteStateEntered(Animator& a) {
    ++statesEntered_;
    if (a.watched_) ++watchedStatesEntered_;
    if (a.listed_) return;
    a.listed_ = true;
    woken_.push_back(&a);
}

void World::advanceAnimators() {
    // The animators that advance: every one not at rest, alive and active. The list is made again
    // after a change; between changes an animator joins it when it enters a state and leaves it
    // when it comes to rest.
    auto animating = [](const Animator* a) {
        return !a->resting() && !a->gameObject().destroyed_ && a->gameObject().activeInHierarchy();
    };
    Roster& roster = animating_;
    if (roster.at != animatorsMoved_) {
        roster.items.clear();
        for (size_t i = 0; i < animators_.size(); ++i) {
            Animator* a = animators_[i];
            a->listedAt_ = static_cast<uint32_t>(i);
            a->listed_ = animating(a);
            if (a->listed_) roster.items.push_back(static_cast<uint32_t>(i));
        }
        roster.at = animatorsMoved_;
    } else {
        // No animator was made, destroyed or switched since the list was made: each woken one is
        // still where it was then.
        for (Animator* a : woken_) {
            a->listed_ = animating(a);
            if (!a->listed_) continue;
            auto at = std::lower_bound(roster.items.begin(), roster.items.end(), a->listedAt_);
            if (at == roster.items.end() || *at != a->listedAt_) roster.items.insert(at, a->listedAt_);
        }
    }
    woken_.clear();
    const uint64_t at = animatorsMoved_;
    size_t next = 0;
    for (uint32_t i : roster.items) {
        if (animatorsMoved_ != at) break;
        next = i + 1;
        animators_[i]->advance(dt_);
    }
    if (animatorsMoved_ == at) {
        std::erase_if(roster.items, [this](uint32_t i) {
            Animator* a = animators_[i];
            if (!a->resting()) return false;
            a->listed_ = false;
            return true;
        });
        return;
    }
    // Something changed on the way: the rest are looked at one by one, and the list is made again
    // next frame.
    for (size_t i = next; i < animators_.size(); ++i)
        if (animating(animators_[i])) animators_[i]->advance(dt_);
}

void World::frameEnd() {
    auto ending = [](const Behaviour* b) { return !b->noFrameEnd_ && running(b); };
    const size_t n = behaviours_.size();
    visitTakingPart(frameEnding_, behaviours_, n, ending, kNeverEndsFrames,
                    [](const Behaviour* b) { return b->noFrameEnd_; }, [](Behaviour* b) { b->onFrameEnd(); });
}

void World::scheduleCall(Behaviour& owner, std::string name, float delay, float interval, bool repeating,
                         std::function<void()> fn) {
    // A negative delay counts as 0. seq settles ties, so calls due at the same time run in the
    // order they were scheduled. A call scheduled with no delay before runDue() finishes its loop
    // still runs in this step.
    calls_.push_back({Ref<Behaviour>(&owner), std::move(name), time_ + std::max(0.0f, delay), interval, repeating,
                      nextSeq_++, std::move(fn)});
}

void World::cancelCalls(const Behaviour& owner, std::string_view name, bool all) {
    for (Call& c : calls_)
        if (c.owner.get() == &owner && (all || c.name == name)) c.cancelled = true;
}

bool World::hasCall(const Behaviour& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner.get() == &owner && c.name == name; });
}

void World::startRoutine(Behaviour& owner, Routine r) {
    if (!r.valid() || owner.gameObject().destroyed_ || !owner.gameObject().activeInHierarchy()) return;
    routines_.push_back({Ref<Behaviour>(&owner), std::move(r), 0, nextSeq_++});
    // A routine runs at once up to its first wait.
    resumeRoutine(routines_.back());
}

void World::resumeRoutine(Running& r) {
    // The vector may grow while the routine runs (it may start others): work on a moved-out copy.
    Running cur = std::move(r);
    // The emptied slot is marked so that runDue() passes over it and erases it; a routine that
    // waits again comes back as a new entry.
    r.cancelled = true;
    float wait = cur.routine.resume();
    // An exception ends the coroutine, so a failed routine is also done and the test below drops
    // it.
    if (cur.routine.failed()) log().error("A routine on " + (cur.owner ? cur.owner->gameObject().path() : "?") + " failed");
    // Returning frees the frame with cur. This also ends a routine whose own code destroyed,
    // disabled or deactivated its owner.
    if (cur.cancelled || cur.routine.done() || !cur.owner || !cur.owner->isActiveAndEnabled()) return;
    // A wait of 0 at time 10 gives a wake of 10, raised below to 10.000002; runDue() takes entries
    // up to 10.000001, so the routine cannot run twice in one step.
    cur.wake = time_ + std::max(0.0f, wait);
    cur.seq = nextSeq_++;
    cur.cancelled = false;
    // A routine resumes no earlier than the next frame, even after a wait of zero.
    cur.wake = std::max(cur.wake, time_ + kTimeEpsilon * 2);
    routines_.push_back(std::move(cur));
}

void World::stopRoutines(const Behaviour& owner) {
    // Marking instead of erasing keeps positions valid for a runDue() in progress, which erases
    // the marked ones at its end.
    for (Running& r : routines_)
        if (r.owner.get() == &owner || !r.owner) r.cancelled = true;
}

void World::runDue() {
    // A scheduled call waits while its object is inactive.
    for (Call& c : calls_)
        if (!c.cancelled && c.owner && !c.owner->gameObject().activeInHierarchy()) c.due += dt_;

    // Runs one entry per round, the earliest due, with the lower seq first on a tie, and then
    // searches again, because what ran may have added or cancelled others.
    for (;;) {
        double bestDue = std::numeric_limits<double>::infinity();
        uint64_t bestSeq = 0;
        int kind = 0; // 1 call, 2 routine
        size_t index = 0;
        for (size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            if (c.cancelled || !c.owner || c.due > time_ + kTimeEpsilon) continue;
            if (!c.owner->gameObject().activeInHierarchy()) continue;
            if (c.due < bestDue || (c.due == bestDue && c.seq < bestSeq)) {
                bestDue = c.due;
                bestSeq = c.seq;
                kind = 1;
                index = i;
            }
        }
        for (size_t i = 0; i < routines_.size(); ++i) {
            const Running& r = routines_[i];
            if (r.cancelled || !r.owner || r.wake > time_ + kTimeEpsilon) continue;
            if (r.wake < bestDue || (r.wake == bestDue && r.seq < bestSeq)) {
                bestDue = r.wake;
                bestSeq = r.seq;
                kind = 2;
                index = i;
            }
        }
        if (kind == 0) break;
        if (kind == 1) {
            Call& c = calls_[index];
            // Copied out because the function may schedule calls, and a growing calls_ would leave
            // c and its fn dangling.
            std::function<void()> fn = c.fn;
            // A positive interval counts from the last due time, not from now: due 1.0 with
            // interval 0.5 at time 2.1 runs for 1.0, 1.5 and 2.0 in this step and is next due at
            // 2.5. An interval of 0 puts the next run just past this step's limit.
            if (c.repeating) {
                // A call repeating faster than the frame fires once a frame.
                c.due = c.interval > 0 ? c.due + c.interval : time_ + kTimeEpsilon * 2;
                c.seq = nextSeq_++;
            } else {
                // Marked before it runs, so inside the function hasCall() no longer finds it and
                // the same name can be scheduled anew.
                c.cancelled = true;
            }
            if (fn) fn();
        } else {
            resumeRoutine(routines_[index]);
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
    std::erase_if(routines_, [](const Running& r) { return r.cancelled || !r.owner; });
}

void World::closeUpBehaviours(size_t count) {
    // The list of behaviours and what is known of each close up together.
    if (count == 0) return;
    auto dead = [](const Behaviour* b) { return b->gameObject().destroyed_; };
    const size_t first = firstDead(behaviours_, count, dead);
    size_t to = first;
    for (size_t i = first; i < behaviours_.size(); ++i) {
        if (dead(behaviours_[i])) continue;
        behaviours_[to] = behaviours_[i];
        never_[to] = never_[i];
        ++to;
    }
    behaviours_.resize(to);
    never_.resize(to);
}

void World::cleanup() {
    for (auto& d : delayedDestroys_)
        if (d.target && d.due <= time_ + kTimeEpsilon) destroy(*d.target);
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return !d.target; });
    if (!needsCleanup_) return;
    needsCleanup_ = false;
    ++changes_; // the lists close up: positions in them move
    auto dead = [](const Component* c) { return c->gameObject().destroyed_; };
    if (dead_.behaviours > 0) ++behavioursMoved_;
    closeUpBehaviours(dead_.behaviours);
    closeUp(colliders_, dead_.colliders, dead);
    closeUp(bodies_, dead_.bodies, dead);
    if (dead_.animators > 0) ++animatorsMoved_;
    closeUp(animators_, dead_.animators, dead);
    closeUp(buttons_, dead_.buttons, dead);
    std::sort(deadTypes_.begin(), deadTypes_.end());
    for (size_t i = 0; i < deadTypes_.size();) {
        size_t j = i;
        while (j < deadTypes_.size() && deadTypes_[j] == deadTypes_[i]) ++j;
        closeUp(byType_[deadTypes_[i]], j - i, dead);
        i = j;
    }
    deadTypes_.clear();
    std::erase_if(pendingCreate_, [](const GameObject* o) { return o->destroyed_; });
    std::erase_if(unstarted_, [](const Behaviour* b) { return b->gameObject().destroyed_; });
    // Contacts keep only references, so they may outlive their colliders until the next physics step.
    std::erase_if(contacts_, [](const Contact& c) { return c.ended || !c.oa || !c.ob; });
    std::erase_if(calls_, [](const Call& c) { return !c.owner; });
    std::erase_if(routines_, [](const Running& r) { return !r.owner; });
    closeUp(objects_, dead_.objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    dead_ = {};
}

// ---- notifications ----------------------------------------------------------------------------------
void World::notifyPause(bool paused) {
    forEachBehaviour([&](Behaviour& b) { b.onPause(paused); });
}
void World::notifyQuit() {
    forEachBehaviour([](Behaviour& b) { b.onQuit(); });
    // Quitting is the one moment the game waits for the disk: every write handed over is done.
    files().drainWrites();
}

// ---- queries ------------------------------------------------------------------------------------------
std::vector<Collider*> World::overlapCircle(Vec2 center, float radius, uint32_t layerMask) const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_) {
        const GameObject& o = c->gameObject();
        if (o.destroyed_ || !o.activeInHierarchy()) continue;
        // The mask covers layers 0 to 31, so an object outside them matches nothing. An object
        // with several matching colliders appears once for each.
        if (o.layer < 0 || o.layer > 31 || !(layerMask & layerBit(o.layer))) continue;
        if (overlapsCircle(*c, center, radius)) out.push_back(c);
    }
    return out;
}

namespace {
// A button, or an image or label that catches the pointer.
bool pointerTarget(const GameObject& o) {
    const ComponentLinks& l = o.links();
    return l.button || (l.image && l.image->raycastTarget) || (l.text && l.text->raycastTarget);
}
bool blocksPointer(const GameObject& o) {
    const CanvasGroup* g = o.get<CanvasGroup>();
    return !g || g->blocksRaycasts;
}
} // namespace

GameObject* World::interfaceHit(Vec2 canvasPos) const {
    // Canvases in drawing order: by their order, then oldest object first.
    std::vector<std::pair<int, GameObject*>> canvases;
    if (const std::vector<Component*>* found = ofType(typeSlot<Canvas>()))
        for (Component* c : *found) {
            GameObject& o = c->gameObject();
            if (o.destroyed_ || !o.activeInHierarchy() || o.get<Canvas>() != c) continue; // an object's first canvas
            canvases.push_back({static_cast<Canvas*>(c)->order, &o});
        }
    std::sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->id() < b.second->id();
    });
    GameObject* hit = nullptr;
    // Each element with where it is drawn, its scale, its opacity and whether every group above it
    // blocks the pointer, all worked out from its parent's on the way down.
    struct Visit {
        GameObject* object;
        Vec2 display, scale;
        float alpha;
        bool blocks;
    };
    std::vector<Visit> stack;
    for (auto& [order, root] : canvases) {
        bool blocks = true;
        for (const GameObject* p = root; p; p = p->parent_) blocks = blocks && blocksPointer(*p);
        stack.assign({Visit{root, root->displayPosition(), root->worldScale(), root->displayAlpha(), blocks}});
        while (!stack.empty()) {
            Visit cur = stack.back();
            stack.pop_back();
            GameObject& o = *cur.object;
            if (!o.activeSelf() || o.destroyed_) continue;
            // Under a group that lets taps through, or faded out entirely, an element takes no tap,
            // and neither does anything below it (opacities only multiply down): a closed panel is
            // passed over whole.
            if (!cur.blocks || cur.alpha <= 0.001f) continue;
            bool takes = pointerTarget(o);
            if (takes && canvasRect(o, cur.display, cur.scale).contains(canvasPos)) hit = &o;
            // Children are drawn after their parent, in order: push them reversed.
            // A child that would be passed over (inactive, faded out, under a group letting taps
            // through) is not placed at all.
            for (auto it = o.children_.rbegin(); it != o.children_.rend(); ++it) {
                GameObject& child = **it;
                if (!child.activeSelf() || child.destroyed_) continue;
                // A label with nothing below it can take no tap: not worth placing.
                if (child.children_.empty() && !pointerTarget(child)) continue;
                const float alpha = child.displayAlphaUnder(cur.alpha);
                const bool childBlocks = cur.blocks && blocksPointer(child);
                if (!childBlocks || alpha <= 0.001f) continue;
                Vec2 display = child.displayPositionUnder(cur.display, cur.scale);
                stack.push_back({&child, display, cur.scale * child.localScale, alpha, childBlocks});
            }
        }
    }
    return hit;
}

bool World::pointerOverInterface(Vec2 canvasPos) const {
    // Only this step's tap position uses the stored answer; any other point is tested against the
    // interface as it is now.
    if (frameHit_.known && frameHit_.at == canvasPos) return frameHit_.over;
    return interfaceHit(canvasPos) != nullptr;
}

// The first one added wins when several shown buttons share a handler name.
Button* World::findButton(std::string_view handler) const {
    for (Button* b : buttons_)
        if (b->handler == handler && b->shown()) return b;
    return nullptr;
}

// Goes by name alone, so unlike a tap it also presses a button covered by another element.
bool World::press(std::string_view handler) {
    Button* b = findButton(handler);
    if (!b) return false;
    ++b->clicks;
    if (b->onClick) b->onClick();
    return true;
}

std::vector<Button*> World::buttons() const {
    // Hidden and disabled buttons are included; only those of destroyed objects are left out.
    std::vector<Button*> out;
    for (Button* b : buttons_)
        if (!b->gameObject().destroyed_) out.push_back(b);
    return out;
}

} // namespace engine
