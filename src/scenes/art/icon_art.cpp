/*
 * Turns six icon ids into filled shapes on a square canvas, where later shapes cover earlier ones.
 * iconRecipe makes a Pen of aspect 1, picks a drawing function by exact match of the id and moves
 * the finished shapes to the caller. The bright and the dim star share one function and differ
 * just in two colours. An id added to that chain has to be added to iconIds by hand as well.
 */
#include "scenes/art/icon_art.h"

#include <cmath>

#include "scenes/art/pen.h"

namespace scenes::art {

using namespace pen;

namespace {

// A five-pointed star as five convex points around a pentagon.
void drawStar(Pen& p, Color fill, Color edge) {
    constexpr float kPi = 3.14159265f;
    auto at = [&](float r, int k, float turn) {
        const float a = kPi / 2 + turn + 2 * kPi * static_cast<float>(k) / 5;
        return Vec2{r * std::cos(a), r * std::sin(a) - 0.03f};
    };
    // The larger star in the edge colour goes down first, with radii 0.54 and 0.236, so the 0.48
    // and 0.2 star drawn over it leaves a rim showing.
    for (float grow : {0.06f, 0.0f}) {
        const Color c = grow > 0 ? edge : fill;
        const float outer = 0.48f + grow, inner = 0.2f + grow * 0.6f;
        std::vector<Vec2> core;
        for (int k = 0; k < 5; ++k)
            core.push_back(at(inner, k, kPi / 5));
        p.polyv(core, c);
        // Each triangle stands on one side of the pentagon. For k = 0 the tip is at 90 degrees and
        // the feet at 54 and 126, which are corners of the core, so no gap opens.
        for (int k = 0; k < 5; ++k)
            p.poly({at(outer, k, 0), at(inner, k, kPi / 5 - 2 * kPi / 5), at(inner, k, kPi / 5)}, c);
    }
}

void drawTrophy(Pen& p) {
    const Color gold = hex(0xf0c030), dark = shade(gold, 0.72f);
    p.round(0, -0.4f, 0.56f, 0.12f, 0.04f, dark);
    p.rect(0, -0.28f, 0.14f, 0.2f, dark);
    // Handles, then the cup over them.
    p.circle(-0.3f, 0.2f, 0.14f, dark);
    p.circle(0.3f, 0.2f, 0.14f, dark);
    p.poly({{-0.34f, 0.42f}, {0.34f, 0.42f}, {0.22f, -0.1f}, {-0.22f, -0.1f}}, gold);
    p.ellipse(0, -0.12f, 0.22f, 0.08f, gold);
    p.rect(0, 0.42f, 0.68f, 0.06f, shade(gold, 1.15f));
    p.ellipse(-0.12f, 0.22f, 0.05f, 0.12f, kWhite.withAlpha(0.5f));
}

void drawHeart(Pen& p) {
    const Color red = hex(0xe04050);
    p.circle(-0.2f, 0.12f, 0.26f, red);
    p.circle(0.2f, 0.12f, 0.26f, red);
    p.poly({{-0.44f, 0.04f}, {0.44f, 0.04f}, {0.0f, -0.44f}}, red);
    p.ellipse(-0.22f, 0.22f, 0.08f, 0.06f, kWhite.withAlpha(0.55f));
}

void drawCamera(Pen& p) {
    const Color body = hex(0x9050c8), lens = hex(0xf4e8ff);
    p.round(0, -0.02f, 0.88f, 0.68f, 0.2f, body);
    p.round(0.18f, 0.36f, 0.26f, 0.12f, 0.04f, body);
    p.circle(0, -0.04f, 0.22f, lens);
    p.circle(0, -0.04f, 0.13f, shade(body, 0.7f));
    p.circle(0.3f, 0.18f, 0.05f, lens);
}

void drawNotice(Pen& p) {
    p.circle(0, 0, 0.48f, hex(0xffffff));
    p.circle(0, 0, 0.4f, hex(0xd03030));
    p.round(0, 0.08f, 0.12f, 0.36f, 0.06f, kWhite);
    p.circle(0, -0.22f, 0.07f, kWhite);
}

} // namespace

bool iconRecipe(std::string_view id, std::vector<ArtShape>& out) {
    Pen p(1.0f);
    if (id == "star")
        drawStar(p, hex(0xf6c935), hex(0x9a6a10));
    else if (id == "star:dim")
        drawStar(p, hex(0x5a5266), hex(0x2e2836));
    else if (id == "trophy")
        drawTrophy(p);
    else if (id == "heart")
        drawHeart(p);
    else if (id == "camera")
        drawCamera(p);
    else if (id == "notice")
        drawNotice(p);
    else
        return false;
    // The caller's vector is written here and nowhere earlier, so an unknown id leaves it as it
    // was.
    out = p.take();
    return true;
}

std::vector<std::string> iconIds() {
    return {"star", "star:dim", "trophy", "heart", "camera", "notice"};
}

} // namespace scenes::art
