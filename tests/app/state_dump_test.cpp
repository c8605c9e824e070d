// The state dump: JSON that any reader accepts and that stays the same for the same state.
#include "app/state_dump.h"

#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "economy/leader_manager.h"
#include "engine/ui.h"
#include "runs/scene_change.h"

namespace {

TEST(StateDump, StringsAreEscapedAndNumbersReadBack) {
    EXPECT_EQ(app::jsonString("a\"b\\c\n\t\x01"), "\"a\\\"b\\\\c\\n\\t\\u0001\"");
    EXPECT_EQ(app::jsonString("Épée"), "\"Épée\""); // UTF-8 passes through
    // The float is written in its own shortest form; widened to double first, it would read
    // 0.10000000149011612.
    EXPECT_EQ(app::jsonNumber(0.1f), "0.1");
    EXPECT_EQ(app::jsonNumber(1.5), "1.5");
    EXPECT_EQ(app::jsonNumber(-0.0f), "0");
    // The product overflows to infinity, which JSON cannot write as a number, so null stands in
    // its place.
    EXPECT_EQ(app::jsonNumber(1e300 * 1e300), "null");
}

TEST(StateDump, NumberedFamiliesAreWrittenOutByName) {
    app::Fields f;
    // Names count from 1 while the vector counts from 0: element 0 becomes mob1Buff and element 1
    // becomes mob2Buff.
    f.family("mob", "Buff", std::vector<bool>{false, true});
    ASSERT_EQ(f.entries().size(), 2u);
    EXPECT_EQ(f.entries()[0].first, "mob1Buff");
    EXPECT_EQ(f.entries()[1].first, "mob2Buff");
    EXPECT_EQ(f.entries()[1].second, "true");
}

struct DumpFixture : enginetest::WorldFixture {};

// Builds a small scene by hand, dumps it and searches the text for exact fragments, so the spacing
// and the order of keys within a label are part of what is checked.
TEST_F(DumpFixture, ListsTheSceneManagersAndLabels) {
    world.registerScene("Town", [](engine::World& w) {
        auto& root = w.create("Managers");
        auto& lm = root.add<LeaderManager>();
        // Index 2 shows up in the dump as mob3Buff, by the same count from 1.
        lm.mobBuff[2] = true;
        auto& sc = root.add<SceneChange>();
        // A real tab character, which the dump must turn into a backslash and a t.
        sc.sceneName = "Tab\there";
        auto& canvas = w.create("Canvas");
        canvas.add<engine::Canvas>();
        auto& hud = w.create("Gold", &canvas);
        hud.add<engine::Text>("1.5K");
        auto& hidden = w.create("Note", &canvas);
        hidden.add<engine::Text>("say \"hi\"");
        // A label switched off stays in the list and is marked as not shown, rather than being
        // left out.
        hidden.setActive(false);
    });
    world.loadScene("Town");
    run.frames(1);
    std::string dump = app::dumpState(world);
    EXPECT_NE(dump.find("\"scene\": \"Town\""), std::string::npos);
    EXPECT_NE(dump.find("\"mob3Buff\": true"), std::string::npos);
    EXPECT_NE(dump.find("\"sceneName\": \"Tab\\there\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("{\"path\": \"Canvas/Gold\", \"text\": \"1.5K\", \"shown\": true}"), std::string::npos);
    EXPECT_NE(dump.find("{\"path\": \"Canvas/Note\", \"text\": \"say \\\"hi\\\"\", \"shown\": false}"),
              std::string::npos);
    // Managers come in name order, whatever order the scene made them in.
    EXPECT_LT(dump.find("\"LeaderManager\""), dump.find("\"SceneChange\""));
    // No frame runs between the two dumps, so a difference could come only from the dumping
    // itself.
    EXPECT_EQ(dump, app::dumpState(world));
}

} // namespace
