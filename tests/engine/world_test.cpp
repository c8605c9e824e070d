/*
 * Drives a World frame by frame and checks what its behaviours, physics, interface and animators
 * do, and in what order. Most tests hand a journal of strings to their behaviours, which append a
 * line in each callback; clearing it between steps narrows a check to what came after. The run
 * helper advances the world in steps of 0.1 seconds, so timings below are worked out in such
 * steps. Changes made between frames may show at once or at the next frame, and many checks are
 * placed just before or after a frame to tell which.
 */
#include <algorithm>

#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "fixture.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::WorldFixture;

namespace {

// Gives SIZE_MAX for a missing entry, so comparing with SIZE_MAX asks whether something was
// journalled at all, and comparing two results asks which came first.
size_t indexOf(const std::vector<std::string>& v, const std::string& s) {
    auto it = std::find(v.begin(), v.end(), s);
    return it == v.end() ? SIZE_MAX : static_cast<size_t>(it - v.begin());
}

// Notes the phase of the frame it runs in, for the frame-order test.
struct PhaseProbe : Behaviour {
    std::vector<std::string>& j;
    explicit PhaseProbe(std::vector<std::string>& journal) : j(journal) {}
    void onStart() override {
        j.push_back("start");
        // Even with no delay the call is not made on the spot; it waits for the due calls that
        // follow this frame's updates.
        invoke("call", 0.0f, [this] { j.push_back("call"); });
        startRoutine(routine());
    }
    Routine routine() {
        co_await NextFrame{};
        j.push_back("routine");
    }
    void onContactBegin(GameObject&) override { j.push_back("contact"); }
    void onUpdate() override {
        j.push_back("update");
        // The frame count limits the request to the first update. With 0.1 second steps, 0.15
        // seconds have not passed in the second frame but have in the third.
        if (world().frameCount() == 1) world().destroy(gameObject(), 0.15f);
    }
    void onTapped() override { j.push_back("tapped"); }
    void onDestroyed() override { j.push_back("destroyed"); }
};

} // namespace

TEST_F(WorldFixture, OneFrameRunsItsPhasesInOrder) {
    std::vector<std::string> j;
    world.registerScene("Probe", [&](World& w) {
        j.push_back("load");
        auto& probe = w.create("probe");
        probe.add<BoxCollider>(Vec2{1, 1});
        probe.add<PhaseProbe>(j);
        auto& wall = w.create("wall");
        // The centres are less than one box width apart, so the two boxes touch from the first
        // physics step.
        wall.localPosition = {0.8f, 0};
        wall.add<BoxCollider>(Vec2{1, 1});
    });
    world.loadScene("Probe");
    EXPECT_TRUE(j.empty()) << "a load waits for the next frame";
    // The tap is queued before the probe exists. It still lands, because the scene is loaded ahead
    // of the input in the same frame, and it arrives even before the probe's start. The point lies
    // on the side of the probe away from the wall.
    run.input().tap(world.camera().worldToCanvas({-0.3f, 0}));
    run.frame();
    // load, input (tap), start, physics (contact), update, due calls; routines wait a frame.
    std::vector<std::string> first{"load", "tapped", "start", "contact", "update", "call"};
    EXPECT_EQ(j, first);
    run.frame();
    // The routine's line comes after the second frame's update, so routines resume later in the
    // frame than updates.
    EXPECT_EQ(j.back(), "routine");
    run.frame();
    EXPECT_EQ(j.back(), "destroyed") << "the delayed destroy falls due at the end of the third frame";
}

TEST_F(WorldFixture, StartComesOnceBeforeTheFirstUpdateAndOnlyWhileActive) {
    std::vector<std::string> j;
    auto& a = world.create("a");
    a.add<Recorder>(j, "a");
    // Switched off before any frame has run, so not even the created callback has been made.
    a.setActive(false);
    run.frames(2);
    EXPECT_TRUE(j.empty()) << "an object created inactive is created when it first becomes active";
    a.setActive(true);
    run.frames(2);
    a.setActive(false);
    a.setActive(true);
    run.frame();
    // The first activation brings created and enable, and the next frame start. Switching off and
    // on later repeats enable but not start, since start belongs to the behaviour's whole life.
    std::vector<std::string> want{"a.created", "a.enable", "a.start", "a.update", "a.update",
                                  "a.disable", "a.enable", "a.update"};
    EXPECT_EQ(j, want);
}

TEST_F(WorldFixture, SceneLoadIsAppliedAfterTheStepAndDestroysWhatIsNotKept) {
    std::vector<std::string> j;
    struct Loader : Behaviour {
        std::vector<std::string>& j;
        // The test sets this from outside to choose the frame of the request; onUpdate clears it
        // so that the scene is asked for once.
        bool go = false;
        explicit Loader(std::vector<std::string>& jj) : j(jj) {}
        void onUpdate() override {
            if (!go) return;
            go = false;
            // This only records the request. The active name read on the next line must still be
            // the old scene's.
            world().loadScene("B");
            j.push_back("after request: " + world().activeSceneName());
        }
    };
    world.registerScene("A", [&](World& w) {
        w.create("loader").add<Loader>(j);
        w.create("scenery").add<Recorder>(j, "scenery");
        auto& kept = w.create("managers");
        // The child is not marked itself; it survives because its root is kept.
        w.create("child", &kept).add<Recorder>(j, "child");
        w.keepAcrossLoads(kept);
    });
    world.registerScene("B", [&](World& w) { w.create("b").add<Recorder>(j, "b"); });
    world.loadScene("A");
    run.frame();
    j.clear();
    world.findObjectOfType<Loader>()->go = true;
    run.frame(); // requests B: the rest of this step still sees A
    EXPECT_EQ(world.activeSceneName(), "A");
    EXPECT_NE(indexOf(j, "after request: A"), SIZE_MAX);
    j.clear();
    run.frame();
    EXPECT_EQ(world.activeSceneName(), "B");
    EXPECT_NE(indexOf(j, "scenery.destroyed"), SIZE_MAX);
    EXPECT_EQ(indexOf(j, "child.destroyed"), SIZE_MAX) << "the kept hierarchy survives";
    // The old scene is taken down before the new one is built, so objects of both do not live side
    // by side.
    EXPECT_LT(indexOf(j, "scenery.destroyed"), indexOf(j, "b.created"));
    EXPECT_NE(world.findByPath("managers/child"), nullptr);
    EXPECT_EQ(world.findByPath("scenery"), nullptr);
}

namespace {
// The single-instance pattern: the first copy is kept across loads, a later copy removes itself.
struct Single : Behaviour {
    // Static, so it outlives any one world and has to be cleared when the object it points to
    // goes.
    static inline Single* current = nullptr;
    int value = 0;
    void onCreated() override {
        if (!current) {
            current = this;
            world().keepAcrossLoads(gameObject());
        } else if (current != this) {
            // Destroys from the root, not just this object, so that everything which came along
            // with the second copy goes too.
            world().destroy(gameObject().root());
        }
    }
    void onDestroyed() override {
        // A second copy also passes through here when it is destroyed, and must not clear the
        // pointer to the first.
        if (current == this) current = nullptr;
    }
};
} // namespace

TEST_F(WorldFixture, SecondCopyArrivingWithASceneDestroysItselfFromItsCreatedCallback) {
    std::vector<std::string> j;
    world.registerScene("Town", [&](World& w) {
        auto& root = w.create("Managers");
        auto& s = w.create("single", &root);
        s.add<Single>();
        w.create("label", &root).add<Recorder>(j, "label");
    });
    world.loadScene("Town");
    run.frame();
    Single* first = Single::current;
    ASSERT_NE(first, nullptr);
    // A mark that a freshly built copy would not have, as its value starts at 0.
    first->value = 42;
    // Drops the first label's own start, so a label.start found later could come from the second
    // copy alone.
    j.clear();
    // The kept managers stay while the scene function runs again and builds a second set beside
    // them.
    world.loadScene("Town");
    run.frames(2);
    EXPECT_EQ(Single::current, first);
    EXPECT_EQ(Single::current->value, 42);
    EXPECT_EQ(world.findObjectsOfType<Single>().size(), 1u);
    // The second copy's other objects were removed with it and never started.
    EXPECT_EQ(indexOf(j, "label.start"), SIZE_MAX);
    // The static pointer would otherwise carry over into whatever runs next in this process.
    Single::current = nullptr;
}

TEST_F(WorldFixture, ScheduledCallsComeAfterTheirDelayThenEveryIntervalAndCancelByName) {
    auto& o = world.create("o");
    auto& b = o.add<Behaviour>();
    std::vector<double> spawns, others;
    b.invokeRepeating("Spawn", 3.0f, 2.0f, [&] { spawns.push_back(world.time()); });
    // Same name and timing as the call above; the minus sign tells the two apart. The list becomes
    // 3, -3, 5, -5, 7, -7, which is why index 2 holds 5.
    b.invokeRepeating("Spawn", 3.0f, 2.0f, [&] { spawns.push_back(-world.time()); });
    b.invoke("Other", 1.0f, [&] { others.push_back(world.time()); });
    // The extra 0.05 keeps rounding in the summed steps from losing the calls at 7, and the next
    // pair is not due until 9.
    run.run(7.05);
    ASSERT_EQ(spawns.size(), 6u); // both repeating calls at 3, 5, 7
    EXPECT_NEAR(spawns[0], 3.0, 1e-4);
    EXPECT_NEAR(spawns[2], 5.0, 1e-4);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_NEAR(others[0], 1.0, 1e-4);
    EXPECT_TRUE(b.isInvoking("Spawn"));
    b.cancelInvoke("Spawn"); // every pending call of that name
    EXPECT_FALSE(b.isInvoking("Spawn"));
    // Long enough to pass 9 and 11, when cancelled calls would have shown themselves.
    run.run(5);
    EXPECT_EQ(spawns.size(), 6u);
}

TEST_F(WorldFixture, ScheduledCallsWaitWhileTheirObjectIsInactive) {
    auto& o = world.create("o");
    auto& b = o.add<Behaviour>();
    int calls = 0;
    b.invoke("Later", 1.0f, [&] { ++calls; });
    run.run(0.5);
    o.setActive(false);
    // Time spent inactive does not count: half a second of the delay was used before, and half is
    // still left after these two seconds.
    run.run(2);
    EXPECT_EQ(calls, 0);
    o.setActive(true);
    // At most four steps, which brings the active time to 0.9 seconds at the latest; the next run
    // takes it past 1.0.
    run.run(0.35);
    EXPECT_EQ(calls, 0);
    run.run(0.2);
    EXPECT_EQ(calls, 1);
}

namespace {
struct Waiter : Behaviour {
    std::vector<std::string>& j;
    explicit Waiter(std::vector<std::string>& jj) : j(jj) {}
    Routine steps() {
        j.push_back("step1");
        co_await Seconds{1.5f};
        // Writes the time in tenths of a second. Adding 0.5 before the cast rounds to the nearest,
        // so 1.5999 still gives 16 and not 15.
        j.push_back("step2 at " + std::to_string(static_cast<int>(world().time() * 10 + 0.5)));
        co_await Seconds{1.0f};
        j.push_back("step3");
    }
};
} // namespace

TEST_F(WorldFixture, RoutinesWaitBetweenStepsAndEndWithTheirObject) {
    std::vector<std::string> j;
    auto& o = world.create("o");
    auto& w = o.add<Waiter>(j);
    run.frame();
    w.startRoutine(w.steps());
    EXPECT_EQ(j, std::vector<std::string>{"step1"}) << "a routine runs at once up to its first wait";
    // The routine began at 0.1, so its first wait ends at 1.6. The second would end at 2.6, after
    // the object has been destroyed.
    run.run(1.6);
    EXPECT_EQ(j.back(), "step2 at 16");
    world.destroy(o);
    run.run(2);
    EXPECT_EQ(j.size(), 2u);

    std::vector<std::string> j2;
    auto& o2 = world.create("o2");
    auto& w2 = o2.add<Waiter>(j2);
    run.frame();
    w2.startRoutine(w2.steps());
    // Being active again does not bring the routine back: 3 seconds would be ample for the 1.5
    // second wait, yet step2 does not come.
    o2.setActive(false); // deactivation ends the routine too
    o2.setActive(true);
    run.run(3);
    EXPECT_EQ(j2.size(), 1u);
}

TEST_F(WorldFixture, ContactsBeginAndEndAlsoByDeactivationAndDestruction) {
    std::vector<std::string> j;
    auto& mob = world.create("mob");
    mob.add<BoxCollider>(Vec2{1, 1});
    mob.add<Recorder>(j, "mob");
    auto& enemy = world.create("enemy");
    enemy.localPosition = {5, 0};
    enemy.add<CircleCollider>(0.5f);
    enemy.add<Recorder>(j, "enemy");
    run.frame();
    j.clear();
    enemy.localPosition = {0.9f, 0};
    run.frame();
    // Both sides hear of the contact, and both do so before either is updated.
    EXPECT_EQ(j, (std::vector<std::string>{"mob.begin:enemy", "enemy.begin:mob", "mob.update", "enemy.update"}));
    j.clear();
    run.frame();
    EXPECT_EQ(indexOf(j, "mob.begin:enemy"), SIZE_MAX) << "a contact begins once";
    enemy.setActive(false);
    // Cleared after the deactivation, so the end checked below was reported by the next frame,
    // ahead of that frame's updates.
    j.clear();
    run.frame();
    EXPECT_EQ(j.front(), "mob.end:enemy");
    enemy.setActive(true);
    // Lets the contact begin anew, so that the destruction has one to end.
    run.frame();
    j.clear();
    world.destroy(enemy);
    EXPECT_NE(indexOf(j, "mob.end:enemy"), SIZE_MAX) << "destroying ends the contact at once";
    EXPECT_EQ(indexOf(j, "enemy.end:mob"), SIZE_MAX) << "the destroyed side hears nothing more";
    run.frames(2);
    // The end was already reported inside destroy, and the following frames must not report it a
    // second time.
    EXPECT_EQ(std::count(j.begin(), j.end(), "mob.end:enemy"), 1);
}

TEST_F(WorldFixture, LayersThatIgnoreEachOtherNeverTouchButStillMeetTheRest) {
    std::vector<std::string> j;
    // The pair may name one layer twice, which keeps objects of that layer from touching each
    // other.
    world.ignoreContacts(9, 9);
    auto make = [&](const char* name, float x, int layer) {
        auto& o = world.create(name);
        o.localPosition = {x, 0};
        o.layer = layer;
        o.add<BoxCollider>(Vec2{1, 1});
        o.add<Recorder>(j, name);
    };
    make("first", 0, 9);
    // Placed to overlap both neighbours, 0.5 from the first and 0.4 from the enemy, so silence
    // between the first two is due to the layers and not to distance.
    make("second", 0.5f, 9);
    make("enemy", 0.9f, 8);
    run.frames(2);
    EXPECT_EQ(indexOf(j, "first.begin:second"), SIZE_MAX);
    EXPECT_EQ(indexOf(j, "second.begin:first"), SIZE_MAX);
    EXPECT_NE(indexOf(j, "first.begin:enemy"), SIZE_MAX);
    EXPECT_NE(indexOf(j, "second.begin:enemy"), SIZE_MAX);
    EXPECT_NE(indexOf(j, "enemy.begin:second"), SIZE_MAX);
}

TEST_F(WorldFixture, OverlapCircleFindsEveryColliderOnTheMaskInCreationOrder) {
    auto make = [&](const char* name, Vec2 at, int layer, bool circle) -> GameObject& {
        auto& o = world.create(name);
        o.localPosition = at;
        o.layer = layer;
        if (circle) o.add<CircleCollider>(0.5f);
        else o.add<BoxCollider>(Vec2{1, 1});
        return o;
    };
    make("far", {10, 0}, 8, false);
    // The centre is outside the query circle, but 1.2 is less than the two radii together, 1.0 +
    // 0.5. The shape counts, not its centre, and the same goes for the box at 1.3.
    make("b", {1.2f, 0}, 8, true);
    make("friend", {0, 0}, 3, false);
    make("a", {0, 1.3f}, 8, false);
    auto& hidden = make("hidden", {0, 0}, 8, false);
    hidden.setActive(false);
    run.frame();
    auto hits = world.overlapCircle({0, 0}, 1.0f, layerBit(8));
    std::vector<std::string> names;
    for (auto* c : hits) names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a"}));
    // The mask is a set of bits, so adding layer 3 brings in the friend. The hidden object would
    // make it four, but inactive colliders are left out.
    EXPECT_EQ(world.overlapCircle({0, 0}, 1.0f, layerBit(8) | layerBit(3)).size(), 3u);
}

TEST_F(WorldFixture, TapsGoToButtonsOverTheWorldAndInvisibleElementsLetThemThrough) {
    std::vector<std::string> j;
    auto& canvas = world.create("Canvas");
    canvas.add<Canvas>();
    canvas.localPosition = {360, 640};
    canvas.size = {720, 1280};
    // With no offset of its own the panel is centred at 360, 640 and covers 160 to 560 across and
    // 540 to 740 down.
    auto& panel = world.create("Panel", &canvas);
    panel.size = {400, 200};
    panel.add<Image>(Color{0, 0, 0, 1});
    auto& group = panel.add<CanvasGroup>();
    int clicks = 0;
    auto& btn = world.create("Play", &panel);
    btn.size = {100, 50};
    btn.add<Button>("PlayGame", [&] { ++clicks; });
    auto& goblin = world.create("goblin");
    goblin.add<BoxCollider>(Vec2{6, 6});
    goblin.add<Recorder>(j, "goblin");
    run.frame();

    run.tap({360, 640}); // the button at the centre
    EXPECT_EQ(clicks, 1);
    // This point is on the panel but beside the button, whose left edge is at 310; the image alone
    // is enough to block the world.
    EXPECT_TRUE(world.pointerOverInterface({300, 600}));
    EXPECT_EQ(indexOf(j, "goblin.tapped"), SIZE_MAX);
    run.tap({360, 400}); // outside the panel: the world object under it
    EXPECT_NE(indexOf(j, "goblin.tapped"), SIZE_MAX);
    EXPECT_FALSE(world.pointerOverInterface({360, 400}));

    group.alpha = 0; // a faded-out panel neither blocks nor can be pressed
    EXPECT_FALSE(world.pointerOverInterface({360, 640}));
    EXPECT_EQ(world.findButton("PlayGame"), nullptr);
    // Pressing by name follows the same visibility rule as a pointer and reports whether a button
    // was found, so the click count stays at 1.
    EXPECT_FALSE(world.press("PlayGame"));
    group.alpha = 1;
    EXPECT_TRUE(world.press("PlayGame"));
    EXPECT_EQ(clicks, 2);
}

namespace {
// Asks, in its update, whether this frame's tap came down on the interface, as the party's strike does.
struct PointerAsker : Behaviour {
    // One answer for each frame in which the pointer came down; frames without a tap add nothing.
    std::vector<bool> heard;
    void onUpdate() override {
        const Input& in = world().input();
        if (in.pointerDown()) heard.push_back(world().pointerOverInterface(in.pointerPosition()));
    }
};
} // namespace

TEST_F(WorldFixture, ATapIsJudgedAgainstTheInterfaceAsItStoodWhenItCame) {
    auto& canvas = world.create("Canvas");
    canvas.add<Canvas>();
    canvas.localPosition = {360, 640};
    canvas.size = {720, 1280};
    auto& panel = world.create("Panel", &canvas);
    panel.size = {400, 200};
    panel.add<Image>(Color{0, 0, 0, 1});
    auto& close = world.create("Close", &panel);
    close.size = {100, 50};
    // Runs while the input is handled, before the updates. When the asker puts its question the
    // panel is already gone, yet the answer must still be that the tap hit the interface.
    close.add<Button>("ClosePanel", [&] { panel.setActive(false); });
    // Under a group that lets taps through, a button takes none.
    auto& overlay = world.create("Overlay", &canvas);
    // Relative to the canvas centre, so the overlay sits at 360, 240 and covers 190 to 290 down,
    // clear of the panel.
    overlay.localPosition = {0, -400};
    overlay.size = {200, 100};
    overlay.add<CanvasGroup>().blocksRaycasts = false;
    auto& hint = world.create("Hint", &overlay);
    hint.size = {200, 100};
    hint.add<Button>("Hint", [] {});
    auto& asker = world.create("party").add<PointerAsker>();
    run.frame();

    run.tap({360, 640}); // the close button: its panel goes at once, the tap still fell on it
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(asker.heard, std::vector<bool>{true});
    EXPECT_FALSE(world.pointerOverInterface({360, 640})) << "after the frame the point is asked afresh";
    run.tap({360, 640}); // the open road now
    run.tap({360, 240}); // through the overlay
    EXPECT_EQ(asker.heard, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(world.interfaceHit({360, 240}), nullptr);
}

TEST_F(WorldFixture, AnObjectKeepsTheFirstComponentOfEachKindAndEveryPoseInOrder) {
    std::vector<std::string> j;
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->initial = "Half";
    ctrl->states = {{"Half", {{10, 0}, 0.5f, 1}, 0, "", 0}};
    auto& o = world.create("label");
    auto& first = o.add<Text>("first");
    o.add<Text>("second");
    auto& rec = o.add<Recorder>(j, "label");
    o.add<Animator>(ctrl);
    o.add<CanvasGroup>().alpha = 0.5f;
    o.add<Animator>(ctrl);
    EXPECT_EQ(o.get<Text>(), &first);
    EXPECT_EQ(o.get<Recorder>(), &rec) << "a game class is searched for";
    EXPECT_EQ(o.get<Image>(), nullptr);
    EXPECT_EQ(o.animators().size(), 2u);
    // Two animators each move the label by 10, and the offsets add up to 20. Opacities multiply
    // instead: 0.5 from each animator and 0.5 from the group give 0.125.
    EXPECT_EQ(o.displayPosition(), (Vec2{20, 0}));
    EXPECT_FLOAT_EQ(o.displayAlpha(), 0.125f);
}

TEST_F(WorldFixture, AnimatorTriggersDriveStatesAndPosesAndAreRecorded) {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->initial = "Closed";
    // Each state holds a name, a pose, the time to blend into it, and the state that follows by
    // itself after a given time, if one is named. Flash goes on to Open after 0.3 seconds.
    ctrl->states = {{"Closed", {{0, 800}, 0, 1}, 0.2f, "", 0},
                    {"Open", {{0, 0}, 1, 1}, 0.2f, "", 0},
                    {"Flash", {{0, 0}, 1, 1.2f}, 0.1f, "Open", 0.3f}};
    // Each transition names where it leaves from, where it leads, and the trigger or the flag with
    // its value that sets it off. An empty start matches from whatever state the animator is in.
    ctrl->transitions = {{"Closed", "Open", "Open", "", true},
                         {"Open", "Closed", "Close", "", true},
                         {"", "Flash", "Play", "", true},
                         {"Open", "Closed", "", "hidden", true}};
    auto& panel = world.create("panel");
    auto& anim = panel.add<Animator>(ctrl);
    EXPECT_EQ(anim.state(), "Closed");
    EXPECT_EQ(panel.displayAlpha(), 0.0f);
    // The trigger is not saved up, or the panel would close again right after opening. It is still
    // recorded as fired, as the list further down shows.
    anim.setTrigger("Close"); // no transition from Closed: dropped
    EXPECT_EQ(anim.state(), "Closed");
    anim.setTrigger("Open");
    EXPECT_EQ(anim.state(), "Open");
    run.run(0.3);
    EXPECT_EQ(anim.pose().offset, (Vec2{0, 0}));
    anim.setTrigger("Play");
    // Outlasts the 0.3 seconds Flash is held, so the animator is back in Open without another
    // trigger.
    run.run(0.45);
    EXPECT_EQ(anim.state(), "Open") << "a state can move on by itself";
    anim.setBool("hidden", true);
    EXPECT_EQ(anim.state(), "Closed");
    EXPECT_EQ(anim.triggersFired(), (std::vector<std::string>{"Close", "Open", "Play"}));
    EXPECT_EQ(anim.triggerCount("Open"), 1u);
    anim.setTrigger("Open");
    panel.setActive(false);
    panel.setActive(true); // a pooled copy coming back starts from the first state
    EXPECT_EQ(anim.state(), "Closed");
    // The reset covers the flags too; a hidden flag left over from the last use would close the
    // panel as soon as it opened.
    EXPECT_FALSE(anim.getBool("hidden"));
}

TEST_F(WorldFixture, AnAnimatorAtRestKeepsItsClockAndWakesWhenItEntersAState) {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->initial = "Hidden";
    // Shown names a follower, so it has to keep running until its second is up even once its pose
    // has stopped changing.
    ctrl->states = {{"Hidden", {{0, 0}, 0, 1}, 0.2f, "", 0}, {"Shown", {{0, 40}, 1, 1}, 0.2f, "Gone", 1.0f},
                    {"Gone", {{0, 0}, 0, 1}, 0.2f, "", 0}};
    ctrl->transitions = {{"", "Shown", "Show", "", true}};
    auto& banner = world.create("banner");
    auto& anim = banner.add<Animator>(ctrl);
    run.run(1.0);
    EXPECT_TRUE(anim.resting());
    EXPECT_NEAR(anim.timeInState(), 1.0f, 1e-4f) << "its clock runs on while it rests";
    anim.setTrigger("Show");
    // Checked before another frame runs: the trigger itself wakes the animator.
    EXPECT_FALSE(anim.resting());
    // Half of the 0.2 second blend from opacity 0 to 1.
    run.run(0.1);
    EXPECT_GT(anim.pose().alpha, 0.0f);
    EXPECT_LT(anim.pose().alpha, 1.0f) << "blending into the new state's pose";
    run.run(1.0);
    EXPECT_EQ(anim.state(), "Gone") << "a state that moves on by itself is not at rest";
    // Gone was entered about 0.1 seconds ago, so this carries it past its 0.2 second blend, after
    // which it can rest.
    run.run(0.3);
    EXPECT_TRUE(anim.resting());
    EXPECT_EQ(anim.pose().alpha, 0.0f);
}

namespace {
// Counts its updates, and sleeps after each while told to.
struct Sleeper : Behaviour {
    int updates = 0;
    bool sleepy = true;
    void onUpdate() override {
        ++updates;
        if (sleepy) sleep();
    }
};
// A behaviour that does nothing every frame, and one that does nothing at the frame's end.
struct Idle : Behaviour {};
struct Viewer : Behaviour {
    int ends = 0;
    void onFrameEnd() override { ++ends; }
};
} // namespace

TEST_F(WorldFixture, ASleepingBehaviourIsLeftOutUntilWokenOrSwitchedOnAgain) {
    auto& o = world.create("sleeper");
    auto& s = o.add<Sleeper>();
    o.add<Idle>();
    auto& v = o.add<Viewer>();
    run.run(0.5);
    // Five frames ran, but the sleeper asked to sleep in its first update and missed the other
    // four.
    EXPECT_EQ(s.updates, 1);
    EXPECT_TRUE(s.asleep());
    EXPECT_EQ(v.ends, 5) << "the frame's end still comes every frame";
    s.wake();
    run.run(0.3);
    // Waking gives it one more update, in which it goes back to sleep because sleepy is still set.
    EXPECT_EQ(s.updates, 2);
    o.setActive(false);
    o.setActive(true);
    EXPECT_FALSE(s.asleep()) << "switched on again, it wakes";
    s.sleepy = false;
    run.run(0.3);
    // No longer sleepy, it is updated in each of the three frames: 2 + 3 = 5.
    EXPECT_EQ(s.updates, 5);
    // Turns off this one behaviour while its object stays active.
    s.setEnabled(false);
    run.run(0.2);
    EXPECT_EQ(s.updates, 5);
}

TEST_F(WorldFixture, TheDeadLeaveEveryListWhereverTheyStand) {
    // Old and new objects die in one frame, each with a behaviour, an animator, a collider and a
    // button: the lists close up around the living, in order.
    std::vector<GameObject*> all;
    for (int i = 0; i < 6; ++i) {
        auto& o = world.create("o" + std::to_string(i));
        o.localPosition = {static_cast<float>(i) * 3, 0};
        o.add<Viewer>();
        o.add<Animator>();
        o.add<BoxCollider>(Vec2{1, 1});
        o.add<Button>("Press" + std::to_string(i), [] {});
        all.push_back(&o);
    }
    run.frame();
    // The dead are taken from the front and from the end of the lists, and the late object is
    // created before a frame has run since their destruction.
    world.destroy(*all[0]);
    world.destroy(*all[4]);
    world.destroy(*all[5]);
    auto& late = world.create("late");
    late.add<Viewer>();
    run.frame();
    std::vector<std::string> names;
    for (GameObject* o : world.objects()) names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"o1", "o2", "o3", "late"}));
    EXPECT_EQ(world.findObjectsOfType<Viewer>().size(), 4u);
    EXPECT_EQ(world.buttons().size(), 3u);
    // The circle reaches from -4 to 16 and so over all six original places, 0 to 15. Finding three
    // means the dead colliders are out, not merely out of range.
    EXPECT_EQ(world.overlapCircle({6, 0}, 10, ~0u).size(), 3u);
    EXPECT_EQ(world.findButton("Press2"), all[2]->get<Button>());
    EXPECT_EQ(world.findButton("Press4"), nullptr);
    run.frame();
    // The first survivor saw three frames and counted three ends, so closing the gap in front of
    // it neither skipped it nor ran it twice.
    EXPECT_EQ(world.findObjectsOfType<Viewer>().front()->ends, 3);
}

TEST_F(WorldFixture, ChildrenGoWithTheirParentAndReferencesTurnNull) {
    std::vector<std::string> j;
    auto& parent = world.create("parent");
    auto& child = world.create("child", &parent);
    auto& rec = child.add<Recorder>(j, "child");
    Ref<Recorder> ref(&rec);
    Ref<GameObject> childRef(&child);
    run.frame();
    world.destroy(parent);
    // No frame has run since the destroy: the references empty at once, for the child as well as
    // its behaviour.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(j.back(), "child.destroyed");
    size_t n = j.size();
    run.frames(3);
    EXPECT_EQ(j.size(), n) << "a destroyed object gets no further callbacks";
    EXPECT_EQ(world.findObjectOfType<Recorder>(), nullptr);
}

TEST_F(WorldFixture, PauseAndQuitReachEveryActiveBehaviour) {
    std::vector<std::string> j;
    world.create("a").add<Recorder>(j, "a");
    auto& off = world.create("off");
    off.add<Recorder>(j, "off");
    // Its journal lines from before this point are cleared below, so anything from it later would
    // mean that an inactive object was told.
    off.setActive(false);
    run.frame();
    j.clear();
    world.notifyPause(true);
    world.notifyPause(false);
    world.notifyQuit();
    EXPECT_EQ(j, (std::vector<std::string>{"a.pause", "a.resume", "a.quit"}));
}

TEST_F(WorldFixture, BodiesFallUnderGravityAndRestOnTheGround) {
    auto& chest = world.create("chest");
    chest.localPosition = {0, 2};
    auto& body = chest.add<Body>();
    // The chest has no collider; this height alone stops its fall.
    body.groundY = 0.0f;
    body.addImpulse({1, 3});
    // Checked early, while the upward part of the impulse still outweighs gravity.
    run.run(0.2);
    EXPECT_GT(chest.position().y, 2.0f);
    run.run(3);
    // Compared exactly: a resting body is put on the ground height itself, not just close to it.
    EXPECT_EQ(chest.position().y, 0.0f);
    float x = chest.position().x;
    run.run(1);
    // The impulse also pushed sideways, so landing must end that motion along with the fall.
    EXPECT_EQ(chest.position().x, x) << "at rest it does not slide";
}
