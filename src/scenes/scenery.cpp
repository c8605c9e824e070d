#include "scenes/scenery.h"

#include <vector>

#include "combat/background.h"
#include "combat/game_manager.h"
#include "combat/obstacle.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "scenes/screen_layout.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;

// The screen is 7.2 world units wide, centred on 0; a tile whose right edge has passed this line is
// out of sight, and the "Reset" line waits there.
constexpr float kResetX = -3.7f;
// The tiles' wrap points and the "Reset" line meet on a lane far below the screen, where nothing
// else in the scene has a collider.
constexpr float kWrapLaneY = -40.0f;
// Backdrop tiles are one screen wide; three in a row leave a whole tile of slack for the wrap.
constexpr float kTileWidth = 7.2f;
constexpr int kTilesPerLayer = 3;
// Each tile is drawn a hair wider than its place in the row, so two neighbours never leave a seam
// of background between them when their edges fall between two pixels.
constexpr float kTileOverlap = 0.02f;

const Color kNight = Color::rgb(150, 160, 215);
const Color kDusk = Color::rgb(235, 200, 205);
const Color kOvercast = Color::rgb(195, 205, 200);
const Color kTorchlight = Color::rgb(240, 215, 185);
const Color kDungeon = Color::rgb(170, 180, 205);

std::vector<SceneryLook> looks() {
    auto look = [](std::string theme) {
        SceneryLook l;
        l.theme = std::move(theme);
        return l;
    };
    std::vector<SceneryLook> all;
    // Out of the Gates: a bright morning, white clouds, signposts by the road.
    {
        SceneryLook l = look("road");
        l.obstacle = "obstacle:post";
        all.push_back(l);
    }
    // Farther Down the Road: a golden afternoon over the fields.
    {
        SceneryLook l = look("fields");
        l.cloudColor = Color::rgb(255, 240, 220);
        l.clouds = 2;
        l.obstacle = "obstacle:scarecrow";
        all.push_back(l);
    }
    // The Edge of the Forest: green shade under a pale sky, birch trunks in front.
    {
        SceneryLook l = look("forest");
        l.clouds = 2;
        l.cloudSpeed = 0.18f;
        l.obstacle = "obstacle:trunk";
        all.push_back(l);
    }
    // The Deep Woods: night under the moon, fireflies, no cloud.
    {
        SceneryLook l = look("woods");
        l.light = kNight;
        l.clouds = 0;
        l.weather = "fireflies";
        l.weatherSpeed = 0.15f;
        l.obstacle = "obstacle:trunk";
        all.push_back(l);
    }
    // Into the Swamp: rain from heavy grey clouds.
    {
        SceneryLook l = look("swamp");
        l.light = kOvercast;
        l.cloudColor = Color::rgb(110, 115, 120);
        l.cloudSpeed = 0.4f;
        l.weather = "rain";
        l.weatherSpeed = 2.4f;
        l.obstacle = "obstacle:deadtree";
        all.push_back(l);
    }
    // Leaving the Swamp: dusk, pink clouds, mist over the water.
    {
        SceneryLook l = look("marsh");
        l.light = kDusk;
        l.clouds = 2;
        l.cloudColor = Color::rgb(240, 170, 180);
        l.weather = "fog";
        l.weatherSpeed = 0.35f;
        l.obstacle = "obstacle:deadtree";
        all.push_back(l);
    }
    // The Castle Gates: night, dark clouds over the walls, torches by the way.
    {
        SceneryLook l = look("castle");
        l.light = kNight;
        l.clouds = 2;
        l.cloudColor = Color::rgb(80, 80, 110);
        l.cloudSpeed = 0.3f;
        l.obstacle = "obstacle:torch";
        all.push_back(l);
    }
    // Castle Floor 2: a torchlit hall of stone.
    {
        SceneryLook l = look("hall");
        l.light = kTorchlight;
        l.indoors = true;
        l.clouds = 0;
        l.weather = "dust";
        l.weatherSpeed = 0.12f;
        l.obstacle = "obstacle:pillar";
        all.push_back(l);
    }
    // Castle Floor 3: the cold blue cells.
    {
        SceneryLook l = look("dungeon");
        l.light = kDungeon;
        l.indoors = true;
        l.clouds = 0;
        l.obstacle = "obstacle:pillar";
        all.push_back(l);
    }
    // Castle Floor 4: the gallery, night behind its tall windows, banners hanging.
    {
        SceneryLook l = look("gallery");
        l.indoors = true;
        l.clouds = 0;
        l.obstacle = "obstacle:banner";
        all.push_back(l);
    }
    // The Throne Room: crimson and gold, embers from the braziers.
    {
        SceneryLook l = look("throne");
        l.indoors = true;
        l.clouds = 0;
        l.weather = "embers";
        l.weatherSpeed = 0.3f;
        l.obstacle = "obstacle:column";
        all.push_back(l);
    }
    // The town: a fair day.
    all.push_back(look("town"));
    // The Bridge of Malevolence: a red evening, embers on the wind.
    {
        SceneryLook l = look("bridge");
        l.clouds = 2;
        l.cloudColor = Color::rgb(120, 60, 70);
        l.weather = "embers";
        l.weatherSpeed = 0.8f;
        all.push_back(l);
    }
    // Winter Terrorland: snow from grey-white clouds.
    {
        SceneryLook l = look("winter");
        l.cloudColor = Color::rgb(215, 220, 230);
        l.weather = "snow";
        l.weatherSpeed = 0.5f;
        l.obstacle = "obstacle:trunk";
        all.push_back(l);
    }
    return all;
}

// A wrapping tile: it slides at `speed`, and the point at its right edge meets the "Reset" line on
// the wrap lane once the whole tile is out of sight.
Background& wrapping(engine::GameObject& o, float width, float speed) {
    auto& box = o.add<engine::BoxCollider>(Vec2{0.05f, 0.5f});
    box.offset = {width / 2.0f, kWrapLaneY - o.localPosition.y};
    auto& b = o.add<Background>();
    b.speed = speed;
    return b;
}

// Each tile of a row takes, when it wraps, the place just after the tile before it: that tile then
// leads the row, so the row closes up behind it. `pitch` is the distance between neighbours.
void chain(engine::World& w, std::vector<Background*>& row, float pitch) {
    std::vector<engine::GameObject*> anchors;
    for (Background* b : row) {
        auto& anchor = w.create("Neighbor", &b->gameObject());
        anchor.localPosition = {pitch, 0.0f};
        anchors.push_back(&anchor);
    }
    const size_t n = row.size();
    for (size_t i = 0; i < n; ++i)
        row[i]->neighbor = anchors[(i + n - 1) % n];
}

Color tint(Color base, Color light) {
    return {base.r * light.r, base.g * light.g, base.b * light.b, base.a};
}

} // namespace

const SceneryLook& sceneryLook(const std::string& theme) {
    static const std::vector<SceneryLook> all = looks();
    for (const SceneryLook& l : all)
        if (l.theme == theme) return l;
    return all.front();
}

Scenery buildScenery(engine::World& w, const std::string& theme, bool scrolls, float roadSpeed) {
    const SceneryLook& look = sceneryLook(theme);
    // The camera frames every scene alike: the party low on the portrait screen, the sky over it.
    w.camera().center = layout::kCameraCenter;
    w.camera().pixelsPerUnit = layout::kPixelsPerUnit;
    Scenery s;
    auto& root = w.create("Scenery");
    s.root = &root;
    GameManager& gm = root.add<GameManager>();
    s.manager = &gm;

    auto& reset = w.create("Reset", &root);
    reset.tag = "Reset";
    reset.localPosition = {kResetX - 0.05f, kWrapLaneY};
    reset.add<engine::BoxCollider>(Vec2{0.1f, 4.0f});

    // The sky (or the back wall indoors) stands still.
    auto& sky = w.create("Sky", &root);
    sky.localPosition = {0.0f, 2.0f};
    sky.add<engine::Sprite>("bg:sky:" + look.theme, Vec2{kTileWidth, 9.0f}, Color{}, -40);

    // A row of tiles across the screen and beyond; it scrolls at `factor` of the road's pace.
    auto row = [&](const char* kind, float y, float height, int order, float factor) {
        std::vector<Background*> tiles;
        for (int i = 0; i < (scrolls ? kTilesPerLayer : 1); ++i) {
            auto& tile = w.create(std::string(kind) + std::to_string(i + 1), &root);
            tile.localPosition = {static_cast<float>(i) * kTileWidth, y};
            // Each theme's backdrop carries its own colours: no light over it.
            tile.add<engine::Sprite>("bg:" + std::string(kind) + ":" + look.theme,
                                     Vec2{kTileWidth + kTileOverlap, height}, Color{}, order);
            if (!scrolls) continue;
            tiles.push_back(&wrapping(tile, kTileWidth, roadSpeed * factor));
        }
        chain(w, tiles, kTileWidth);
        for (Background* b : tiles)
            gm.background.emplace_back(b);
    };
    row("far", 0.5f, 3.0f, -30, 0.25f);
    row("near", -0.85f, 2.1f, -20, 0.6f);
    // The party walks a third of the way down the ground, with the front verge below it.
    row("ground", kRoadY - 1.2f, 2.6f, -10, 1.0f);

    // Clouds drift on, fighting or not; none indoors. Each keeps a pace of its own, so a cloud that
    // has drifted out of sight comes back from beyond the right edge rather than after another one.
    if (!look.indoors && look.clouds > 0) {
        auto& comeBack = w.create("CloudsReturn", &root);
        comeBack.localPosition = {4.8f, 0.0f};
        const float pitch = 9.6f / static_cast<float>(look.clouds);
        for (int i = 0; i < look.clouds; ++i) {
            auto& cloud = w.create("Cloud" + std::to_string(i + 1), &root);
            const float width = 1.6f + 0.3f * static_cast<float>(i % 2);
            cloud.localPosition = {-2.5f + pitch * static_cast<float>(i),
                                   2.9f + 0.6f * static_cast<float>(i % 2)};
            cloud.add<engine::Sprite>("cloud", Vec2{width, 0.7f}, look.cloudColor, -35);
            Background& b = wrapping(cloud, width, look.cloudSpeed * (1.0f + 0.15f * static_cast<float>(i)));
            b.neighbor = &comeBack;
            gm.clouds.emplace_back(&b);
        }
    }

    // The weather drifts like the clouds: rain and snow in front of everything, mist low over the
    // ground, motes and sparks in the air.
    if (!look.weather.empty()) {
        const bool low = look.weather == "fog";
        const bool front = look.weather == "rain" || look.weather == "snow";
        const float y = low ? kRoadY - 0.2f : 1.0f;
        const float height = low ? 2.6f : 10.8f;
        std::vector<Background*> sheets;
        for (int i = 0; i < kTilesPerLayer; ++i) {
            auto& sheet = w.create("Weather" + std::to_string(i + 1), &root);
            sheet.localPosition = {static_cast<float>(i) * kTileWidth, y};
            sheet.add<engine::Sprite>("bg:weather:" + look.weather, Vec2{kTileWidth + kTileOverlap, height},
                                      Color{}, front ? 40 : (low ? -5 : -25));
            sheets.push_back(&wrapping(sheet, kTileWidth, look.weatherSpeed));
        }
        chain(w, sheets, kTileWidth);
        for (Background* b : sheets)
            gm.clouds.emplace_back(b);
    }

    if (!scrolls) return s;

    // Tall things at the front edge of the road, one every twelve units: they fade while a health bar
    // is behind them.
    if (!look.obstacle.empty()) {
        constexpr float kPitch = 12.0f;
        const Vec2 size{0.7f, 4.0f};
        std::vector<Background*> posts;
        for (int i = 0; i < 2; ++i) {
            auto& post = w.create("Obstacle" + std::to_string(i + 1), &root);
            post.localPosition = {5.0f + kPitch * static_cast<float>(i), kRoadY - 1.6f + size.y / 2.0f};
            post.add<engine::Sprite>(look.obstacle, size, tint(Color{}, look.light), 30);
            post.add<engine::BoxCollider>(size);
            post.add<Obstacle>();
            posts.push_back(&wrapping(post, size.x, roadSpeed));
        }
        chain(w, posts, kPitch);
        for (Background* b : posts)
            gm.background.emplace_back(b);
    }

    // The road's own things ride on one strip that never wraps.
    auto& road = w.create("OnTheRoad", &root);
    auto& strip = road.add<Background>();
    strip.speed = roadSpeed;
    gm.background.emplace_back(&strip);
    s.road = &road;
    return s;
}

} // namespace scenes
