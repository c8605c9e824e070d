// The world: every object of the running game, the scenes it can load, its clock and its services.
//
// One frame (World::step), in this order:
//   1. apply the scene load requested in the previous frame: every object not kept across loads is
//      destroyed, the new scene's builder runs, and its objects are created;
//   2. read input for this frame: a tap on an interface button calls its handler; a tap elsewhere
//      calls onTapped on the world object under the pointer; behaviours read the rest in their updates
//      (whether the tap fell on the interface was found here, once, and is kept for the frame);
//   3. start behaviours that are active and enabled and not yet started (onStart, once);
//   4. physics: move bodies, then find contacts that began or ended and call their handlers;
//   5. every-frame updates (onUpdate) in creation order, then animators advance;
//   6. scheduled calls and routines that are due, in the order they fall due; then the views
//      (onFrameEnd) read what the frame changed, so a label drawn from the game's state is never a
//      frame behind it;
//   7. destroy what was marked for destruction (delayed destroys that are due) and free the dead;
//   8. draw (front end only, outside the world).
// Objects get onCreated (then onEnable) when they are created active, or when they first become
// active. Everything runs on one thread and is deterministic for a seed, frame times and inputs.
//
// Scheduled calls and routines belong to a behaviour. A routine ends when its object is deactivated
// or destroyed. A scheduled call waits while its object is inactive (its time does not run) and goes
// on when the object is active again; destroying the object cancels it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/services.h"

namespace engine {

class Collider;
class Body;
class Button;
class Animator;

// A factory for copies: builds the components and children of a new object.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

// Maps between canvas pixels and world units. The camera looks at `center`, which it shows at the
// canvas point `origin`: the middle of the 720x1280 design column, moved with the screen's shape so
// the scene stays on its ground over the member cards.
struct Camera {
    Vec2 center{0, 0};
    float pixelsPerUnit = 100.0f;
    Vec2 origin{kColumnWidth / 2, kColumnHeight / 2};
    Vec2 canvasToWorld(Vec2 canvas) const;
    Vec2 worldToCanvas(Vec2 world) const;
};

class World {
  public:
    explicit World(Platform platform);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects ----
    // A new object; it is created (onCreated) at the next creation point: the end of the scene
    // build or template copy it belongs to, or the start of the next frame phase.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // A copy from a template at a position, created at once.
    GameObject& instantiate(const Template& t, Vec2 position, GameObject* parent = nullptr);
    // Destroys an object and its children now: onDisable and onDestroyed are called, references to
    // them turn null, and they get no further callbacks.
    void destroy(GameObject& o);
    void destroy(GameObject& o, float delay);
    // Marks the top of the object's hierarchy to survive scene loads.
    void keepAcrossLoads(GameObject& o);
    // Creates objects that were made outside a scene build or template copy.
    void createPending();

    // The first live, active instance of exactly this class, in creation order.
    template <class T> T* findObjectOfType() const;
    template <class T> std::vector<T*> findObjectsOfType() const;
    // Calls `visit` with each of them in turn, without making a list (for a look every frame).
    template <class T, class Visit> void eachObjectOfType(Visit visit) const;
    // The first live, active object with this tag.
    GameObject* findWithTag(std::string_view tag) const;
    // The first object carrying the tag, active or not.
    GameObject* findAnyWithTag(std::string_view tag) const;
    GameObject* findByPath(std::string_view path) const;
    // Every live object in creation order (tests and tools).
    std::vector<GameObject*> objects() const;
    std::vector<GameObject*> roots() const;

    // ---- scenes ----
    using SceneBuilder = std::function<void(World&)>;
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    // Every registered scene's name, in alphabetical order.
    std::vector<std::string> sceneNames() const;
    // Requests a load; it takes effect at the start of the next frame. Unknown names are logged and ignored.
    void loadScene(std::string name);
    const std::string& activeSceneName() const { return activeScene_; }
    const std::string& pendingSceneLoad() const { return pendingScene_; }
    uint64_t sceneLoads() const { return sceneLoads_; }

    // ---- the frame ----
    void step(float dt);
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    float smoothDeltaTime() const { return smoothDt_; }
    uint64_t frameCount() const { return frame_; }

    // ---- application notifications, delivered at once to every active behaviour ----
    void notifyPause(bool paused);
    void notifyQuit();

    // ---- contacts and pointer ----
    // Objects on these two layers (0 to 31) never come into contact with each other: no pair of
    // them begins or ends a contact. Set while a scene is built, before its colliders meet.
    void ignoreContacts(int layerA, int layerB);
    // Every active collider overlapping the circle, on the layers of the mask, in creation order.
    std::vector<Collider*> overlapCircle(Vec2 center, float radius, uint32_t layerMask) const;
    // True when an interface element that takes the pointer lies under this canvas point. Asked
    // during a frame about that frame's tap, it answers from the hit found when the input was read.
    bool pointerOverInterface(Vec2 canvasPos) const;
    // The topmost interface element under the point that takes the pointer, or null (found afresh).
    GameObject* interfaceHit(Vec2 canvasPos) const;
    // A shown button bound to this handler name, or null.
    Button* findButton(std::string_view handler) const;
    // Presses a shown button as a tap would; false when no such button is shown.
    bool press(std::string_view handler);
    std::vector<Button*> buttons() const;
    Vec2 gravity{0, -9.81f};

    // ---- services ----
    Log& log() const { return *platform_.log; }
    Files& files() const { return *platform_.files; }
    Settings& settings() const { return *platform_.settings; }
    Input& input() const { return *platform_.input; }
    Ads& ads() const { return *platform_.ads; }
    UrlOpener& urls() const { return *platform_.urls; }
    ScreenCapture& capture() const { return *platform_.capture; }
    Random& random() { return random_; }
    Audio& audio() { return audio_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    // The screen the interface is laid out on (the design column until a front end says otherwise);
    // the camera's origin follows it.
    const Screen& screen() const { return screen_; }
    void setScreen(const Screen& s);

    // ---- single instances and game state: one set per world ----
    // One world is one game, so a class's single live instance is registered here and never in a
    // class static: several worlds can then play side by side in one process.
    // The registered instance of T, or null (also once it has been destroyed).
    template <class T> T* the() const;
    // Registers `instance` as the one T unless another live one already is; true when it is the one.
    template <class T> bool claim(T& instance);
    // Registers `instance` as the one T from now on, in place of any other.
    template <class T> void makeCurrent(T& instance);
    // This world's value of a piece of game state, made on first use (given the world when it takes one).
    template <class T> T& state();

    // ---- used by components ----
    void scheduleCall(Behaviour& owner, std::string name, float delay, float interval, bool repeating,
                      std::function<void()> fn);
    void cancelCalls(const Behaviour& owner, std::string_view name, bool all);
    bool hasCall(const Behaviour& owner, std::string_view name) const;
    void startRoutine(Behaviour& owner, Routine r);
    void stopRoutines(const Behaviour& owner);
    void onComponentAdded(GameObject& o, Component& c, uint32_t typeSlot, const ComponentKinds& kinds);
    void onActiveChanged(GameObject& o, bool wasActive);
    void onBehaviourEnabled(Behaviour& b, bool on);
    // Something changed which behaviours, animators or colliders take part in a frame (an object
    // made, woken, activated, deactivated, moved under another or destroyed; a behaviour enabled,
    // disabled or started): the frame's lists of them are made again before they are next used.
    void noteTakingPart() { ++changes_; }
    // Of those, a change that may touch which animators advance: an animator added, an object with
    // animators switched in its hierarchy or destroyed, animators' places closed up.
    void noteAnimatorsMoved() { ++animatorsMoved_; }
    // And one that may touch which behaviours update or end frames: a behaviour added, started,
    // enabled, disabled, put to sleep or woken, an object with behaviours switched in its hierarchy
    // or destroyed, behaviours' places closed up.
    void noteBehavioursMoved() { ++behavioursMoved_; }
    // An animator entered a state: one at rest joins the frame's animators again.
    void noteStateEntered(Animator& a);
    // How many states the watched animators have entered (see Animator::watch).
    uint64_t watchedStatesEntered() const { return watchedStatesEntered_; }
    // What an observer compares to learn that nothing it follows can have changed since it last
    // looked: the count of changes of who takes part, and of states entered.
    struct Changes {
        uint64_t takingPart = 0, statesEntered = 0;
        bool operator==(const Changes&) const = default;
    };
    Changes changes() const { return {changes_, statesEntered_}; }
    // An object activated, deactivated or destroyed (anywhere): a count that moves with each.
    void noteActivity() { ++activity_; }
    uint64_t activityChanges() const { return activity_; }

  private:
    struct Call {
        Ref<Behaviour> owner;
        std::string name;
        double due;
        float interval;
        bool repeating;
        uint64_t seq;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Running {
        Ref<Behaviour> owner;
        Routine routine;
        double wake;
        uint64_t seq;
        bool cancelled = false;
    };
    struct Contact {
        std::pair<uint64_t, uint64_t> key; // creation orders of the two colliders
        Ref<GameObject> oa, ob;
        bool ended = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> target;
        double due;
    };

    void applySceneLoad();
    void createHierarchy(GameObject& root);
    void createObject(GameObject& o);
    void setEnabledCallbacks(GameObject& o, bool active);
    void destroyRecursive(GameObject& o);
    void readInput();
    void startBehaviours();
    void physics();
    void updates();
    void advanceAnimators();
    void frameEnd();
    void runDue();
    void cleanup();
    void resumeRoutine(Running& r);
    void endContactsOf(GameObject& o);
    void deliverContact(GameObject& self, GameObject& other, bool begin);
    void forEachBehaviour(const std::function<void(Behaviour&)>& fn);
    struct Roster;
    // Calls `visit` on each of `list` before `end` that `takes` part, in order: from the roster
    // while nothing changes; once a call changes something, the rest are checked one by one as
    // they come, exactly as a plain pass over the whole list would.
    // The roster is made again after a change that touches behaviours (behavioursMoved_).
    // A behaviour for which `never` holds is known by `neverBit` in never_ and not looked at again.
    template <class T, class Takes, class Never, class Visit>
    void visitTakingPart(Roster& roster, std::vector<T*>& list, size_t end, Takes takes, uint8_t neverBit,
                         Never never, Visit visit);
    void closeUpBehaviours(size_t count);

    Platform platform_;
    Random random_;
    Audio audio_;
    Camera camera_;
    Screen screen_;

    std::vector<std::unique_ptr<GameObject>> objects_; // creation order, live and dead until cleanup
    std::vector<Behaviour*> behaviours_;               // creation order
    // Alongside each behaviour, the passes its class has nothing to do in (found as they are met).
    static constexpr uint8_t kNeverUpdates = 1, kNeverEndsFrames = 2;
    std::vector<uint8_t> never_;
    std::vector<Collider*> colliders_;
    std::vector<Body*> bodies_;
    std::vector<Animator*> animators_;
    std::vector<Button*> buttons_;
    std::vector<std::vector<Component*>> byType_; // at each class's slot
    // The slots whose lists hold a destroyed component (once for each), to close up at the frame's end.
    std::vector<uint32_t> deadTypes_;
    // How many destroyed ones each list holds until then.
    struct Dead {
        size_t objects = 0, behaviours = 0, colliders = 0, bodies = 0, animators = 0, buttons = 0;
    };
    Dead dead_;
    void countDead(const Component& c, const ComponentKinds* kinds);
    // Who takes part in a frame, worked out from the lists above when something changed: the
    // frame's loops then visit only them, not every behaviour of every closed panel. Each keeps
    // the change count it was made at.
    uint64_t changes_ = 1;
    uint64_t statesEntered_ = 0;
    uint64_t watchedStatesEntered_ = 0;
    uint64_t animatorsMoved_ = 1;
    uint64_t behavioursMoved_ = 1;
    uint64_t activity_ = 0;
    struct Roster {
        uint64_t at = 0;
        std::vector<uint32_t> items; // positions in behaviours_ or animators_, in creation order
    };
    Roster updating_, animating_, frameEnding_;
    std::vector<Animator*> woken_;
    std::vector<Behaviour*> unstarted_; // behaviours not started yet, in the order they were made // animators that entered a state off the list of those advancing
    uint64_t nothingToStartAt_ = 0; // the last change count at which no behaviour waited to start
    uint64_t collidersAt_ = 0;
    std::vector<Collider*> liveColliders_;
    std::vector<Collider*> physicsScratchColliders_; // the list before it was made again
    uint64_t colliderSets_ = 0;                      // how often the live colliders were another set
    std::vector<Body*> liveBodies_;
    // The contact pass's working lists, kept from frame to frame so it allocates nothing.
    struct PhysicsScratch;
    std::unique_ptr<PhysicsScratch> physicsScratch_;
    std::vector<GameObject*> pendingCreate_;
    int buildDepth_ = 0;
    bool needsCleanup_ = false;

    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    uint64_t sceneLoads_ = 0;

    std::vector<Call> calls_;
    std::vector<Running> routines_;
    std::vector<Contact> contacts_;
    uint64_t contactsEnded_ = 0; // contacts ended outside the contact pass (a side destroyed)
    std::array<uint32_t, 32> ignoredContacts_{}; // for each layer, the layers it never touches
    std::vector<DelayedDestroy> delayedDestroys_;
    // This frame's tap and whether it came down on the interface, from reading the input to the end
    // of the frame.
    struct FrameHit {
        bool known = false;
        Vec2 at{};
        bool over = false;
    };
    FrameHit frameHit_;

    double time_ = 0;
    float dt_ = 0;
    float smoothDt_ = 0;
    uint64_t frame_ = 0;
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    uint64_t nextColliderOrder_ = 1;

    // Each at its class's slot (empty where none was registered or made).
    std::vector<Ref<Component>> singles_;
    std::vector<std::shared_ptr<void>> states_;
    // The list at a slot, made room for.
    template <class V> static V& at(std::vector<V>& lists, uint32_t slot) {
        if (slot >= lists.size()) lists.resize(slot + 1);
        return lists[slot];
    }
    const std::vector<Component*>* ofType(uint32_t slot) const {
        return slot < byType_.size() ? &byType_[slot] : nullptr;
    }
};

// What a behaviour that keeps objects shown or hidden saw when it last did so: while no object has
// been switched anywhere and no scene loaded since (a scene built again brings new objects), doing
// it again with the same flags would switch nothing.
class StillSince {
  public:
    bool still(const World& w) const {
        return seen_ && activity_ == w.activityChanges() && sceneLoads_ == w.sceneLoads();
    }
    // Called once the behaviour has switched what it keeps.
    void note(const World& w) {
        seen_ = true;
        activity_ = w.activityChanges();
        sceneLoads_ = w.sceneLoads();
    }

  private:
    bool seen_ = false;
    uint64_t activity_ = 0, sceneLoads_ = 0;
};

template <class T> T* World::findObjectOfType() const {
    const std::vector<Component*>* list = ofType(typeSlot<T>());
    if (!list) return nullptr;
    for (Component* c : *list)
        if (!c->gameObject().destroyed() && c->gameObject().activeInHierarchy()) return static_cast<T*>(c);
    return nullptr;
}

template <class T, class Visit> void World::eachObjectOfType(Visit visit) const {
    const std::vector<Component*>* list = ofType(typeSlot<T>());
    if (!list) return;
    for (Component* c : *list)
        if (!c->gameObject().destroyed() && c->gameObject().activeInHierarchy()) visit(static_cast<T*>(c));
}

template <class T> std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> out;
    const std::vector<Component*>* list = ofType(typeSlot<T>());
    if (!list) return out;
    for (Component* c : *list)
        if (!c->gameObject().destroyed() && c->gameObject().activeInHierarchy()) out.push_back(static_cast<T*>(c));
    return out;
}

template <class T> T* World::the() const {
    const uint32_t slot = typeSlot<T>();
    return slot < singles_.size() ? static_cast<T*>(singles_[slot].get()) : nullptr;
}

template <class T> bool World::claim(T& instance) {
    Ref<Component>& slot = at(singles_, typeSlot<T>());
    if (!slot) slot = static_cast<Component*>(&instance);
    return slot.get() == static_cast<Component*>(&instance);
}

template <class T> void World::makeCurrent(T& instance) {
    at(singles_, typeSlot<T>()) = static_cast<Component*>(&instance);
}

template <class T> T& World::state() {
    std::shared_ptr<void>& slot = at(states_, typeSlot<T>());
    if (!slot) {
        if constexpr (std::is_constructible_v<T, World&>)
            slot = std::make_shared<T>(*this);
        else
            slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

} // namespace engine
