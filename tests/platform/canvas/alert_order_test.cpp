// What the painter puts on top: a boss's alert springs up over the road and its interface, but an open
// panel (the "Return to town?" dialog) stays whole over it.
#include <gtest/gtest.h>

#include <string>

#include "economy/currency_manager.h"
#include "game_fixture.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/renderer.h"
#include "platform/canvas/surface.h"
#include "runs/scene_change.h"
#include "shared/scene_refs.h"

namespace {

using platform::canvas::Renderer;

struct AlertOrder : gametest::GameFixture {
    Renderer renderer{world.log()};
    platform::canvas::Surface frame;
    // Where a label came in the last frame's drawing order, by its text or its object (-1 when it
    // was not drawn).
    std::vector<Renderer::DrawnText> drawn;
    int orderOf(const std::string& text) const {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].text == text) return static_cast<int>(i);
        return -1;
    }
    int orderOf(const engine::Ref<engine::Text>& label) const {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (label && drawn[i].object == &label->gameObject()) return static_cast<int>(i);
        return -1;
    }
    void draw() {
        frame.resize(720, 1280);
        renderer.recordText(true);
        renderer.draw(world, frame, platform::canvas::Letterbox::fit(720, 1280), {});
        drawn = renderer.drawnText();
    }
};

TEST_F(AlertOrder, TheBossAlertStandsUnderTheReturnDialog) {
    road();
    SceneChange& sc = *world.findObjectOfType<SceneChange>();
    ASSERT_TRUE(game.press("OpenRTTMenu"));
    game.run(0.5);
    // The boss comes as the spawner calls it.
    shared::trigger(sc.anim[SceneChange::bossAlert], "Play");
    game.run(0.3);
    draw();
    const int title = orderOf("Return to town?"), relics = orderOf(sc.CM->relicToAddText);
    const int alert = orderOf("A boss approaches!");
    ASSERT_GE(title, 0);
    ASSERT_GE(relics, 0);
    ASSERT_GE(alert, 0) << "the alert is drawn, under the dialog's backdrop";
    EXPECT_LT(alert, title);
    EXPECT_LT(alert, relics);

    // With the dialog closed the alert stands over the road's interface again.
    ASSERT_TRUE(game.press("CloseRTTMenu"));
    game.run(0.5);
    shared::trigger(sc.anim[SceneChange::bossAlert], "Play");
    game.run(0.3);
    draw();
    EXPECT_GT(orderOf("A boss approaches!"), orderOf("Kills"));
}

} // namespace
