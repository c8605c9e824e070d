#include "scenes/art/interface_icons.h"

#include <cmath>

#include "scenes/art/pen.h"

namespace scenes::art {

namespace {

using namespace pen;

constexpr float kPi = 3.14159265f;

Vec2 polar(float r, float angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

// A gear: a ring of eight teeth round a wheel with a hole.
void drawGear(Pen& p) {
    const Color metal = hex(0xe8e4f0), dark = hex(0x9a94aa);
    for (int k = 0; k < 8; ++k) {
        const float a = kPi / 4.0f * static_cast<float>(k);
        p.bar(polar(0.18f, a), polar(0.44f, a), 0.15f, metal);
    }
    p.circle(0, 0, 0.33f, metal);
    p.circle(0, 0, 0.25f, shade(metal, 0.92f));
    p.circle(0, 0, 0.12f, dark);
}

// The statistics: a tally of rising bars on a base line.
void drawStats(Pen& p) {
    const Color colours[] = {hex(0x5ac8e6), hex(0xebbe3c), hex(0x6ad06a)};
    const float heights[] = {0.36f, 0.56f, 0.8f};
    for (int k = 0; k < 3; ++k) {
        const float x = -0.27f + 0.27f * static_cast<float>(k), h = heights[k];
        p.round(x, -0.38f + h / 2, 0.2f, h, 0.04f, colours[k]);
    }
    p.rect(0, -0.41f, 0.9f, 0.05f, hex(0xe8e4f0));
}

// A snowflake: three crossing strokes with a twig near each end.
void drawSnowflake(Pen& p) {
    const Color ice = hex(0xeaf6ff);
    for (int k = 0; k < 6; ++k) {
        const float a = kPi / 3.0f * static_cast<float>(k) + kPi / 2.0f;
        p.bar({0, 0}, polar(0.46f, a), 0.07f, ice);
        const Vec2 at = polar(0.28f, a);
        p.bar(at, at + polar(0.14f, a + 0.8f), 0.055f, ice);
        p.bar(at, at + polar(0.14f, a - 0.8f), 0.055f, ice);
    }
    p.circle(0, 0, 0.09f, ice);
}

// The wizard's portal: rings of violet light round a bright heart.
void drawPortal(Pen& p) {
    p.ellipse(0, 0, 0.42f, 0.47f, hex(0x3a1a6a));
    p.ellipse(0, 0, 0.34f, 0.39f, hex(0x6a3ac0));
    p.ellipse(0, 0, 0.25f, 0.29f, hex(0x9a6af0));
    p.ellipse(0, 0, 0.15f, 0.18f, hex(0xd8c8ff));
    for (int k = 0; k < 5; ++k) {
        const Vec2 at = polar(0.36f, 1.25f * static_cast<float>(k) + 0.3f);
        p.circle(at.x, at.y, 0.035f, hex(0xf0e8ff));
    }
}

// The damage a member deals: a broad blade across the square, its guard and grip, a glint on the edge.
void drawBlade(Pen& p) {
    const Color steel = hex(0xdfe6ee), edge = hex(0xffffff), guard = hex(0xe0b040), grip = hex(0x7a4a2a);
    p.bar({-0.2f, -0.2f}, {0.36f, 0.36f}, 0.2f, steel);
    p.poly({{0.26f, 0.46f}, {0.46f, 0.46f}, {0.46f, 0.26f}}, steel);
    p.bar({-0.12f, -0.12f}, {0.4f, 0.4f}, 0.05f, edge);
    p.bar({-0.36f, -0.04f}, {-0.04f, -0.36f}, 0.1f, guard);
    p.bar({-0.24f, -0.24f}, {-0.4f, -0.4f}, 0.1f, grip);
    p.circle(-0.43f, -0.43f, 0.06f, guard);
}

} // namespace

bool interfaceIconRecipe(std::string_view id, std::vector<ArtShape>& out) {
    Pen p(1.0f);
    if (id == "icon:gear") drawGear(p);
    else if (id == "icon:stats") drawStats(p);
    else if (id == "icon:blade") drawBlade(p);
    else if (id == "icon:snowflake") drawSnowflake(p);
    else if (id == "icon:portal") drawPortal(p);
    else return false;
    out = p.take();
    return true;
}

std::vector<std::string> interfaceIconIds() {
    return {"icon:gear", "icon:stats", "icon:blade", "icon:snowflake", "icon:portal"};
}

} // namespace scenes::art
