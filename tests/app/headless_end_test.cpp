// How a headless run ends: the dump shows the moment the run stopped, and quitting comes after it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../engine/fixture.h"
#include "app/headless_run.h"
#include "engine/ui.h"

namespace {

// A label that quitting changes, as a save sweep may change what it saves.
struct ChangedOnQuit : engine::Behaviour {
    void onQuit() override { gameObject().get<engine::Text>()->text = "after quitting"; }
};

struct HeadlessEnd : enginetest::WorldFixture {};

TEST_F(HeadlessEnd, TheDumpIsWrittenBeforeTheQuitSweep) {
    world.registerScene("S", [](engine::World& w) {
        auto& canvas = w.create("Canvas");
        canvas.add<engine::Canvas>();
        auto& label = w.create("Label", &canvas);
        label.add<engine::Text>("as the run stopped");
        label.add<ChangedOnQuit>();
    });
    world.loadScene("S");
    run.frame();
    auto file = dir / "dump.json";
    ASSERT_TRUE(app::endHeadlessRun(world, file));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("as the run stopped"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("after quitting"), std::string::npos);
    EXPECT_EQ(world.findByPath("Canvas/Label")->get<engine::Text>()->text, "after quitting") << "the world quit";
}

} // namespace
