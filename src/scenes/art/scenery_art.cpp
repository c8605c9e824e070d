/*
 * Builds the scenery pictures: layered backdrop tiles, weather sheets, roadside obstacles and the
 * cloud. sceneryRecipe splits the id, gives a Pen the picture's proportions, and hands it to one
 * drawing routine, which appends shapes back to front. For themed tiles a row of kThemeTable
 * supplies both the colours and the enum values that choose what the sky, far, near and ground
 * routines draw. Backdrop and weather shapes then go through wrapSideways so the tiles join at
 * their sides; obstacles and the cloud do not. Scattered details come from a fixed hash rather
 * than a random generator, so an id gives the same picture at each call.
 */
#include "scenes/art/scenery_art.h"

#include <array>
#include <cmath>

#include "scenes/art/pen.h"

namespace scenes::art {

namespace {

using namespace pen;

// ---- themes -------------------------------------------------------------------------------------------
enum class Sky { Sun, Moon, Hall, Sunset, Afternoon, Overcast, Snowcloud, Dusk, Stone, Dungeon, Gallery };
// What stands on the far layer. drawFar has one case for each value and no default, so a new value
// without a case would compile and draw nothing but the closing strip of land at the foot.
enum class Far {
    Hills,
    Houses,
    Pines,
    Marsh,
    Towers,
    Pillars,
    Mountains,
    SnowyPeaks,
    Fields,
    Arcade,
    Cells,
    Tapestries
};
// What stands on the near layer, one case each in drawNear. Railing is special there: it is the
// one value that gets no band of land behind it.
enum class Near {
    Trees,
    Houses,
    Pines,
    DeadTrees,
    TorchWall,
    Columns,
    Railing,
    SnowyPines,
    Hay,
    Braziers,
    Chains,
    Armour,
    Reeds
};
// The walking surface drawn by drawGround. drawNear reads it too: anything other than Road counts
// as indoors when it picks the colours of the band behind the near objects.
enum class Floor { Road, Stone, Carpet, Boards };

// One row of a theme's look, filled by position in kThemeTable: nine colours, then sky, far, near
// and floor. Reordering the colour fields would silently recolour every theme, since they share
// one type. far_ and near_ carry an underscore because far and near are already colours.
struct Theme {
    // Some colours serve more than one layer. nearAccent also trims the carpet, the gallery's wall
    // rail and its tapestries; far also tints the top of the outdoor land in drawNear; road is the
    // carpet's colour in carpeted halls. Changing one can therefore alter several tiles of a
    // theme.
    Color skyTop, skyBottom, far, farAccent, near, nearAccent, verge, ground, road;
    Sky sky;
    Far far_;
    Near near_;
    // Rows that leave the floor out get the road, as the outdoor themes do; "hall", "dungeon",
    // "gallery", "throne" and "bridge" name theirs.
    Floor floor = Floor::Road;
};

// Pairs a theme with the last part of its ids: the name "town" is what "bg:sky:town" and
// "bg:near:town" look up.
struct NamedTheme {
    const char* name;
    Theme theme;
};

// clang-format off
const std::array<NamedTheme, 14> kThemeTable = {{
    {"town",    {hex(0x7ec8f0), hex(0xd8f0ff), hex(0x8fb8a0), hex(0x7aa88a), hex(0xe8d6b0), hex(0xb5523b), hex(0x6aa84f), hex(0x5a9040), hex(0xc9a66b), Sky::Sun, Far::Houses, Near::Houses}},
    {"road",    {hex(0x87cefa), hex(0xe6f7ff), hex(0x7fae6a), hex(0x6a9a5a), hex(0x4f8a3b), hex(0x6b4a2b), hex(0x6ab04a), hex(0x5e9e3e), hex(0xb08a56), Sky::Sun, Far::Hills, Near::Trees}},
    {"fields",  {hex(0x78a8d8), hex(0xffe2a8), hex(0xd8b450), hex(0xb08a3a), hex(0xd8a840), hex(0x8a5a2a), hex(0xc8b44a), hex(0xa89a3a), hex(0xc0a070), Sky::Afternoon, Far::Fields, Near::Hay}},
    {"forest",  {hex(0x9fd0c0), hex(0xe0f2e8), hex(0x3f6f4f), hex(0x335a40), hex(0x2d5a3a), hex(0x5a3a22), hex(0x4a8a3e), hex(0x3f7a36), hex(0x8a6a42), Sky::Sun, Far::Pines, Near::Pines}},
    {"woods",   {hex(0x060a22), hex(0x23345e), hex(0x1c3a34), hex(0x16302a), hex(0x1e4634), hex(0x3a2a1a), hex(0x2e5a3a), hex(0x244a30), hex(0x5a4a36), Sky::Moon, Far::Pines, Near::Pines}},
    {"swamp",   {hex(0x5d675f), hex(0xa3ab98), hex(0x56664a), hex(0x46563a), hex(0x3e4a30), hex(0x4a3a2a), hex(0x56683e), hex(0x4a5a36), hex(0x6a5a3a), Sky::Overcast, Far::Marsh, Near::DeadTrees}},
    {"marsh",   {hex(0x3a2a5a), hex(0xf0a070), hex(0x4a3a4a), hex(0x3a2a3a), hex(0x4a4a2a), hex(0x3a2a2a), hex(0x6a6a3a), hex(0x54542e), hex(0x7a6248), Sky::Dusk, Far::Marsh, Near::Reeds}},
    {"castle",  {hex(0x1c2040), hex(0x5a6090), hex(0x2e3242), hex(0xf0c060), hex(0x4a4a58), hex(0xff9a30), hex(0x6a6a70), hex(0x5a5a60), hex(0x7a7670), Sky::Moon, Far::Towers, Near::TorchWall}},
    {"hall",    {hex(0x6a5648), hex(0x4a3c34), hex(0x5a4a40), hex(0xffb050), hex(0x6e5c50), hex(0xffa040), hex(0x6a5a50), hex(0x5a4a42), hex(0x7e6c60), Sky::Stone, Far::Arcade, Near::Braziers, Floor::Stone}},
    {"dungeon", {hex(0x2a3240), hex(0x1a2028), hex(0x323a48), hex(0x8a98b0), hex(0x3a4250), hex(0x6a7080), hex(0x3a4048), hex(0x2c3238), hex(0x464e58), Sky::Dungeon, Far::Cells, Near::Chains, Floor::Stone}},
    {"gallery", {hex(0x4a3a5a), hex(0x2e2438), hex(0x3a2c48), hex(0x3060a0), hex(0x5a4a6a), hex(0xd0b060), hex(0x4a3c50), hex(0x3a3040), hex(0x2a4a8a), Sky::Gallery, Far::Tapestries, Near::Armour, Floor::Carpet}},
    {"throne",  {hex(0x3a1f2a), hex(0x6a3040), hex(0x5a2a36), hex(0xe0b33a), hex(0x8a6a5a), hex(0xe0b33a), hex(0x6a5a58), hex(0x5a4a48), hex(0x8a1a2a), Sky::Hall, Far::Pillars, Near::Columns, Floor::Carpet}},
    {"bridge",  {hex(0x2a1a3a), hex(0xc0503a), hex(0x3a2038), hex(0x2a1628), hex(0x4a3a30), hex(0x2a2018), hex(0x1a1018), hex(0x140c12), hex(0x6a4a30), Sky::Sunset, Far::Mountains, Near::Railing, Floor::Boards}},
    {"winter",  {hex(0x98a2b0), hex(0xe4e8ee), hex(0x8aa0b8), hex(0xffffff), hex(0x2f5a4a), hex(0xffffff), hex(0xf0f6fa), hex(0xdce6ee), hex(0xc8d4e0), Sky::Snowcloud, Far::SnowyPeaks, Near::SnowyPines}},
}};
// clang-format on

constexpr const char* kWeathers[] = {"rain", "snow", "fog", "fireflies", "embers", "dust"};
// sceneryRecipe accepts just these names and sceneryIds lists them. A name added here also needs a
// branch in drawObstacle, or it will be drawn as the column, which is the final else there.
constexpr const char* kObstacles[] = {"post",  "scarecrow", "trunk",  "deadtree",
                                      "torch", "pillar",    "banner", "column"};

// Looks a theme up by exact name, walking the table. On a miss it returns false and leaves t as it
// was, so the caller must not read t then.
bool themeOf(std::string_view name, Theme& t) {
    for (const NamedTheme& n : kThemeTable)
        if (name == n.name) {
            t = n.theme;
            return true;
        }
    return false;
}

// A number from 0 to 1 for the k-th of a scattering, the same every time.
float scatter(int k, int salt) {
    // Mixes index and salt by multiplying and folding the high bits down. The arithmetic is
    // unsigned, so overflow wraps in a defined way, and a negative salt would convert without
    // trouble too. Callers use a different salt for each property, so that x, y and size do not
    // rise and fall together.
    unsigned v = static_cast<unsigned>(k) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    // The remainder runs from 0 to 9999, so the result goes from 0 to 0.9999 and never reaches 1.
    // The scattering ranges below rely on that to stay inside their margins.
    return static_cast<float>(v % 10000u) / 10000.0f;
}

// ---- the sky, or the back wall indoors --------------------------------------------------------------
// The sky is a tile 7.2 wide and 9 tall: a round thing in it is an ellipse a little flatter in box units.
constexpr float kSkyRound = 7.2f / 9.0f;
// Draws a disc that looks round on the sky tile. With r = 0.06 the half height becomes 0.048; on a
// tile 7.2 by 9 both come to 0.432 units. The themed pen has aspect 1 and makes no such correction
// itself.
void disc(Pen& p, float x, float y, float r, Color c) {
    p.ellipse(x, y, r, r * kSkyRound, c);
}

// Scatters stars between the height `below` and the top of the tile. Salts 1 to 4 give x, y, size
// and opacity. Centres stay within 0.48 of the middle and radii under 0.006, so no star crosses
// the side seam and needs a wrapped copy.
void stars(Pen& p, int count, float below, Color c) {
    for (int k = 0; k < count; ++k) {
        float x = -0.48f + 0.96f * scatter(k, 1), y = below + (0.5f - below) * scatter(k, 2);
        p.circle(x, y, 0.003f + 0.003f * scatter(k, 3), c.withAlpha(0.5f + 0.45f * scatter(k, 4)));
    }
}

// Lays a wall of stone blocks from height `from` to `to`: each course gets a line at its foot and
// five upright joints. rows must not be zero, since it divides the height. Seven rows from -0.5 to
// 0.35 make courses about 0.121 high.
void stoneCourses(Pen& p, Color wall, int rows, float from, float to) {
    const float h = (to - from) / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r) {
        float y = from + h * static_cast<float>(r);
        p.rect(0, y, 1, 0.004f, shade(wall, 0.75f));
        for (int k = 0; k < 5; ++k) {
            // Odd courses shift by half a block, which gives the brick bond. The joints also run
            // on evenly across the seam: an even course ends at 0.35 and the next tile's first
            // joint falls at 0.55, again 0.2 further.
            float x = -0.45f + 0.2f * static_cast<float>(k) + (r % 2 ? 0.1f : 0.0f);
            p.rect(x, y + h / 2, 0.004f, h, shade(wall, 0.8f));
        }
    }
}

// The sun of a day sky: a warm disc in its glow with short rays round it, a highlight on its upper
// left; never pale, so it cannot be taken for the moon.
void sun(Pen& p, float x, float y, float r, Color core, Color glow) {
    // The steps go from back to front: wide faint glow, rays, inner glow, core, highlight. The
    // inner glow has to come after the rays because it veils their straight feet.
    constexpr float kPi = 3.14159265f;
    // Gives a point at a distance and angle from the sun's centre, flattened like disc so that the
    // rays follow the same round outline.
    auto at = [&](float radius, float angle) {
        return Vec2{x + radius * std::cos(angle), y + radius * std::sin(angle) * kSkyRound};
    };
    disc(p, x, y, r * 2.1f, glow.withAlpha(0.16f));
    for (int k = 0; k < 12; ++k) {
        // Twelve rays stand 30 degrees apart, long and short in turn. For r = 0.06 the even ones
        // reach 0.111 from the centre and the odd ones 0.093.
        const float a = kPi / 6.0f * static_cast<float>(k), reach = r * (k % 2 ? 1.55f : 1.85f);
        // Each ray's foot lies at 1.2 r, just inside the inner glow's 1.22 r, so no gap opens
        // between ray and glow.
        p.poly({at(r * 1.2f, a - 0.12f), at(reach, a), at(r * 1.2f, a + 0.12f)}, glow.withAlpha(0.75f));
    }
    disc(p, x, y, r * 1.22f, glow.withAlpha(0.5f));
    disc(p, x, y, r, core);
    disc(p, x - r * 0.28f, y + r * 0.28f * kSkyRound, r * 0.42f, mix(core, kWhite, 0.45f).withAlpha(0.7f));
}

// Fills the whole tile with the gradient first, then adds what the theme's Sky value asks for. The
// indoor values use the same gradient as the colour of the back wall. Positions are in a box from
// -0.5 to 0.5 on both axes.
void drawSky(Pen& p, const Theme& t) {
    p.grad(0, 0, 1, 1, t.skyTop, t.skyBottom);
    switch (t.sky) {
    case Sky::Sun: // low over the hills at the left, behind the party rather than the fight's numbers
        sun(p, -0.25f, -0.1f, 0.06f, hex(0xffd23a), hex(0xffe890));
        break;
    case Sky::Moon:
        // A lower bound of 0 keeps the forty stars in the upper half of the tile.
        stars(p, 40, 0.0f, kWhite);
        // The moon low over the trees at the left, under the road's panels.
        disc(p, -0.25f, 0.03f, 0.11f, hex(0xd8e0ff, 0.14f));
        disc(p, -0.25f, 0.03f, 0.06f, hex(0xf0f0e0));
        // Cuts the crescent: a slightly smaller disc in the sky's colour covers the upper right of
        // the bright one. At height 0.043 the gradient is about 0.457 of the way down, so the mix
        // of 0.45 blends in. Moving the moon up or down means changing that fraction as well.
        disc(p, -0.225f, 0.043f, 0.05f, mix(t.skyTop, t.skyBottom, 0.45f));
        break;
    case Sky::Hall: // stone courses and tall windows
        for (int k = 0; k < 6; ++k)
            p.rect(0, 0.45f - 0.15f * static_cast<float>(k), 1, 0.006f, shade(t.skyTop, 0.8f));
        // The windows are partly transparent and come after the course lines, so the lines still
        // show faintly through the glass. The narrow bar on top divides each window in two.
        for (float x : {-0.3f, 0.0f, 0.3f}) {
            p.round(x, 0.2f, 0.1f, 0.3f, 0.05f, hex(0x8aa0d0, 0.6f));
            p.rect(x, 0.2f, 0.008f, 0.3f, shade(t.skyTop, 0.7f));
        }
        break;
    case Sky::Sunset:
        disc(p, 0.0f, -0.05f, 0.16f, hex(0xff8040, 0.4f));
        disc(p, 0.0f, -0.05f, 0.1f, hex(0xffa060));
        break;
    case Sky::Afternoon: // a low warm sun and haze over the horizon
        p.rect(0, -0.1f, 1, 0.2f, hex(0xfff0c0, 0.25f));
        sun(p, -0.26f, -0.1f, 0.07f, hex(0xffb83a), hex(0xffd890));
        break;
    case Sky::Overcast: // heavy bands of cloud, no sun
        for (int k = 0; k < 5; ++k) {
            float y = 0.42f - 0.12f * static_cast<float>(k);
            // Runs from the dark colour in the top band (k = 0) to the light one in the lowest (k
            // = 4). Being translucent, the banks deepen where they overlap.
            Color c = mix(hex(0x4a5250), hex(0x8a9488), static_cast<float>(k) / 4.0f).withAlpha(0.8f);
            // Odd bands move sideways by 0.08 so the clouds do not stack in columns. The outer
            // ones overhang the tile on purpose: the one centred at -0.45 reaches -0.69, and
            // wrapSideways brings that part back at the right edge.
            for (int j = 0; j < 4; ++j)
                p.ellipse(-0.45f + 0.32f * static_cast<float>(j) + 0.08f * static_cast<float>(k % 2), y,
                          0.24f, 0.05f, c);
        }
        break;
    case Sky::Snowcloud: // a snowstorm's low white-grey ceiling, no sun: soft banks of cloud, paler near the ground
        for (int k = 0; k < 5; ++k) {
            // The five banks descend from 0.44 to 0; the pale haze drawn after them fills the tile
            // from -0.5 to -0.1.
            float y = 0.44f - 0.11f * static_cast<float>(k);
            Color c = mix(hex(0x8890a0), hex(0xd6dce4), static_cast<float>(k) / 4.0f).withAlpha(0.7f);
            for (int j = 0; j < 4; ++j)
                p.ellipse(-0.42f + 0.3f * static_cast<float>(j) + 0.1f * static_cast<float>(k % 2), y, 0.26f, 0.06f, c);
        }
        p.rect(0, -0.3f, 1, 0.4f, hex(0xeef2f6, 0.35f));
        break;
    case Sky::Dusk: // the sun going down behind the marsh, the first stars above
        // The bound of 0.3 holds the stars to the top fifth of the tile, well above the glow at
        // the horizon.
        stars(p, 16, 0.3f, kWhite);
        p.rect(0, -0.15f, 1, 0.25f, hex(0xff9060, 0.3f));
        disc(p, 0.2f, -0.2f, 0.2f, hex(0xff7040, 0.3f));
        disc(p, 0.2f, -0.2f, 0.11f, hex(0xffb070));
        break;
    case Sky::Stone: // a torchlit wall of stone under a vault
        // The courses stop at 0.35, just under the lowest points of the vault, which hang down to
        // 0.36.
        stoneCourses(p, t.skyTop, 7, -0.5f, 0.35f);
        for (float x : {-0.25f, 0.25f}) {
            p.ellipse(x, 0.05f, 0.12f, 0.1f, hex(0xffa040, 0.16f));
            p.rect(x, 0.0f, 0.012f, 0.05f, hex(0x3a2a1a));
            p.ellipse(x, 0.04f, 0.012f, 0.018f, hex(0xffc060));
        }
        for (int k = 0; k < 4; ++k) {
            // Four triangles, each 0.25 wide, cover the top from -0.5 to 0.5 exactly, so the vault
            // carries on across the seam without a wrapped copy. The gaps between their downward
            // points read as pointed arches.
            float x = -0.375f + 0.25f * static_cast<float>(k);
            p.poly({{x - 0.125f, 0.5f}, {x + 0.125f, 0.5f}, {x, 0.36f}}, shade(t.skyTop, 0.6f));
        }
        break;
    case Sky::Dungeon: // big damp blocks and a barred window high up, moonlight through it
        stoneCourses(p, t.skyTop, 5, -0.5f, 0.5f);
        // The shaft of light starts as wide as the window, 0.05 to 0.15, and spreads to 0.45 at
        // the floor. It is drawn before the window so that the frame and bars stay on top of its
        // upper end.
        p.poly({{0.05f, 0.32f}, {0.15f, 0.32f}, {0.45f, -0.5f}, {0.05f, -0.5f}}, hex(0xa0b8e0, 0.08f));
        p.round(0.1f, 0.34f, 0.1f, 0.08f, 0.02f, hex(0x0a0e18));
        p.round(0.1f, 0.34f, 0.08f, 0.065f, 0.02f, hex(0x3a4a78));
        for (int k = 0; k < 4; ++k)
            p.rect(0.07f + 0.02f * static_cast<float>(k), 0.34f, 0.005f, 0.065f, hex(0x0a0e18));
        for (float x : {-0.35f, -0.05f, 0.4f})
            p.rect(x, 0.1f, 0.004f, 0.12f, hex(0x6a8aa0, 0.3f));
        break;
    case Sky::Gallery: // panelled wall and tall windows onto the night
        for (float x : {-0.33f, 0.0f, 0.33f}) {
            p.round(x, 0.15f, 0.17f, 0.52f, 0.08f, shade(t.skyTop, 0.6f));
            p.round(x, 0.15f, 0.14f, 0.48f, 0.07f, hex(0x141c3a));
            // The salt depends on the window, so each gets its own spread of stars: x * 10 is cut
            // to -3, 0 or 3, giving salts 17, 20 and 23. The offset of 20 keeps it positive. The
            // heights use salt 9 for all three windows and so repeat from one to the next.
            for (int k = 0; k < 5; ++k)
                p.circle(x - 0.05f + 0.1f * scatter(k, static_cast<int>(x * 10) + 20),
                         0.05f + 0.3f * scatter(k, 9), 0.003f, kWhite.withAlpha(0.8f));
            p.rect(x, 0.15f, 0.006f, 0.48f, shade(t.skyTop, 0.5f));
            p.rect(x, 0.2f, 0.14f, 0.006f, shade(t.skyTop, 0.5f));
        }
        // A small moon inside the right-hand window: it spans 0.33 to 0.39, and the glass there
        // runs from 0.26 to 0.40.
        disc(p, 0.36f, 0.3f, 0.03f, hex(0xf0f0e0));
        p.rect(0, -0.12f, 1, 0.012f, t.nearAccent);
        break;
    }
}

// ---- far away -------------------------------------------------------------------------------------------
void drawWindmill(Pen& p, float x, Color body, Color sail) {
    // The tower stands at -0.3, the top of the strip of land that drawFar lays down last. The
    // sails turn about a point at 0.04, just under the cap, and are drawn last so they pass in
    // front of both.
    p.poly({{x - 0.04f, -0.3f}, {x + 0.04f, -0.3f}, {x + 0.025f, 0.05f}, {x - 0.025f, 0.05f}}, body);
    p.poly({{x - 0.035f, 0.05f}, {x + 0.035f, 0.05f}, {x, 0.11f}}, shade(body, 0.8f));
    for (Vec2 d : {Vec2{0.12f, 0.28f}, Vec2{-0.12f, -0.28f}, Vec2{0.12f, -0.28f}, Vec2{-0.12f, 0.28f}})
        p.bar({x, 0.04f}, {x + d.x, 0.04f + d.y}, 0.012f, sail);
}

// Draws the distant scene for the theme. Most outdoor figures stand on -0.3 or dip below it,
// because the closing strip from -0.5 to -0.3 is painted after them and hides their feet. Pillars
// and Tapestries skip that strip, as what they draw belongs to the wall behind. Outdoors the upper
// part is left empty around the figures.
void drawFar(Pen& p, const Theme& t) {
    Color c = t.far, a = t.farAccent;
    switch (t.far_) {
    case Far::Hills:
        p.ellipse(-0.3f, -0.2f, 0.4f, 0.35f, c);
        p.ellipse(0.25f, -0.25f, 0.45f, 0.3f, a);
        break;
    case Far::Houses:
        p.ellipse(0.0f, -0.3f, 0.6f, 0.3f, c);
        for (float x : {-0.35f, -0.12f, 0.15f, 0.38f}) {
            p.rect(x, -0.12f, 0.14f, 0.16f, a);
            p.poly({{x - 0.09f, -0.04f}, {x + 0.09f, -0.04f}, {x, 0.06f}}, shade(a, 0.8f));
        }
        break;
    case Far::Pines:
    case Far::SnowyPeaks:
        for (int k = 0; k < 7; ++k) {
            // (k * 3) % 4 gives 0, 3, 2, 1, 0, 3, 2, so the heights vary without a random source:
            // 0.30, 0.66, 0.54, 0.42 and so on. The outer triangles reach 0.57 from the middle and
            // depend on wrapSideways to finish them at the other edge.
            float x = -0.45f + 0.15f * static_cast<float>(k),
                  h = 0.3f + 0.12f * static_cast<float>((k * 3) % 4);
            p.poly({{x - 0.12f, -0.3f}, {x + 0.12f, -0.3f}, {x, -0.3f + h}}, k % 2 ? c : shade(c, 0.9f));
            // Both values share the same triangles; only the peaks get a cap. It begins at 0.7 of
            // the height, where the slope is 0.036 from the centre, and its half width of 0.04
            // just covers the slope there.
            if (t.far_ == Far::SnowyPeaks)
                p.poly({{x - 0.04f, -0.3f + h * 0.7f}, {x + 0.04f, -0.3f + h * 0.7f}, {x, -0.3f + h}}, a);
        }
        break;
    case Far::Marsh:
        p.ellipse(0, -0.3f, 0.6f, 0.15f, c);
        for (float x : {-0.3f, 0.1f, 0.35f}) {
            p.bar({x, -0.2f}, {x, 0.1f}, 0.02f, a);
            p.bar({x, 0.0f}, {x + 0.08f, 0.08f}, 0.012f, a);
        }
        p.rect(0, -0.25f, 1, 0.1f, mix(t.skyBottom, kWhite, 0.4f).withAlpha(0.3f));
        break;
    case Far::Towers:
        for (float x : {-0.35f, 0.0f, 0.32f}) {
            p.rect(x, -0.05f, 0.14f, 0.7f, c);
            p.poly({{x - 0.09f, 0.3f}, {x + 0.09f, 0.3f}, {x, 0.45f}}, shade(c, 0.8f));
            p.rect(x, 0.1f, 0.025f, 0.04f, a);
        }
        // The wall joining the towers tops out at -0.1. The ten blocks after it fill -0.1 to
        // -0.06, directly on the wall, with gaps as wide as the blocks, and the same gap falls at
        // the seam.
        p.rect(0, -0.25f, 1, 0.3f, c);
        for (int k = 0; k < 10; ++k)
            p.rect(-0.45f + 0.1f * static_cast<float>(k), -0.08f, 0.05f, 0.04f, c);
        break;
    case Far::Pillars:
        for (float x : {-0.4f, -0.13f, 0.13f, 0.4f}) {
            p.rect(x, 0.0f, 0.08f, 1.0f, c);
            // Each pillar has a banner at its right, a rectangle ending in a point at 0.04 where
            // the triangle takes over. The last banner reaches 0.525 and is completed by the wrap.
            p.rect(x + 0.09f, 0.15f, 0.07f, 0.22f, hex(0xa01a2a));
            p.poly({{x + 0.055f, 0.04f}, {x + 0.125f, 0.04f}, {x + 0.09f, 0.0f}}, hex(0xa01a2a));
            p.rect(x + 0.09f, 0.22f, 0.03f, 0.03f, a);
        }
        break;
    case Far::Fields: // rolling golden fields, a windmill and a row of stooks
        p.ellipse(-0.2f, -0.3f, 0.55f, 0.22f, shade(c, 0.9f));
        p.ellipse(0.35f, -0.32f, 0.4f, 0.18f, c);
        for (int k = 0; k < 6; ++k)
            p.rect(0, -0.28f - 0.035f * static_cast<float>(k), 1, 0.006f, shade(a, 1.1f));
        drawWindmill(p, 0.22f, hex(0xe8dcc0), hex(0x8a6a4a));
        for (float x : {-0.4f, -0.3f, -0.2f})
            p.poly({{x - 0.025f, -0.25f}, {x + 0.025f, -0.25f}, {x, -0.17f}}, a);
        break;
    case Far::Arcade: // a row of arches, firelight beyond them
        p.rect(0, -0.05f, 1, 0.9f, c);
        for (int k = 0; k < 4; ++k) {
            float x = -0.375f + 0.25f * static_cast<float>(k);
            // An arch is a rectangle with an ellipse of the same width centred on its top edge.
            // The two share one opaque colour, so the join does not show.
            p.rect(x, -0.15f, 0.16f, 0.5f, hex(0x2a1e18));
            p.ellipse(x, 0.1f, 0.08f, 0.1f, hex(0x2a1e18));
            p.ellipse(x, -0.3f, 0.06f, 0.08f, a.withAlpha(0.25f));
        }
        p.rect(0, 0.35f, 1, 0.05f, shade(c, 0.8f));
        break;
    case Far::Cells: // iron bars of the cells along the far wall
        p.rect(0, -0.05f, 1, 0.9f, c);
        for (int cell = 0; cell < 3; ++cell) {
            float x = -0.33f + 0.33f * static_cast<float>(cell);
            p.rect(x, -0.12f, 0.24f, 0.56f, hex(0x0c1016));
            // Six bars at steps of 0.04 run from 0.1 left to 0.1 right of the cell's centre,
            // inside an opening 0.24 wide. The dark opening has to be painted before them.
            for (int k = 0; k < 6; ++k)
                p.rect(x - 0.1f + 0.04f * static_cast<float>(k), -0.12f, 0.008f, 0.56f, a);
            p.rect(x, 0.16f, 0.24f, 0.015f, a);
        }
        break;
    case Far::Tapestries: // hangings between the windows
        // The hangings at 0.17 and -0.17 fall between the windows that Sky::Gallery places at
        // -0.33, 0 and 0.33, so move the two sets together. The ones at 0.5 and -0.5 form a single
        // hanging that straddles the seam.
        for (float x : {-0.17f, 0.17f, 0.5f, -0.5f}) {
            p.rect(x, 0.1f, 0.1f, 0.5f, a);
            p.poly({{x - 0.05f, -0.15f}, {x + 0.05f, -0.15f}, {x, -0.22f}}, a);
            p.circle(x, 0.15f, 0.025f, t.nearAccent);
            p.rect(x, 0.36f, 0.12f, 0.015f, t.nearAccent);
        }
        break;
    case Far::Mountains:
        p.poly({{-0.5f, -0.3f}, {-0.25f, 0.25f}, {0.0f, -0.3f}}, c);
        p.poly({{-0.1f, -0.3f}, {0.2f, 0.35f}, {0.5f, -0.3f}}, shade(c, 0.85f));
        p.rect(0, -0.4f, 1, 0.2f, c);
        break;
    }
    // Out of doors the far land meets the near layer; indoors the wall does.
    if (t.far_ != Far::Pillars && t.far_ != Far::Tapestries)
        p.rect(0, -0.4f, 1, 0.2f, t.far_ == Far::Marsh ? t.far : c);
}

// ---- near by --------------------------------------------------------------------------------------------
void drawTree(Pen& p, float x, float base, float h, Color leaf, Color trunk) {
    // Sizes all scale with h, measured up from base. The trunk reaches 0.4 h and the crown starts
    // at 0.3 h, so they overlap. With base -0.5 and h = 0.66 the crown tops out near 0.09. The
    // darker left and lighter right clumps suggest light from the right.
    p.rect(x, base + h * 0.2f, h * 0.12f, h * 0.4f, trunk);
    p.circle(x, base + h * 0.6f, h * 0.3f, leaf);
    p.circle(x - h * 0.18f, base + h * 0.48f, h * 0.2f, shade(leaf, 0.9f));
    p.circle(x + h * 0.18f, base + h * 0.5f, h * 0.22f, shade(leaf, 1.1f));
}

void drawPine(Pen& p, float x, float base, float h, Color leaf, Color trunk, bool snow) {
    p.rect(x, base + h * 0.08f, h * 0.08f, h * 0.16f, trunk);
    for (int k = 0; k < 3; ++k) {
        // Three tiers start at 0.15, 0.40 and 0.65 of h and are each 0.4 h tall, so every tier
        // overlaps the one below by 0.15 h. They narrow from 0.45 h to 0.25 h. The tip ends at
        // 1.05 h, slightly above the nominal height.
        float y = base + h * (0.15f + 0.25f * static_cast<float>(k)),
              w = h * (0.45f - 0.1f * static_cast<float>(k));
        p.poly({{x - w / 2, y}, {x + w / 2, y}, {x, y + h * 0.4f}}, leaf);
        // The snow starts 60% up the tier, where the triangle is 2/5 of its full width. Half of
        // that is w / 5, so the cap's lower corners lie exactly on the slopes. Change 0.24 and w /
        // 5 together.
        if (snow) p.poly({{x - w / 5, y + h * 0.24f}, {x + w / 5, y + h * 0.24f}, {x, y + h * 0.4f}}, kWhite);
    }
}

// Draws the objects nearest the road. base is the tile's bottom edge, and heights are given as
// distances above it. Apart from the railing, a band of land goes down first and the objects cover
// it.
void drawNear(Pen& p, const Theme& t) {
    Color c = t.near, a = t.nearAccent;
    float base = -0.5f;
    // The land (or the floor's far side) runs from the far layer's foot down to the road's verge.
    if (t.near_ != Near::Railing) {
        // Outdoors the band starts close to the far layer's colour and leans 60% towards the verge
        // that drawGround starts with, so the three tiles blend. It covers the tile from -0.5 to
        // -0.06. The castle keeps Floor::Road and therefore gets outdoor colours despite its wall.
        const bool indoors = t.floor != Floor::Road;
        p.grad(0, base + 0.22f, 1, 0.44f, indoors ? shade(t.skyBottom, 0.9f) : shade(t.far, 0.95f),
               indoors ? shade(t.ground, 0.9f) : mix(t.far, t.verge, 0.6f));
    }
    switch (t.near_) {
    case Near::Trees:
        drawTree(p, -0.24f, base, 0.66f, c, a);
        drawTree(p, 0.26f, base, 0.56f, shade(c, 1.1f), a);
        p.ellipse(0.0f, base + 0.05f, 0.14f, 0.08f, shade(c, 0.9f));
        break;
    case Near::Houses:
        for (float x : {-0.25f, 0.25f}) {
            p.rect(x, base + 0.22f, 0.36f, 0.44f, c);
            // The roof's foot is at the top of the wall, 0.44 above base, and overhangs it by 0.04
            // on either side.
            p.poly({{x - 0.22f, base + 0.44f}, {x + 0.22f, base + 0.44f}, {x, base + 0.7f}}, a);
            p.round(x - 0.06f, base + 0.12f, 0.09f, 0.24f, 0.04f, hex(0x6b4a2b));
            p.rect(x + 0.08f, base + 0.3f, 0.09f, 0.09f, hex(0x6aa0d0));
            p.rect(x + 0.08f, base + 0.3f, 0.09f, 0.01f, hex(0x5a4030));
        }
        break;
    case Near::Pines:
    case Near::SnowyPines:
        // The middle pine is the tall one. Comparing x with 0.05f works here because x takes its
        // value from that same literal; a computed position would need another test. The trunk
        // colour is fixed, as the winter theme's nearAccent is white and used for other snow.
        for (float x : {-0.35f, 0.05f, 0.35f})
            drawPine(p, x, base, x == 0.05f ? 0.9f : 0.7f, c, hex(0x4a3020), t.near_ == Near::SnowyPines);
        break;
    case Near::DeadTrees:
        for (float x : {-0.3f, 0.25f}) {
            p.bar({x, base}, {x + 0.02f, base + 0.6f}, 0.05f, a);
            p.bar({x + 0.01f, base + 0.4f}, {x + 0.15f, base + 0.55f}, 0.025f, a);
            p.bar({x + 0.01f, base + 0.3f}, {x - 0.12f, base + 0.45f}, 0.025f, a);
        }
        for (float x : {-0.1f, 0.05f, 0.4f})
            p.bar({x, base}, {x + 0.02f, base + 0.16f}, 0.012f, c);
        p.ellipse(0.05f, base + 0.03f, 0.2f, 0.04f, hex(0x4a6a5a, 0.8f));
        break;
    case Near::TorchWall:
        p.rect(0, base + 0.25f, 1, 0.5f, c);
        for (int k = 0; k < 5; ++k)
            p.rect(-0.4f + 0.2f * static_cast<float>(k), base + 0.54f, 0.1f, 0.08f, c);
        for (int r = 0; r < 3; ++r)
            p.rect(0, base + 0.12f + 0.15f * static_cast<float>(r), 1, 0.008f, shade(c, 0.8f));
        // Each torch is a bracket, a flame and a wide faint halo. The halo comes last, tinting the
        // wall and the bracket round the flame.
        for (float x : {-0.25f, 0.25f}) {
            p.rect(x, base + 0.3f, 0.02f, 0.08f, hex(0x4a3020));
            p.circle(x, base + 0.37f, 0.035f, a.withAlpha(0.9f));
            p.circle(x, base + 0.37f, 0.07f, a.withAlpha(0.2f));
        }
        break;
    case Near::Columns:
        for (float x : {-0.3f, 0.3f}) {
            p.rect(x, base + 0.5f, 0.12f, 1.0f, c);
            p.rect(x, base + 0.04f, 0.18f, 0.08f, shade(c, 0.8f));
            p.rect(x, base + 0.95f, 0.18f, 0.06f, a);
        }
        break;
    case Near::Railing:
        p.rect(0, base + 0.3f, 1, 0.03f, c);
        p.rect(0, base + 0.18f, 1, 0.02f, c);
        for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
            p.rect(x, base + 0.17f, 0.05f, 0.34f, shade(c, 0.8f));
        break;
    case Near::Hay: // hay bales and a split-rail fence along the fields
        for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
            p.rect(x, base + 0.14f, 0.02f, 0.28f, a);
        p.rect(0, base + 0.2f, 1, 0.02f, a);
        p.rect(0, base + 0.1f, 1, 0.02f, a);
        // The bales come after the posts and rails and so stand in front of the fence. The darker
        // ellipse at the left of each marks its rounded end.
        for (float x : {-0.28f, 0.3f}) {
            p.round(x, base + 0.09f, 0.17f, 0.18f, 0.05f, c);
            p.ellipse(x - 0.06f, base + 0.09f, 0.025f, 0.08f, shade(c, 0.8f));
            for (int k = 0; k < 3; ++k)
                p.rect(x + 0.01f, base + 0.04f + 0.05f * static_cast<float>(k), 0.12f, 0.006f,
                       shade(c, 0.85f));
        }
        break;
    case Near::Braziers: // iron braziers burning between stone benches
        for (float x : {-0.25f, 0.25f}) {
            p.bar({x - 0.04f, base}, {x, base + 0.2f}, 0.012f, hex(0x2a2420));
            p.bar({x + 0.04f, base}, {x, base + 0.2f}, 0.012f, hex(0x2a2420));
            p.round(x, base + 0.22f, 0.1f, 0.05f, 0.02f, hex(0x3a322c));
            // The halo goes behind the flame, and the pale core goes over it; all the flames rise
            // from just above the bowl.
            p.ellipse(x, base + 0.28f, 0.12f, 0.14f, a.withAlpha(0.18f));
            p.poly({{x - 0.04f, base + 0.24f}, {x + 0.04f, base + 0.24f}, {x, base + 0.36f}}, a);
            p.poly({{x - 0.02f, base + 0.24f}, {x + 0.02f, base + 0.24f}, {x, base + 0.31f}}, hex(0xfff0a0));
        }
        p.round(0.0f, base + 0.06f, 0.22f, 0.1f, 0.02f, c);
        break;
    case Near::Chains: // chains hanging from the vault, barrels and straw
        // Nine links hang 0.05 apart, from 0.95 down to 0.55 above base. Each is 0.044 tall, which
        // leaves a sliver of space between links.
        for (float x : {-0.38f, 0.12f, 0.42f})
            for (int k = 0; k < 9; ++k)
                p.ellipse(x, base + 0.95f - 0.05f * static_cast<float>(k), 0.006f, 0.022f, a);
        for (float x : {-0.15f, -0.04f}) {
            p.round(x, base + 0.1f, 0.1f, 0.2f, 0.03f, hex(0x4a3a2a));
            p.rect(x, base + 0.05f, 0.1f, 0.01f, a);
            p.rect(x, base + 0.15f, 0.1f, 0.01f, a);
        }
        p.ellipse(0.3f, base + 0.02f, 0.12f, 0.03f, hex(0x8a7a40, 0.8f));
        break;
    case Near::Armour: // suits of armour on their stands
        for (float x : {-0.3f, 0.3f}) {
            p.rect(x, base + 0.03f, 0.12f, 0.06f, c);
            p.round(x, base + 0.2f, 0.07f, 0.22f, 0.02f, hex(0x8a92a0));
            p.round(x, base + 0.36f, 0.06f, 0.08f, 0.025f, hex(0x9aa2b0));
            p.rect(x, base + 0.36f, 0.04f, 0.008f, hex(0x1a1a24));
            // The spear beside the suit: its shaft ends 0.48 above base, where the tip's triangle
            // begins.
            p.bar({x + 0.06f, base + 0.06f}, {x + 0.06f, base + 0.48f}, 0.008f, hex(0x6a5a4a));
            p.poly({{x + 0.045f, base + 0.48f}, {x + 0.075f, base + 0.48f}, {x + 0.06f, base + 0.54f}},
                   hex(0xc8d0da));
        }
        break;
    case Near::Reeds: // reeds and still pools in the failing light
        p.ellipse(-0.2f, base + 0.02f, 0.22f, 0.035f, mix(t.skyBottom, t.near, 0.5f).withAlpha(0.8f));
        p.ellipse(0.3f, base + 0.02f, 0.15f, 0.03f, mix(t.skyBottom, t.near, 0.5f).withAlpha(0.8f));
        for (int k = 0; k < 16; ++k) {
            // Salts 31 to 33 give position, height and lean. Reeds are 0.12 to 0.32 tall, and
            // subtracting 0.5 lets them lean up to 0.01 either way.
            float x = -0.48f + 0.96f * scatter(k, 31), h = 0.12f + 0.2f * scatter(k, 32);
            p.bar({x, base}, {x + 0.02f * (scatter(k, 33) - 0.5f), base + h}, 0.008f, c);
            // Every third reed, six of the sixteen, carries a dark head at its tip.
            if (k % 3 == 0) p.ellipse(x, base + h, 0.008f, 0.03f, a);
        }
        p.bar({0.05f, base}, {0.07f, base + 0.5f}, 0.04f, a);
        p.bar({0.06f, base + 0.35f}, {0.18f, base + 0.46f}, 0.02f, a);
        break;
    }
}

// ---- the ground
// --------------------------------------------------------------------------------------------- The verge at
// the top meets the near layer, the party walks on the band below it, and the front verge (where the
// obstacles stand and the goblin runs) fills the rest.
void drawGround(Pen& p, const Theme& t) {
    // The plain ground covers the whole tile first, so the floors below need to draw only what
    // differs from it.
    p.rect(0, 0.0f, 1, 1, t.ground);
    p.grad(0, 0.45f, 1, 0.1f, t.verge, t.ground);
    // The band the party walks on runs from 0.075 to 0.385. All the floors use these two numbers,
    // so the walking height is the same in every theme.
    const float roadY = 0.23f, roadH = 0.31f;
    switch (t.floor) {
    case Floor::Road:
        p.rect(0, roadY, 1, roadH, t.road);
        p.rect(0, roadY + roadH / 2, 1, 0.015f, shade(t.road, 0.8f));
        p.rect(0, roadY - roadH / 2, 1, 0.015f, shade(t.road, 0.85f));
        for (int k = 0; k < 6; ++k) {
            // (k * 5) % 3 gives 0, 2, 1, 0, 2, 1, which spreads the six marks over three heights,
            // 0.15, 0.31 and 0.23, all within the road.
            float x = -0.42f + 0.17f * static_cast<float>(k),
                  y = roadY - 0.08f + 0.08f * static_cast<float>((k * 5) % 3);
            p.ellipse(x, y, 0.03f, 0.012f, shade(t.road, 0.8f));
        }
        // The front verge: tufts, pebbles and a few flowers.
        for (int k = 0; k < 14; ++k) {
            // The tufts' feet lie between -0.42 and 0.03 and their tips 0.04 higher, so they end
            // under the road's lower edge at 0.075. The pebbles and flowers that follow keep to
            // that limit as well, each with its own pair of salts.
            float x = -0.47f + 0.94f * scatter(k, 11), y = -0.42f + 0.45f * scatter(k, 12);
            p.poly({{x - 0.012f, y}, {x + 0.012f, y}, {x, y + 0.04f}}, shade(t.verge, 0.8f));
            p.poly({{x + 0.004f, y}, {x + 0.024f, y}, {x + 0.02f, y + 0.03f}}, shade(t.verge, 0.9f));
        }
        for (int k = 0; k < 8; ++k) {
            float x = -0.46f + 0.92f * scatter(k, 13), y = -0.4f + 0.42f * scatter(k, 14);
            p.ellipse(x, y, 0.012f, 0.008f, shade(t.road, 0.75f));
        }
        for (int k = 0; k < 6; ++k) {
            float x = -0.45f + 0.9f * scatter(k, 15), y = -0.35f + 0.35f * scatter(k, 16);
            Color petal = k % 2 ? hex(0xf0e060) : hex(0xf0f0f0);
            // Mixing a third of the verge's colour into the petals mutes them, so they do not
            // stand out against the figures.
            p.ellipse(x, y, 0.006f, 0.01f, mix(petal, t.verge, 0.35f));
        }
        break;
    case Floor::Stone:
    case Floor::Carpet:
        // Flagstones all the way down; a runner down the middle of a carpeted hall.
        for (int r = 0; r < 6; ++r) {
            float y = 0.45f - 0.16f * static_cast<float>(r);
            p.rect(0, y - 0.08f, 1, 0.006f, shade(t.ground, 0.7f));
            for (int k = 0; k < 6; ++k)
                p.rect(-0.45f + 0.2f * static_cast<float>(k) + (r % 2 ? 0.1f : 0.0f), y - 0.0f, 0.006f, 0.16f,
                       shade(t.ground, 0.75f));
        }
        // The carpet is opaque and hides the flagstones, with a stripe 0.02 inside each edge. Bare
        // stone gets a half-transparent band instead, so the joints remain visible through it.
        if (t.floor == Floor::Carpet) {
            p.rect(0, roadY, 1, roadH, t.road);
            p.rect(0, roadY + roadH / 2 - 0.02f, 1, 0.012f, t.nearAccent);
            p.rect(0, roadY - roadH / 2 + 0.02f, 1, 0.012f, t.nearAccent);
        } else {
            p.rect(0, roadY, 1, roadH, t.road.withAlpha(0.5f));
        }
        break;
    case Floor::Boards:
        p.rect(0, roadY, 1, roadH, t.road);
        for (int k = 0; k < 12; ++k)
            p.rect(-0.46f + 0.085f * static_cast<float>(k), roadY, 0.006f, roadH, shade(t.road, 0.6f));
        break;
    }
}

// ---- weather sheets (7.2 wide; rain, snow, motes and sparks 10.8 tall, mist 2.6)
// ---------------------------
void drawWeather(Pen& p, std::string_view kind) {
    // The pen's height depends on the kind: 1.5 for the tall sheets (from -0.75 to 0.75), about
    // 0.36 for fog. The kind must already have been checked against kWeathers, because the last
    // branch takes whatever is left and draws it as dust.
    const float top = p.top(), bottom = p.bottom();
    if (kind == "rain") {
        for (int k = 0; k < 70; ++k) {
            // The margins leave room for the streak, which falls 0.05 and drifts 0.012 to the
            // left: from the lowest start it ends exactly at the bottom edge, and none crosses the
            // side seam.
            float x = -0.46f + 0.92f * scatter(k, 41),
                  y = bottom + 0.05f + (top - bottom - 0.1f) * scatter(k, 42);
            p.bar({x, y}, {x - 0.012f, y - 0.05f}, 0.0035f, hex(0xc8d8f0, 0.55f));
        }
    } else if (kind == "snow") {
        for (int k = 0; k < 90; ++k) {
            float x = -0.48f + 0.96f * scatter(k, 51), y = bottom + (top - bottom) * scatter(k, 52);
            p.circle(x, y, 0.004f + 0.005f * scatter(k, 53), kWhite.withAlpha(0.85f));
        }
    } else if (kind == "fog") {
        // Patches of mist, each whole inside the sheet, layered thin to thick.
        for (int k = 0; k < 4; ++k) {
            float x = -0.36f + 0.24f * static_cast<float>(k), y = -0.04f + 0.08f * scatter(k, 61);
            // Three ellipses of shrinking size share one centre. At an opacity of 0.1 each they
            // build up to about 0.27 in the middle, which gives the patch a soft edge without a
            // blur.
            for (int l = 0; l < 3; ++l)
                p.ellipse(x, y, 0.11f - 0.03f * static_cast<float>(l), 0.07f - 0.018f * static_cast<float>(l),
                          hex(0xe8e0f0, 0.1f));
        }
    } else if (kind == "fireflies") {
        for (int k = 0; k < 26; ++k) {
            // Fireflies keep to the lower part of the sheet, from 0.1 to 0.55 above the bottom of
            // its 1.5. Each is a faint wide glow with a small bright point on it.
            float x = -0.47f + 0.94f * scatter(k, 71), y = bottom + 0.1f + 0.45f * scatter(k, 72);
            p.circle(x, y, 0.018f, hex(0xd8ff60, 0.14f));
            p.circle(x, y, 0.005f, hex(0xf0ff90, 0.95f));
        }
    } else if (kind == "embers") {
        for (int k = 0; k < 36; ++k) {
            // Embers spread over most of the height, from 0.1 above the bottom to 0.2 below the
            // top.
            float x = -0.47f + 0.94f * scatter(k, 81),
                  y = bottom + 0.1f + (top - bottom - 0.3f) * scatter(k, 82);
            p.circle(x, y, 0.014f, hex(0xff7020, 0.15f));
            p.circle(x, y, 0.0045f, hex(0xffb040, 0.9f));
        }
    } else { // dust: shafts of light from above and motes drifting in them
        // The shafts widen on their way down and fade only through their low opacity. The motes
        // are drawn over them.
        p.poly({{-0.3f, top}, {-0.18f, top}, {0.05f, bottom + 0.25f}, {-0.15f, bottom + 0.25f}},
               hex(0xffe0a0, 0.07f));
        p.poly({{0.2f, top}, {0.3f, top}, {0.48f, bottom + 0.4f}, {0.32f, bottom + 0.4f}},
               hex(0xffe0a0, 0.06f));
        for (int k = 0; k < 40; ++k) {
            float x = -0.47f + 0.94f * scatter(k, 91),
                  y = bottom + 0.3f + (top - bottom - 0.4f) * scatter(k, 92);
            p.circle(x, y, 0.003f, hex(0xfff0d0, 0.5f));
        }
    }
}

// ---- foreground obstacles (0.7 wide, 4 tall)
// ------------------------------------------------------------------
void drawObstacle(Pen& p, std::string_view kind) {
    // The pen is about 5.71 units tall for a width of 1, so y is counted from the ends rather than
    // from the middle. Nothing here is wrapped afterwards: a shape that goes past 0.5 at the side
    // simply leaves the box.
    const float top = p.top(), bottom = p.bottom();
    Color wood = hex(0x7a5434), darkWood = hex(0x4a3020), stone = hex(0x8a8480), iron = hex(0x33302e);
    // A low mound with two blades of grass, called last in a branch so that it covers the place
    // where the object meets the ground.
    auto tuft = [&](Color c) {
        p.ellipse(0, bottom + 0.08f, 0.4f, 0.1f, c);
        p.poly({{-0.3f, bottom + 0.05f}, {-0.2f, bottom + 0.05f}, {-0.28f, bottom + 0.3f}}, c);
        p.poly({{0.15f, bottom + 0.05f}, {0.28f, bottom + 0.05f}, {0.26f, bottom + 0.34f}}, c);
    };
    if (kind == "post") {
        p.rect(0, bottom + 1.4f, 0.14f, 2.8f, wood);
        p.rect(-0.04f, bottom + 1.4f, 0.03f, 2.8f, shade(wood, 1.2f));
        p.round(0.05f, bottom + 2.5f, 0.8f, 0.34f, 0.06f, shade(wood, 1.1f));
        // The arrow tip continues the sign board: it starts at the board's right end, 0.45, and
        // spans the same heights, 2.33 to 2.67.
        p.poly({{0.45f, bottom + 2.67f}, {0.5f, bottom + 2.5f}, {0.45f, bottom + 2.33f}}, shade(wood, 1.1f));
        p.rect(0.0f, bottom + 2.5f, 0.5f, 0.04f, darkWood);
        tuft(hex(0x4f8a3b));
    } else if (kind == "scarecrow") {
        p.rect(0, bottom + 1.6f, 0.1f, 3.2f, wood);
        p.rect(0, bottom + 2.6f, 0.9f, 0.08f, wood);
        p.round(0, bottom + 2.35f, 0.5f, 0.7f, 0.1f, hex(0x7a4a8a));
        // Straw at both hands. The corners are multiples of x, so the negative value mirrors the
        // shape; the farthest corner, at 1.1 x, is 0.495 and just fits the box.
        for (float x : {-0.45f, 0.45f})
            p.poly({{x, bottom + 2.64f}, {x * 1.1f, bottom + 2.45f}, {x * 0.8f, bottom + 2.5f}},
                   hex(0xe0c060));
        p.circle(0, bottom + 3.0f, 0.2f, hex(0xe8d090));
        p.circle(-0.07f, bottom + 3.03f, 0.03f, kInk);
        p.circle(0.07f, bottom + 3.03f, 0.03f, kInk);
        p.poly({{-0.4f, bottom + 3.15f}, {0.4f, bottom + 3.15f}, {0.0f, bottom + 3.55f}}, hex(0x5a3a1a));
        tuft(hex(0xb09a3a));
    } else if (kind == "trunk") {
        p.poly({{-0.3f, bottom}, {0.3f, bottom}, {0.2f, bottom + 0.5f}, {-0.2f, bottom + 0.5f}}, darkWood);
        // The trunk rises from the top of the flared root, 0.5 above the bottom, to the top of the
        // box. Adding 0.25 to the centre makes up for the 0.5 taken off the height.
        p.rect(0, (top + bottom) / 2 + 0.25f, 0.4f, top - bottom - 0.5f, hex(0x5a3e28));
        p.rect(-0.1f, (top + bottom) / 2 + 0.25f, 0.06f, top - bottom - 0.5f, hex(0x6e4c32));
        for (int k = 0; k < 8; ++k)
            p.ellipse(0.06f - 0.1f * scatter(k, 5), bottom + 0.7f + 0.6f * static_cast<float>(k), 0.06f,
                      0.03f, darkWood);
        p.ellipse(0.0f, top - 0.1f, 0.5f, 0.35f, hex(0x2e5a32));
        tuft(hex(0x3f7a36));
    } else if (kind == "deadtree") {
        p.bar({0.05f, bottom}, {-0.05f, top - 0.6f}, 0.26f, hex(0x4a4036));
        p.bar({-0.03f, top - 1.4f}, {0.45f, top - 0.7f}, 0.08f, hex(0x4a4036));
        p.bar({0.0f, top - 2.2f}, {-0.42f, top - 1.6f}, 0.07f, hex(0x4a4036));
        p.bar({-0.05f, top - 0.6f}, {0.1f, top - 0.1f}, 0.06f, hex(0x4a4036));
        p.ellipse(0.0f, bottom + 0.06f, 0.4f, 0.08f, hex(0x3a4a3a));
    } else if (kind == "torch") {
        p.rect(0, bottom + 1.5f, 0.1f, 3.0f, iron);
        p.rect(0, bottom + 0.08f, 0.4f, 0.16f, stone);
        p.poly(
            {{-0.2f, bottom + 3.0f}, {0.2f, bottom + 3.0f}, {0.12f, bottom + 2.8f}, {-0.12f, bottom + 2.8f}},
            iron);
        // Halo, flame and pale core are stacked in that order above the bowl, whose rim is at 3.0.
        p.circle(0, bottom + 3.25f, 0.45f, hex(0xff9a30, 0.15f));
        p.poly({{-0.15f, bottom + 3.0f}, {0.15f, bottom + 3.0f}, {0.0f, bottom + 3.5f}}, hex(0xff9a30));
        p.poly({{-0.07f, bottom + 3.0f}, {0.07f, bottom + 3.0f}, {0.0f, bottom + 3.28f}}, hex(0xfff0a0));
    } else if (kind == "pillar") {
        // The shaft stops 0.2 short of each end, and the 0.24 tall base and capital overlap it
        // slightly. They are drawn after the joints so that they stay unmarked.
        p.rect(0, (top + bottom) / 2, 0.56f, top - bottom - 0.4f, stone);
        p.rect(-0.18f, (top + bottom) / 2, 0.08f, top - bottom - 0.4f, shade(stone, 1.15f));
        p.rect(0.18f, (top + bottom) / 2, 0.06f, top - bottom - 0.4f, shade(stone, 0.8f));
        for (int k = 0; k < 7; ++k)
            p.rect(0, bottom + 0.6f + 0.7f * static_cast<float>(k), 0.56f, 0.02f, shade(stone, 0.7f));
        p.rect(0, bottom + 0.12f, 0.8f, 0.24f, shade(stone, 0.9f));
        p.rect(0, top - 0.12f, 0.8f, 0.24f, shade(stone, 0.9f));
    } else if (kind == "banner") {
        p.rect(0, (top + bottom) / 2, 0.08f, top - bottom, darkWood);
        p.rect(0, top - 0.2f, 0.9f, 0.06f, hex(0xd0b060));
        p.rect(0, top - 1.1f, 0.7f, 1.8f, hex(0x2a4a8a));
        // The cloth ends 2.0 below the top; the triangle of the same width and colour adds the
        // pointed tail.
        p.poly({{-0.35f, top - 2.0f}, {0.35f, top - 2.0f}, {0.0f, top - 2.4f}}, hex(0x2a4a8a));
        p.circle(0, top - 1.0f, 0.16f, hex(0xd0b060));
        p.rect(0, top - 0.3f, 0.7f, 0.05f, hex(0xd0b060));
    } else { // column: marble, banded with gold
        // Any name that reached this point is drawn as the column. The gold bands come after the
        // shaft and its grooves and cover their ends, which start 0.2 and 0.25 from the edge.
        Color marble = hex(0xd8d0c8);
        p.rect(0, (top + bottom) / 2, 0.5f, top - bottom - 0.4f, marble);
        for (float x : {-0.14f, 0.0f, 0.14f})
            p.rect(x, (top + bottom) / 2, 0.025f, top - bottom - 0.5f, shade(marble, 0.85f));
        p.rect(0, bottom + 0.14f, 0.8f, 0.28f, hex(0xe0b33a));
        p.rect(0, top - 0.14f, 0.8f, 0.28f, hex(0xe0b33a));
        p.rect(0, (top + bottom) / 2, 0.52f, 0.08f, hex(0xe0b33a));
    }
}

void drawCloud(Pen& p) {
    // The bluish underside goes down first and peeks out below the white puffs. All parts are
    // slightly transparent, and they stay inside the sides of the box, as the cloud is not
    // wrapped.
    Color c = hex(0xffffff, 0.92f);
    p.ellipse(0, -0.08f, 0.46f, 0.14f, hex(0xdde8f0, 0.9f));
    p.circle(-0.22f, 0.0f, 0.14f, c);
    p.circle(0.0f, 0.06f, 0.2f, c);
    p.circle(0.22f, 0.0f, 0.15f, c);
    p.ellipse(0, -0.04f, 0.42f, 0.12f, c);
}

// A tile repeats side by side: whatever leans out of one edge comes back in at the other, so the
// seams never show.
void wrapSideways(std::vector<ArtShape>& shapes) {
    std::vector<ArtShape> out;
    // A shape yields itself and at most one copy, so twice the count is enough.
    out.reserve(shapes.size() * 2);
    for (ArtShape& s : shapes) {
        float left = s.x - s.w / 2, right = s.x + s.w / 2;
        if (s.kind == ShapeKind::Polygon) {
            // Polygons keep x and w at 0 and carry their extent in the points, so the bounds are
            // measured there. One without points gets 0 for both and is passed on without a copy.
            left = right = s.points.empty() ? 0.0f : s.points[0].x;
            for (Vec2 q : s.points) {
                left = std::min(left, q.x);
                right = std::max(right, q.x);
            }
        }
        // The original keeps its place and its copy follows directly, so the back-to-front order
        // holds on both sides of the seam.
        out.push_back(s);
        // A shape across the whole tile meets itself at both edges already.
        if (right > 0.5f && left < -0.5f) continue;
        // At most one shift is not zero here. An ellipse centred at -0.45 and 0.48 wide reaches
        // -0.69, so it gets a copy centred at 0.55. The comparisons are strict: a rectangle from
        // -0.5 to 0.5 is not copied.
        for (float shift : {right > 0.5f ? -1.0f : 0.0f, left < -0.5f ? 1.0f : 0.0f}) {
            if (shift == 0.0f) continue;
            ArtShape copy = s;
            // Both the centre and the points move, so the same code serves every kind of shape.
            copy.x += shift;
            for (Vec2& q : copy.points)
                q.x += shift;
            out.push_back(std::move(copy));
        }
    }
    shapes = std::move(out);
}

// Exact, case-sensitive search of a fixed list. The array's length is deduced, so adding a name
// needs no count to be updated.
template <size_t N> bool listed(const char* const (&names)[N], std::string_view name) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

} // namespace

// Recognises three forms: "cloud", "obstacle:<kind>" and "bg:<layer>:<name>". out is replaced only
// on success; for an id it does not know the function returns false and leaves out untouched, so
// the caller can try another recipe.
bool sceneryRecipe(std::string_view id, std::vector<ArtShape>& out) {
    if (id == "cloud") {
        Pen p(0.5f);
        drawCloud(p);
        out = p.take();
        return true;
    }
    // Searching backwards from position 0 can match only at the start, which makes it a prefix
    // test. The 9 below is the length of "obstacle:".
    if (id.rfind("obstacle:", 0) == 0) {
        std::string_view kind = id.substr(9);
        if (!listed(kObstacles, kind)) return false;
        Pen p(4.0f / 0.7f);
        drawObstacle(p, kind);
        out = p.take();
        return true;
    }
    if (id.rfind("bg:", 0) != 0) return false;
    std::string_view rest = id.substr(3);
    // Splits at the first colon after the prefix: "bg:near:town" leaves "near:town", then layer
    // "near" and name "town". Without a second colon the id is refused.
    size_t c = rest.find(':');
    if (c == std::string_view::npos) return false;
    std::string_view layer = rest.substr(0, c), name = rest.substr(c + 1);
    if (layer == "weather") {
        if (!listed(kWeathers, name)) return false;
        // The pen needs the sheet's height over its width so that flakes and sparks stay round;
        // fog is the one low sheet.
        Pen p(name == "fog" ? 2.6f / 7.2f : 10.8f / 7.2f);
        drawWeather(p, name);
        out = p.take();
        wrapSideways(out);
        return true;
    }
    Theme t;
    // Has to come before any drawing: the enum fields of t have no value until a theme is copied
    // into it.
    if (!themeOf(name, t)) return false;
    Pen pen(1.0f);
    // Picks the routine by layer. "skytop" is a plain fill in the colour the sky's gradient starts
    // with at its top edge. An unknown layer returns before out is changed.
    if (layer == "sky")
        drawSky(pen, t);
    else if (layer == "skytop")
        pen.rect(0, 0, 1, 1, t.skyTop);
    else if (layer == "far")
        drawFar(pen, t);
    else if (layer == "near")
        drawNear(pen, t);
    else if (layer == "ground")
        drawGround(pen, t);
    else
        return false;
    out = pen.take();
    wrapSideways(out);
    return true;
}

// Lists the ids that sceneryRecipe accepts, 85 in all: the cloud, five layers for each of 14
// themes, six weathers and eight obstacles. Names come from the same tables the recipe checks, but
// the layers are written out here, so a new layer must be added in both places.
std::vector<std::string> sceneryIds() {
    std::vector<std::string> ids{"cloud"};
    for (const char* layer : {"sky", "skytop", "far", "near", "ground"})
        for (const NamedTheme& t : kThemeTable)
            ids.push_back(std::string("bg:") + layer + ":" + t.name);
    for (const char* w : kWeathers)
        ids.push_back(std::string("bg:weather:") + w);
    for (const char* o : kObstacles)
        ids.push_back(std::string("obstacle:") + o);
    return ids;
}

} // namespace scenes::art
