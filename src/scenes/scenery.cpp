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

// The design column is 7.2 world units wide, centred on 0, and a tablet's screen 9.6; a tile whose
// right edge has passed this line is out of sight, and the "Reset" line waits there.
constexpr float kResetX = -4.9f;
// The tiles' wrap points and the "Reset" line meet on a lane far below the screen, where nothing
// else in the scene has a collider.
constexpr float kWrapLaneY = -40.0f;
// Backdrop tiles are one design column wide; three in a row from one tile left of the middle cover a
// tablet's screen with a whole tile of slack for the wrap.
constexpr float kTileWidth = 7.2f;
constexpr float kFirstTileX = -kTileWidth;
constexpr int kTilesPerLayer = 3;
// Each tile is drawn a hair wider than its place in the row, so two neighbours never leave a seam
// of background between them when their edges fall between two pixels.
constexpr float kTileOverlap = 0.02f;

const Color kNight = Color::rgb(150, 160, 215);
const Color kDusk = Color::rgb(235, 200, 205);
const Color kOvercast = Color::rgb(195, 205, 200);
const Color kTorchlight = Color::rgb(240, 215, 185);
const Color kDungeon = Color::rgb(170, 180, 205);

// The themes, each with what sets it apart from a fair day on the open road.
std::vector<SceneryLook> looks() {
    return {
        // Out of the Gates: a bright morning, white clouds, signposts by the road.
        {.theme = "road", .obstacle = "obstacle:post"},
        // Farther Down the Road: a golden afternoon over the fields.
        {.theme = "fields",
         .clouds = 2,
         .cloudColor = Color::rgb(255, 240, 220),
         .obstacle = "obstacle:scarecrow"},
        // The Edge of the Forest: green shade under a pale sky, birch trunks in front.
        {.theme = "forest", .clouds = 2, .cloudSpeed = 0.18f, .obstacle = "obstacle:trunk"},
        // The Deep Woods: night under the moon, fireflies, no cloud.
        {.theme = "woods",
         .light = kNight,
         .clouds = 0,
         .weather = "fireflies",
         .weatherSpeed = 0.15f,
         .obstacle = "obstacle:trunk"},
        // Into the Swamp: rain from heavy grey clouds.
        {.theme = "swamp",
         .light = kOvercast,
         .cloudColor = Color::rgb(110, 115, 120),
         .cloudSpeed = 0.4f,
         .weather = "rain",
         .weatherSpeed = 2.4f,
         .obstacle = "obstacle:deadtree"},
        // Leaving the Swamp: dusk, pink clouds, mist over the water.
        {.theme = "marsh",
         .light = kDusk,
         .clouds = 2,
         .cloudColor = Color::rgb(240, 170, 180),
         .weather = "fog",
         .weatherSpeed = 0.35f,
         .obstacle = "obstacle:deadtree"},
        // The Castle Gates: night, dark clouds over the walls, torches by the way.
        {.theme = "castle",
         .light = kNight,
         .clouds = 2,
         .cloudColor = Color::rgb(80, 80, 110),
         .cloudSpeed = 0.3f,
         .obstacle = "obstacle:torch"},
        // Castle Floor 2: a torchlit hall of stone.
        {.theme = "hall",
         .light = kTorchlight,
         .indoors = true,
         .clouds = 0,
         .weather = "dust",
         .weatherSpeed = 0.12f,
         .obstacle = "obstacle:pillar"},
        // Castle Floor 3: the cold blue cells.
        {.theme = "dungeon", .light = kDungeon, .indoors = true, .clouds = 0, .obstacle = "obstacle:pillar"},
        // Castle Floor 4: the gallery, night behind its tall windows, banners hanging.
        {.theme = "gallery", .indoors = true, .clouds = 0, .obstacle = "obstacle:banner"},
        // The Throne Room: crimson and gold, embers from the braziers.
        {.theme = "throne",
         .indoors = true,
         .clouds = 0,
         .weather = "embers",
         .weatherSpeed = 0.3f,
         .obstacle = "obstacle:column"},
        // The town: a fair day.
        {.theme = "town"},
        // The Bridge of Malevolence: a red evening, embers on the wind.
        {.theme = "bridge",
         .clouds = 2,
         .cloudColor = Color::rgb(120, 60, 70),
         .weather = "embers",
         .weatherSpeed = 0.8f},
        // Winter Terrorland: snow from grey-white clouds.
        {.theme = "winter",
         .cloudColor = Color::rgb(215, 220, 230),
         .weather = "snow",
         .weatherSpeed = 0.5f,
         .obstacle = "obstacle:trunk"},
    };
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

// A row of `count` backdrop tiles side by side from one tile left of the middle at height `y`, named `name`1, `name`2 … and
// drawn with `sprite`. Scrolling at `speed`, they wrap and close up behind each other, and are given
// back for the game manager to move; standing, none is given back.
std::vector<Background*> tileRow(engine::World& w, engine::GameObject& root, const std::string& name,
                                 const std::string& sprite, float y, float height, int order, int count,
                                 bool scrolls, float speed) {
    std::vector<Background*> tiles;
    for (int i = 0; i < count; ++i) {
        auto& tile = w.create(name + std::to_string(i + 1), &root);
        tile.localPosition = {kFirstTileX + static_cast<float>(i) * kTileWidth, y};
        // Each theme's backdrop carries its own colours: no light over it.
        tile.add<engine::Sprite>(sprite, Vec2{kTileWidth + kTileOverlap, height}, Color{}, order);
        if (!scrolls) continue;
        tiles.push_back(&wrapping(tile, kTileWidth, speed));
    }
    chain(w, tiles, kTileWidth);
    return tiles;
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

    // The sky (or the back wall indoors) stands still: one tile over the middle with one at each
    // side for a wider screen, and over them the sky's own top colour up to a tall phone's top edge.
    auto& sky = w.create("Sky", &root);
    sky.localPosition = {0.0f, 2.0f};
    sky.add<engine::Sprite>("bg:sky:" + look.theme, Vec2{kTileWidth, 9.0f}, Color{}, -40);
    for (float side : {-1.0f, 1.0f}) {
        auto& more = w.create("SkySide", &root);
        more.localPosition = {side * kTileWidth, 2.0f};
        more.add<engine::Sprite>("bg:sky:" + look.theme, Vec2{kTileWidth + kTileOverlap, 9.0f}, Color{}, -40);
    }
    auto& top = w.create("SkyTop", &root);
    top.localPosition = {0.0f, 6.5f + 5.0f - kTileOverlap};
    top.add<engine::Sprite>("bg:skytop:" + look.theme, Vec2{3 * kTileWidth, 10.0f}, Color{}, -40);

    // A row of tiles across the screen and beyond; it scrolls at `factor` of the road's pace.
    auto row = [&](const std::string& kind, float y, float height, int order, float factor) {
        for (Background* b : tileRow(w, root, kind, "bg:" + kind + ":" + look.theme, y, height, order,
                                     kTilesPerLayer, scrolls, roadSpeed * factor))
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
        for (Background* b : tileRow(w, root, "Weather", "bg:weather:" + look.weather, y, height,
                                     front ? 40 : (low ? -5 : -25), kTilesPerLayer, true, look.weatherSpeed))
            gm.clouds.emplace_back(b);
    }

    if (!scrolls) return s;

    // Tall things on the far verge of the road, one every twelve units: they stand behind the fight,
    // never over it, and fade while a health bar passes in front of them.
    if (!look.obstacle.empty()) {
        constexpr float kPitch = 12.0f;
        const Vec2 size{0.7f, 4.0f};
        std::vector<Background*> posts;
        for (int i = 0; i < 2; ++i) {
            auto& post = w.create("Obstacle" + std::to_string(i + 1), &root);
            post.localPosition = {5.0f + kPitch * static_cast<float>(i), kRoadY - 0.1f + size.y / 2.0f};
            post.add<engine::Sprite>(look.obstacle, size, tint(Color{}, look.light), 2);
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
