#include "scenes/scenery.h"

#include "engine/presentation.h"
#include "runs/road_slider.h"

namespace scenes {

void buildScenery(engine::World& w, const std::string& theme, bool scrolls, float roadSpeed) {
    using engine::Color;
    auto& root = w.create("Scenery");
    auto layer = [&](const char* kind, float y, engine::Vec2 size, Color color, int order, float speedFactor) {
        // Two tiles side by side, so a wrapping layer never shows a gap.
        for (int i = 0; i < 2; ++i) {
            auto& tile = w.create(std::string(kind) + std::to_string(i + 1), &root);
            tile.localPosition = {static_cast<float>(i) * size.x, y};
            tile.add<engine::Sprite>("bg:" + std::string(kind) + ":" + theme, size, color, order);
            if (scrolls && speedFactor > 0) {
                auto& s = tile.add<RoadSlider>();
                s.speed = roadSpeed * speedFactor;
                s.wrapWidth = 2 * size.x;
                s.leftEdge = -size.x;
            }
        }
    };
    layer("sky", 2.0f, {7.2f, 9.0f}, Color::rgb(120, 170, 220), -40, 0.0f);
    layer("far", 0.5f, {7.2f, 3.0f}, Color::rgb(90, 120, 110), -30, 0.3f);
    layer("near", -0.8f, {7.2f, 2.0f}, Color::rgb(70, 110, 60), -20, 0.7f);
    layer("ground", kRoadY - 1.4f, {7.2f, 2.2f}, Color::rgb(120, 95, 60), -10, 1.0f);
    for (int i = 0; i < 3; ++i) {
        auto& cloud = w.create("Cloud" + std::to_string(i + 1), &root);
        cloud.localPosition = {-2.5f + 3.0f * static_cast<float>(i), 4.0f + 0.6f * static_cast<float>(i % 2)};
        cloud.add<engine::Sprite>("cloud", engine::Vec2{1.6f, 0.7f}, Color::rgb(245, 245, 250), -35);
    }
}

} // namespace scenes
