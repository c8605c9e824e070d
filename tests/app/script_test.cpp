// Input scripts: what a good script means, and how a bad line is reported.
#include "app/script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/headless.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "../engine/fixture.h"

namespace {

using Kind = app::ScriptEvent::Kind;

// Also covers a comment after an event, a line that ends in a carriage return and a newline, and a
// last line with no newline at all.
TEST(Script, ReadsEveryEventWithCommentsAndBlankLines) {
    auto parsed = app::parseScript("# a walk to town\n"
                                   "\n"
                                   "12.5 tap 360 900\n"
                                   "20 press PlayGame   # start\n"
                                   "30 key T\r\n"
                                   "40 pause\n"
                                   "41 resume\n"
                                   "90 quit");
    ASSERT_EQ(parsed.error, "");
    const auto& e = parsed.script.events;
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(e[0].time, 12.5);
    EXPECT_FLOAT_EQ(e[0].position.x, 360);
    EXPECT_FLOAT_EQ(e[0].position.y, 900);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].kind, Kind::Press);
    EXPECT_EQ(e[1].name, "PlayGame");
    EXPECT_EQ(e[2].kind, Kind::Key);
    EXPECT_EQ(e[2].name, "T");
    EXPECT_EQ(e[3].kind, Kind::Pause);
    EXPECT_EQ(e[4].kind, Kind::Resume);
    EXPECT_EQ(e[5].kind, Kind::Quit);
    EXPECT_EQ(e[5].line, 8);
}

TEST(Script, ARunOfTapsComesAtItsPace) {
    // The run includes both its ends: (3 - 1) / 0.5 + 1 = 5 taps. The quit at 3 is accepted
    // because a time equal to the last tap's does not go back.
    auto parsed = app::parseScript("1 tap 100 200 every 0.5 until 3\n3 quit\n");
    ASSERT_EQ(parsed.error, "");
    const auto& e = parsed.script.events;
    ASSERT_EQ(e.size(), 6u); // 1, 1.5, 2, 2.5, 3 and the quit
    EXPECT_DOUBLE_EQ(e[3].time, 2.5);
    EXPECT_EQ(e[3].line, 1);
    EXPECT_EQ(e[5].kind, Kind::Quit);
}

TEST(Script, ABadLineNamesItsNumber) {
    // error is only the beginning of the expected message, so the wording after it may change
    // without touching this table.
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 tap 10 10\nsoon press PlayGame\n", "line 2: the time"},
        {"5 quit\n4 quit\n", "line 2: the time goes back"},
        {"1 jump\n", "line 1: unknown event \"jump\""},
        {"1 tap 10\n", "line 1: expected \"TIME tap X Y\""},
        {"1 tap 10 10 every 0.5\n", "line 1: expected \"TIME tap X Y\""},
        {"1 tap 10 10 each 0.5 until 3\n", "line 1: expected \"TIME tap X Y every S until T\""},
        {"5 tap 10 10 every 0.5 until 3\n", "line 1: a run of taps ends before it starts"},
        {"1 tap 10 10 every 0 until 3\n", "line 1: taps come at most"},
        {"1 tap 10 10 every 0.5 until 3\n2 quit\n", "line 2: the time goes back"},
        {"1 tap 10 ten\n", "line 1: tap coordinates must be numbers"},
        {"1 tap 800 10\n", "line 1: tap coordinates lie outside"},
        {"1 press\n", "line 1: expected \"TIME press OPERATION\""},
        {"1 press A B\n", "line 1: expected"},
        {"\n\n3 quit now\n", "line 3: expected \"TIME quit\""},
        {"-1 quit\n", "line 1: the time"},
        {"nan quit\n", "line 1: the time"},
        {"7\n", "line 1: an event is missing"},
        {"1e300 quit\n", "line 1: the time lies past 604800 seconds"},
        {"604801 quit\n", "line 1: the time lies past 604800 seconds"},
        {"1 tap 10 10 every 1 until 1e9\n", "line 1: a run of taps lasts past 604800 seconds"},
        {"0x10 quit\n", "line 1: the time \"0x10\""},
        {"1 tap 0x10 10\n", "line 1: tap coordinates must be numbers"},
    };
    for (const Case& c : cases) {
        auto parsed = app::parseScript(c.text);
        // rfind from position 0 can match only at the very start, so this asks whether the message
        // begins with the expected text. A script that is wrongly accepted has an empty error and
        // fails.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " gave: " << parsed.error;
        // One bad line empties the whole script: in "5 quit, 4 quit" the good first line is not
        // kept either.
        EXPECT_TRUE(parsed.script.events.empty());
    }
}

// An 11-kilobyte script of runs of taps once asked for gigabytes: the events have a total cap.
TEST(Script, TheEventsOfAWholeScriptAreCapped) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += std::to_string(i * 1000) + " tap 1 1 every 0.01 until " + std::to_string(i * 1000 + 999) + "\n";
    auto parsed = app::parseScript(text);
    EXPECT_EQ(parsed.error, "line 3: the script holds more than 250000 events");
    EXPECT_TRUE(parsed.script.events.empty());
}

TEST(Script, AByteOrderMarkAtTheStartIsNotPartOfTheFirstLine) {
    auto parsed = app::parseScript("\xEF\xBB\xBF" "1 quit\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.script.events.size(), 1u);
    EXPECT_EQ(parsed.script.events[0].kind, Kind::Quit);
    // Further down the same three bytes are part of the line, so its time can no longer be read as
    // a number.
    EXPECT_NE(app::parseScript("1 quit\n\xEF\xBB\xBF" "2 quit\n").error, "") << "only at the very start";
}

TEST(Script, OnlyARegularFileIsAScript) {
    auto dir = std::filesystem::temp_directory_path();
    // The temporary directory is sure to exist, so the complaint has to be about its kind and not
    // about a missing file.
    auto asDir = app::loadScript(dir);
    EXPECT_EQ(asDir.error, "cannot read the script " + dir.string() + ": it is a directory, not a file");
    auto missing = app::loadScript(dir / "no-such-script.txt");
    EXPECT_NE(missing.error.find("no such file"), std::string::npos) << missing.error;
}

// A world with one button bound to the operation Go. clicks counts how often it was pressed,
// whether a script named the operation or tapped its place.
struct PlayFixture : enginetest::WorldFixture {
    int clicks = 0;
    void SetUp() override {
        world.registerScene("S", [this](engine::World& w) {
            auto& canvas = w.create("Canvas");
            canvas.add<engine::Canvas>();
            // The button hangs under this canvas, so 360, 640 is where the tests tap to hit it.
            canvas.localPosition = {360, 640};
            auto& b = w.create("Go", &canvas);
            b.size = {100, 100};
            b.add<engine::Image>();
            b.add<engine::Button>("Go", [this] { ++clicks; });
        });
        world.loadScene("S");
    }
};

TEST_F(PlayFixture, EventsHappenAtTheirTimesAndPressesFindButtonsByOperation) {
    auto parsed = app::parseScript("1 press Go\n2 tap 360 640\n3 tap 10 10\n");
    ASSERT_EQ(parsed.error, "");
    // The play goes on to 5 seconds although the last event is at 3. The null argument means that
    // there is no condition for stopping early.
    auto out = app::playScript(world, run, parsed.script, 5.0, nullptr);
    EXPECT_EQ(out.error, "");
    EXPECT_FALSE(out.quit);
    EXPECT_EQ(clicks, 2); // the press and the tap on the button; the tap in the corner misses it
    // The small allowance is for rounding when the world's time is added up frame by frame.
    EXPECT_GE(world.time(), 5.0 - 1e-6);
}

TEST_F(PlayFixture, PressingAnAbsentButtonIsAnErrorNamingTheLine) {
    auto parsed = app::parseScript("1 press Go\n\n2 press Nowhere\n3 press Go\n");
    auto out = app::playScript(world, run, parsed.script, 5.0, nullptr);
    EXPECT_EQ(out.error, "line 3: no shown button is bound to \"Nowhere\"");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayFixture, NothingRunsInTheBackgroundAndQuitEndsThePlay) {
    auto parsed = app::parseScript("1 pause\n10 resume\n11 quit\n");
    // Script time runs on through the pause while the world's time stands still. The limit of 100
    // is far beyond the quit at 11, so it is the quit that ends the play.
    auto out = app::playScript(world, run, parsed.script, 100.0, nullptr);
    EXPECT_TRUE(out.quit);
    // One second before the pause and one after the resume: the nine in the background never ran.
    EXPECT_NEAR(world.time(), 2.0, 0.11);
}

TEST_F(PlayFixture, TheStopConditionEndsThePlayEarly) {
    auto parsed = app::parseScript("50 press Go\n");
    // The condition holds at 3 seconds, long before the press at 50, so the button is never
    // clicked. The 0.11 below leaves room for the frame in which the condition is first seen to
    // hold.
    auto out = app::playScript(world, run, parsed.script, 100.0, [&] { return world.time() >= 3.0; });
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(world.time(), 3.0, 0.11);
}

} // namespace
