// The front end in a real window: it starts, draws distinct scenes, and turns SDL events into the
// game's taps, keys and application notifications.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/ui.h"
#include "platform/canvas/synth.h"
#include "sdl_fixture.h"

namespace platform::sdl::testing {
namespace {

using engine::Vec2;
using namespace platform::canvas;

// What the game saw of the outside world.
struct Seen {
    // At most one position is added per update, in canvas units rather than window points.
    std::vector<Vec2> taps;
    std::vector<std::string> keys;
    std::vector<bool> pauses;
    // A count and not a flag, so that a second notification for the same quit shows up as 2.
    int quits = 0;
    int updates = 0;
};

// Polls the input once per update and copies what it finds, together with the pause and quit
// notifications, into a Seen that the test owns. The Recorder keeps only the pointer, so the test
// reads the results directly after running frames.
class Recorder : public engine::Behaviour {
  public:
    explicit Recorder(Seen* s) : seen(s) {}
    Seen* seen;
    void onUpdate() override {
        ++seen->updates;
        engine::Input& in = world().input();
        if (in.pointerDown()) seen->taps.push_back(in.pointerPosition());
        // Only these four names are asked about, and keys that go down in the same frame are noted
        // in this order, not in the order they were pressed.
        for (const char* k : {"T", "S", "7", "A"})
            if (in.keyDown(k)) seen->keys.push_back(k);
    }
    void onPause(bool paused) override { seen->pauses.push_back(paused); }
    void onQuit() override { ++seen->quits; }
};

constexpr const char* kRecording = "Recording";

// Gives open() a setup step that registers a scene holding nothing but a Recorder. Both lambdas
// capture the pointer by value, because the inner one runs only when the scene is loaded, after
// this function has returned.
std::function<void(engine::World&)> recording(Seen* seen) {
    return [seen](engine::World& w) {
        w.registerScene(kRecording, [seen](engine::World& world) { world.create("Recorder").add<Recorder>(seen); });
    };
}

// Runs the built program as a separate process, so the command line, the exit code and the PNG on
// disk are tested together. The paths are quoted for the shell, and stderr goes to a file whose
// text explains a failed run.
TEST_F(DesktopTest, TheGameStartsAndWritesAScreenshot) {
    std::filesystem::path shot = dir_ / "start.png";
    std::string cmd = std::string("\"") + RELIC_BINARY + "\" --mute --window 360x640 --after 1 --data-dir \"" +
                      (dir_ / "data").string() + "\" --screenshot \"" + shot.string() + "\" 2>\"" + (dir_ / "log.txt").string() + "\"";
    int rc = std::system(cmd.c_str());
    std::ifstream log(dir_ / "log.txt");
    std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(rc, 0) << logText;
    Picture p = loadPng(shot);
    EXPECT_EQ(p.w, 360);
    EXPECT_EQ(p.h, 640);
    EXPECT_GT(p.distinctColours(), 4u) << "the start scene drew nothing";
}

// A picture that did not reach the disk whole is never reported as written: /dev/full and a full
// disk both fail the run, with the reason.
TEST_F(DesktopTest, AScreenshotThatCannotBeWrittenWholeFailsWithTheReason) {
    // On Linux this device opens normally and then fails each write with "no space left", so the
    // error comes while writing and not on opening.
    std::vector<std::filesystem::path> targets{"/dev/full"};
    auto disk = dir_ / "disk";
    std::filesystem::create_directories(disk);
    // Mounting needs privileges that the test may lack. When it fails, the test carries on with
    // /dev/full alone.
    const bool mounted = std::system(("mount -t tmpfs -o size=16k tmpfs '" + disk.string() + "' 2>/dev/null").c_str()) == 0;
    if (mounted) {
        // With no count given, dd writes until the 16k file system is full. It is therefore
        // expected to end in an error, and its result is ignored.
        std::system(("dd if=/dev/zero of='" + (disk / "filler").string() + "' bs=4k 2>/dev/null").c_str());
        targets.push_back(disk / "shot.png");
    }
    for (const auto& shot : targets) {
        SCOPED_TRACE(shot.string());
        std::string cmd = std::string("\"") + RELIC_BINARY + "\" --mute --window 360x640 --after 0.5 --data-dir \"" +
                          (dir_ / "data").string() + "\" --screenshot \"" + shot.string() + "\" 2>\"" +
                          (dir_ / "log.txt").string() + "\"";
        int rc = std::system(cmd.c_str());
        std::ifstream log(dir_ / "log.txt");
        std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        // These are EXPECT and not ASSERT, so a failed check doesn't leave the test before the
        // unmount at its end.
        EXPECT_NE(rc, 0) << logText;
        EXPECT_NE(logText.find("No space left on device"), std::string::npos) << logText;
        EXPECT_NE(logText.find("was not written"), std::string::npos) << logText;
        EXPECT_EQ(logText.find("Screenshot written"), std::string::npos) << logText;
    }
    if (mounted) std::system(("umount '" + disk.string() + "'").c_str());
}

TEST_F(DesktopTest, TownRoadAndShopPicturesAreRichAndDistinct) {
    open(demo::kTown);
    std::vector<Picture> shots;
    for (const char* scene : {demo::kTown, demo::kRoad, demo::kShop}) {
        app_->world().loadScene(scene);
        frames(30);
        ASSERT_EQ(app_->world().activeSceneName(), scene);
        shots.push_back(shoot(scene));
        ASSERT_EQ(shots.back().w, 720);
        ASSERT_EQ(shots.back().h, 1280);
        EXPECT_GT(shots.back().distinctColours(), 150u) << scene;
    }
    // Compares each pair once: with three scenes, 0 with 1, 0 with 2 and 1 with 2.
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j) EXPECT_GT(shots[i].differenceFrom(shots[j]), 0.15) << i << " vs " << j;
}

TEST_F(DesktopTest, TheSameFramesDrawTheSamePicture) {
    // Particles, floating numbers and drifting clouds depend only on the world's time and objects.
    open(demo::kRoad);
    frames(40);
    Picture first = shoot("first");
    // The second run starts from a newly opened game, so the same 40 frames must lead to the same
    // picture from scratch, exactly and without a tolerance.
    close();
    open(demo::kRoad);
    frames(40);
    Picture second = shoot("second");
    EXPECT_EQ(first.differenceFrom(second), 0.0);
    // Guards the check above: two equal pictures would prove little if nothing on the road moved,
    // so seven more frames must change something.
    frames(7);
    EXPECT_GT(shoot("later").differenceFrom(second), 0.0) << "the road stood still";
}

TEST_F(DesktopTest, AClickOnThePlayButtonPressesIt) {
    open(demo::kTown, 450, 800);
    engine::Button* play = app_->world().findButton("PlayGame");
    ASSERT_NE(play, nullptr);
    click(windowPointOf(play->gameObject()));
    frames(1);
    EXPECT_EQ(play->clicks, 1);
    // The press only asks for the road. The load is still pending after the frame that handles the
    // click, and the next frame makes the switch. The button belongs to the town, so its click
    // count is read before that.
    EXPECT_EQ(app_->world().pendingSceneLoad(), demo::kRoad);
    frames(1);
    EXPECT_EQ(app_->world().activeSceneName(), demo::kRoad);
}

TEST_F(DesktopTest, TapsAndTouchesLandOnTheCanvasThroughTheLetterbox) {
    Seen seen;
    // A wide window: the canvas is 450 points wide in the middle, bars of 225 on each side.
    open(kRecording, 900, 800, true, recording(&seen));
    struct Case {
        bool finger;
        Vec2 at; // window points, or the finger's 0..1 position
        bool lands;
        Vec2 canvas;
    };
    // The canvas is 720 by 1280, so a height of 800 gives a scale of 0.625 and a width of 450.
    // Window point (450, 400) becomes ((450 - 225) / 0.625, 400 / 0.625) = (360, 640). The finger
    // at (0.5, 0.25) is window point (450, 200), which gives (360, 320), while 0.05 of 900 is 45,
    // inside the left bar. The point (225, 0) is the canvas's own corner and still counts.
    const Case cases[] = {
        {false, {450, 400}, true, {360, 640}},
        {false, {225, 0}, true, {0, 0}},
        {false, {100, 400}, false, {}},
        {false, {800, 700}, false, {}},
        {true, {0.5f, 0.25f}, true, {360, 320}},
        {true, {0.05f, 0.5f}, false, {}},
    };
    for (const Case& c : cases) {
        seen.taps.clear();
        if (c.finger) {
            SDL_Event e{};
            e.type = SDL_FINGERDOWN;
            e.tfinger.windowID = SDL_GetWindowID(app_->window());
            e.tfinger.x = c.at.x;
            e.tfinger.y = c.at.y;
            SDL_PushEvent(&e);
        } else {
            click(c.at);
        }
        frames(1);
        if (!c.lands) {
            EXPECT_TRUE(seen.taps.empty()) << c.at.x << "," << c.at.y;
            continue;
        }
        // Stops here unless there is exactly one tap, since the next lines read the first element.
        ASSERT_EQ(seen.taps.size(), 1u) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(seen.taps[0].x, c.canvas.x, 1.0f);
        EXPECT_NEAR(seen.taps[0].y, c.canvas.y, 1.0f);
    }
}

TEST_F(DesktopTest, LetterAndDigitKeysReachTheGameByName) {
    Seen seen;
    open(kRecording, 450, 800, true, recording(&seen));
    key(SDLK_t);
    frames(1);
    key(SDLK_7);
    key(SDLK_F1); // not a developer key
    frames(1);
    EXPECT_EQ(seen.keys, (std::vector<std::string>{"T", "7"}));
    // No event is queued for this frame, so a key still reported as down would add a third entry.
    frames(1);
    EXPECT_EQ(seen.keys.size(), 2u) << "a key is seen on one frame only";
}

TEST_F(DesktopTest, LosingFocusOrMinimisingSendsTheGameToTheBackground) {
    Seen seen;
    open(kRecording, 450, 800, true, recording(&seen));
    for (auto [away, back] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                              std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        seen.pauses.clear();
        windowEvent(static_cast<Uint8>(away));
        frames(1);
        EXPECT_TRUE(app_->inBackground());
        // Taken after the frame that handled the event, so the five frames that follow must leave
        // the clock at exactly this value.
        double t = app_->world().time();
        frames(5);
        EXPECT_EQ(app_->world().time(), t) << "the game runs on in the background";
        windowEvent(static_cast<Uint8>(back));
        frames(1);
        EXPECT_FALSE(app_->inBackground());
        EXPECT_GT(app_->world().time(), t);
        // One notification each way: the idle frames in between must not repeat the pause.
        EXPECT_EQ(seen.pauses, (std::vector<bool>{true, false}));
    }
    // Losing focus and then being minimised is one trip to the background.
    seen.pauses.clear();
    // Both events wait in the queue for the same frame, and the game must hear of a single pause.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    frames(1);
    EXPECT_EQ(seen.pauses, (std::vector<bool>{true}));
}

TEST_F(DesktopTest, EscapeOrClosingTheWindowQuitsOnce) {
    for (int way = 0; way < 3; ++way) {
        Seen seen;
        open(kRecording, 450, 800, true, recording(&seen));
        if (way == 0) key(SDLK_ESCAPE);
        else if (way == 1) windowEvent(SDL_WINDOWEVENT_CLOSE);
        else {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
        // Every way is followed by another Escape in the same frame, so two requests to quit are
        // always handled together and onQuit must still come once.
        key(SDLK_ESCAPE);
        frames(1);
        EXPECT_TRUE(app_->quitting()) << way;
        EXPECT_EQ(seen.quits, 1) << way;
        // Each pass has its own Seen, and the Recorder points at it, so the game is closed before
        // that Seen goes out of scope.
        close();
    }
}

TEST_F(DesktopTest, TheButtonUnderTheMouseLightsUp) {
    open(demo::kTown);
    engine::Button* play = app_->world().findButton("PlayGame");
    ASSERT_NE(play, nullptr);
    Picture plain = shoot("plain");
    Vec2 at = windowPointOf(play->gameObject());
    moveMouse(at);
    // The hovered button is read after a frame, once the mouse event has been handled.
    frames(1);
    ASSERT_NE(app_->renderer().hovered(), nullptr);
    EXPECT_EQ(app_->renderer().hovered()->handler, "PlayGame");
    Picture lit = shoot("lit");
    int x = static_cast<int>(at.x) - 150, y = static_cast<int>(at.y) - 30; // on the button, off its caption
    // The three channels are summed, so the test asks for a brighter button without fixing its
    // colour.
    EXPECT_GT(lit.red(x, y) + lit.green(x, y) + lit.blue(x, y), plain.red(x, y) + plain.green(x, y) + plain.blue(x, y));
    moveMouse({360, 400}); // over the scenery
    frames(1);
    EXPECT_EQ(app_->renderer().hovered(), nullptr);
}

TEST_F(DesktopTest, UnchangedLabelsAreNotRasterisedAgain) {
    open(demo::kShop);
    frames(1);
    // The first frame has to draw each visible label once. That count is the baseline, and drawing
    // the same texts for twenty more frames must not raise it.
    uint64_t once = app_->renderer().text().rasterised();
    EXPECT_GT(once, 10u);
    frames(20);
    EXPECT_EQ(app_->renderer().text().rasterised(), once);
    auto* label = app_->world().findByPath("ShopCanvas/WeaponShop/Header");
    ASSERT_NE(label, nullptr);
    app_->world().findByPath("ShopCanvas/WeaponShop")->find("Text")->get<engine::Text>()->text = "Closed for lunch";
    // The new text is drawn on two frames but may be rasterised only once, and no other label may
    // be redone with it.
    frames(2);
    EXPECT_EQ(app_->renderer().text().rasterised(), once + 1);
}

TEST_F(DesktopTest, SoundPlaysAtTheMixerLevelsAndEveryClipLengthIsKnown) {
    open(demo::kTown, 450, 800, /*mute=*/false, [](engine::World& w) {
        w.registerScene("Music", [](engine::World& world) {
            auto& o = world.create("MusicSource");
            auto& src = o.add<engine::AudioSource>("gameMusic", "Music");
            src.loop = true;
        });
    });
    AudioPlayer& audio = app_->audio();
    ASSERT_TRUE(audio.open()) << "the dummy audio driver should open";
    engine::World& w = app_->world();
    for (const std::string& id : gameClipIds()) EXPECT_FLOAT_EQ(w.audio().clipLength(id), clipSeconds(synthesisedClip(id))) << id;
    w.loadScene("Music");
    frames(1);
    auto* src = w.findByPath("MusicSource")->get<engine::AudioSource>();
    src->play();
    src->playOneShot("enemyHit");
    frames(1);
    // The looping tune and the one-shot hit count as one start each, although they come from the
    // same source.
    EXPECT_EQ(audio.started(), 2u);
    struct Case {
        float musicDb, sfxDb, listener, music, sfx;
    };
    // A gain is 10 to the power dB / 20, times the listener's volume. In the last case -6.0206 dB
    // is 0.5 and -20 dB is 0.1, and a listener at 0.5 halves them to 0.25 and 0.05. At -80 dB the
    // gain is 0.0001, which passes as 0 within the tolerance.
    const Case cases[] = {{0, 0, 1, 1, 1}, {-80, 0, 1, 0, 1}, {0, -80, 1, 1, 0}, {-6.0206f, -20, 0.5f, 0.25f, 0.05f}};
    for (const Case& c : cases) {
        w.audio().setMixerLevel("musicVol", c.musicDb);
        w.audio().setMixerLevel("sfxVol", c.sfxDb);
        w.audio().listenerVolume = c.listener;
        // No frame runs between setting the levels and reading the gains, so a change must show at
        // once.
        EXPECT_NEAR(audio.groupGain("Music"), c.music, 1e-3f);
        EXPECT_NEAR(audio.groupGain("SFX"), c.sfx, 1e-3f);
    }
}

TEST_F(DesktopTest, MutedGameOpensNoSoundButKnowsItsClips) {
    open(demo::kTown, 450, 800, /*mute=*/true);
    EXPECT_FALSE(app_->audio().open());
    EXPECT_GT(app_->world().audio().clipLength("gameSong"), 8.0f);
}

TEST(BrowserUrlOpener, OpensOnlyWebAddressesWithoutAShell) {
    engine::Log log;
    struct Case {
        const char* url;
        bool opened;
    };
    // Both web schemes are accepted and other schemes refused. A space is enough to refuse an
    // https address, and so is an empty string.
    const Case cases[] = {{"https://example.com/relic-road", true},
                          {"http://example.com", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://example.com/a b", false},
                          {"", false}};
    // "true" stands in for the browser: it exits at once, whatever its argument.
    BrowserUrlOpener opener(log, "true");
    for (const Case& c : cases) EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
    EXPECT_TRUE(log.contains("Refused to open \"file:///etc/passwd\""));
    // This address passes the check, so the failure comes from starting the program. It must be
    // returned as false and logged with a different message from a refusal.
    BrowserUrlOpener missing(log, "no-such-opener-program");
    EXPECT_FALSE(missing.open("https://example.com"));
    EXPECT_TRUE(log.contains("Could not open https://example.com"));
}

} // namespace
} // namespace platform::sdl::testing
