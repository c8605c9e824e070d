/*
 * Turns an art id such as "enemy:3" or "member2:tier7" into a list of flat shapes. artRecipe makes
 * a square pen and passes it to build, which matches the id, runs one drawing routine and takes
 * the shapes from the pen; taller pictures get a pen of their own. Shapes cover those drawn before
 * them, so the order of calls inside a routine is what puts an arm over a weapon or a body over a
 * leg. Colours and weapon sizes come from outfitColors and weaponLook, which depend on nothing but
 * their arguments. An id that matches nothing gives an empty list.
 */
#include "scenes/art/art.h"

#include "scenes/art/pen.h"
#include "scenes/art/icon_art.h"
#include "scenes/art/scenery_art.h"
#include "scenes/art/interface_icons.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace scenes::art {

using engine::Color;
using engine::Vec2;

namespace {

using namespace pen;

// ---- weapons ----------------------------------------------------------------------------------------
int familyIndex(std::string_view family) {
    // The index found here is the family number that drawWeapon, gripOf and kGirth go by, so the
    // order of kWeaponFamilies must match their cases. An unknown name gives -1, which makes build
    // refuse the id.
    for (int i = 0; i < 5; ++i)
        if (family == kWeaponFamilies[i]) return i;
    return -1;
}

// A weapon held at `hand`, pointing along the unit vector `d`; `girth` broadens it across (the shop's
// upright pictures are narrow boxes).
void drawWeapon(Pen& p, int family, const WeaponLook& w, Vec2 hand, Vec2 d, float size = 1.0f, float girth = 1.0f) {
    // The direction turned a quarter turn to the left. For a weapon pointing right, (1, 0), this
    // is (0, 1), so positive sides lie above it.
    Vec2 n{-d.y, d.x};
    float L = w.length * size;
    // Only the sideways part of a point is widened, so a broader head does not make the weapon
    // longer. With girth 1 and head 1.2 a side of 0.05 becomes 0.06. Bar thicknesses and circle
    // radii are passed apart from this and are not widened by it.
    const float across = girth * w.head;
    auto at = [&](float along, float side) { return hand + d * along + n * (side * across); };
    Color metalDark = shade(w.metal, 0.7f);
    // The glow goes down first so that the weapon lies on top of it. At tier 18 and size 1 its
    // radius is 0.09 + 0.564 * 0.25, about 0.23.
    if (w.glows) p.ellipse(at(L * 0.6f, 0).x, at(L * 0.6f, 0).y, 0.09f * size + L * 0.25f, 0.09f * size + L * 0.25f, w.gem.withAlpha(0.22f));
    switch (family) {
    case 0: { // Sword
        p.bar(at(-0.09f * size, 0), at(0.05f * size, 0), 0.04f * size, w.grip);
        // The blade keeps its width until 0.05 short of the tip and then closes to a point, so L
        // is the very end of a sword.
        p.poly({at(0.06f * size, 0.032f * size), at(L - 0.05f * size, 0.032f * size), at(L, 0), at(L - 0.05f * size, -0.032f * size),
                at(0.06f * size, -0.032f * size)},
               w.metal);
        p.bar(at(0.08f * size, 0), at(L - 0.06f * size, 0), 0.012f * size, mix(w.metal, kWhite, 0.5f));
        // The guard is drawn after the blade to cover its root. Its length runs across the weapon,
        // so it grows with the head and girth.
        p.bar(at(0.05f * size, -0.085f * size), at(0.05f * size, 0.085f * size), 0.035f * size, metalDark);
        p.circle(at(-0.1f * size, 0).x, at(-0.1f * size, 0).y, 0.028f * size, w.gem);
        break;
    }
    case 1: { // Spear
        // The shaft runs 0.3 behind the hand and the point 0.2 beyond L. gripOf counts that extra
        // 0.2 when it works out the spear's reach, so change both together.
        p.bar(at(-0.3f * size, 0), at(L, 0), 0.032f * size, w.grip);
        p.poly({at(L - 0.02f * size, 0.05f * size), at(L + 0.1f * size, 0.035f * size), at(L + 0.2f * size, 0),
                at(L + 0.1f * size, -0.035f * size), at(L - 0.02f * size, -0.05f * size)},
               w.metal);
        p.bar(at(L - 0.04f * size, -0.03f * size), at(L - 0.04f * size, 0.03f * size), 0.03f * size, w.gem);
        break;
    }
    case 2: { // Hammer
        // The middle of the head, short of the full length. drawMember uses the same 0.8 for the
        // blur of the hammer and the mace.
        float t = L * 0.8f;
        p.bar(at(-0.1f * size, 0), at(t, 0), 0.04f * size, w.grip);
        p.poly({at(t - 0.07f * size, 0.12f * size), at(t + 0.07f * size, 0.12f * size), at(t + 0.07f * size, -0.12f * size),
                at(t - 0.07f * size, -0.12f * size)},
               w.metal);
        // A darker strip over one face of the head, on the positive side, gives it depth.
        p.poly({at(t - 0.07f * size, 0.12f * size), at(t + 0.07f * size, 0.12f * size), at(t + 0.07f * size, 0.09f * size),
                at(t - 0.07f * size, 0.09f * size)},
               metalDark);
        p.circle(at(t, 0).x, at(t, 0).y, 0.03f * size, w.gem);
        break;
    }
    case 3: { // Mace
        float t = L * 0.8f;
        p.bar(at(-0.1f * size, 0), at(t, 0), 0.036f * size, w.grip);
        for (int k = 0; k < 4; ++k) {
            // Four spikes a quarter turn apart, starting at an eighth of a turn: 45, 135, 225 and
            // 315 degrees from the shaft. They are built from d and n, so they turn with the
            // weapon.
            float ang = static_cast<float>(k) * 1.5708f + 0.785f;
            Vec2 dir = d * std::cos(ang) + n * std::sin(ang);
            Vec2 c = at(t, 0);
            Vec2 side{-dir.y, dir.x};
            p.poly({c + side * 0.035f * size, c + dir * 0.14f * size, c - side * 0.035f * size}, metalDark);
        }
        Vec2 c = at(t, 0);
        // The ball covers the roots of the spikes. It grows with the head while the spikes do not:
        // at tier 18 its radius is 0.085 * 1.56, about 0.133, just inside the spikes' 0.14. A
        // larger head would swallow them.
        p.circle(c.x, c.y, 0.085f * size * w.head, w.metal);
        p.circle(c.x, c.y, 0.03f * size, w.gem);
        break;
    }
    // Family 4, and also any number without a case of its own. gripOf falls back to the sword
    // instead, so a new family needs a case in both.
    default: { // Axe
        p.bar(at(-0.1f * size, 0), at(L * 0.95f, 0), 0.036f * size, w.grip);
        // The blade hangs on the positive side alone, between 0.62 and 0.92 of the length.
        float hi = L * 0.92f, lo = L * 0.62f;
        p.poly({at(hi, 0), at(hi + 0.06f * size, 0.16f * size), at(lo - 0.08f * size, 0.17f * size), at(lo, 0)}, w.metal);
        // The pale cutting edge shares two corners with the blade, so there is no gap between
        // them. Move those corners in both shapes.
        p.poly({at(hi + 0.06f * size, 0.16f * size), at(hi + 0.04f * size, 0.185f * size), at(lo - 0.1f * size, 0.19f * size),
                at(lo - 0.08f * size, 0.17f * size)},
               mix(w.metal, kWhite, 0.5f));
        p.circle(at((hi + lo) / 2, 0.02f * size).x, at((hi + lo) / 2, 0.02f * size).y, 0.025f * size, w.gem);
        break;
    }
    }
}

// ---- figures ------------------------------------------------------------------------------------------
// How a member holds its weapon in each moment of its strike: where the hand is and which way the
// weapon points. 0 at rest, 1 drawing back, 2 the blow itself, 3 following through.
struct Grip {
    Vec2 hand;
    // Must have length 1: drawWeapon multiplies it by distances along the weapon, so a longer
    // vector would stretch the picture.
    Vec2 dir;
};
// The weapon's length matters to the spear alone, whose hand gives way to keep the tip in place.
// The other families use fixed poses, and drawMember pulls those back afterwards where a long
// weapon needs it.
Grip gripOf(int family, int phase, float length) {
    // Scales a direction to length 1, so the poses below can be written as rough slopes. The two
    // parts must not both be zero, or this divides by zero.
    auto unit = [](float x, float y) {
        float l = std::sqrt(x * x + y * y);
        return Vec2{x / l, y / l};
    };
    // At rest the five families share one pose, pointing up and forward at 60 degrees.
    if (phase <= 0) return {{0.25f, -0.03f}, {0.5f, 0.866f}};
    switch (family) {
    case 1: { // the spear thrusts straight ahead, its tip kept in the picture
        Vec2 d = phase == 1 ? unit(1.0f, 0.12f) : phase == 2 ? unit(1.0f, 0.02f) : unit(1.0f, -0.08f);
        float reach = length + 0.2f;
        // In the blow and after it the hand sits as far back as the spear is long, which leaves
        // the tip at x 0.74. At tier 0 the reach is 0.62 and the hand goes to about 0.12; at tier
        // 18 the reach is 0.764 and it goes to about -0.02. The cap of 0.3 would matter only for a
        // reach under about 0.44.
        float x = phase == 1 ? 0.02f : std::min(0.3f, 0.74f - reach * d.x);
        return {{x, phase == 1 ? 0.02f : -0.02f}, d};
    }
    case 2: // the hammer comes down from over the head
        if (phase == 1) return {{0.1f, 0.2f}, unit(-0.25f, 1.0f)};
        if (phase == 2) return {{0.28f, 0.02f}, unit(1.0f, -0.35f)};
        return {{0.24f, -0.06f}, unit(0.55f, -0.85f)};
    case 3: // the mace swings round and across
        if (phase == 1) return {{0.06f, 0.14f}, unit(-0.7f, 0.7f)};
        if (phase == 2) return {{0.3f, 0.04f}, unit(1.0f, 0.1f)};
        return {{0.24f, -0.04f}, unit(0.6f, -0.8f)};
    case 4: // the axe chops from high behind
        if (phase == 1) return {{0.08f, 0.2f}, unit(-0.55f, 0.85f)};
        if (phase == 2) return {{0.28f, 0.04f}, unit(1.0f, -0.2f)};
        return {{0.22f, -0.06f}, unit(0.45f, -0.9f)};
    default: // the sword slashes from over the shoulder down and forward
        if (phase == 1) return {{0.1f, 0.18f}, unit(-0.35f, 0.95f)};
        if (phase == 2) return {{0.3f, 0.04f}, unit(1.0f, -0.05f)};
        return {{0.24f, -0.05f}, unit(0.6f, -0.8f)};
    }
}

// The blur of a blow: a pale crescent along the path the weapon's head swept, thick in the middle.
void drawSweep(Pen& p, Vec2 pivot, float from, float to, float inner, float outer, Color c) {
    // The arc is cut into eight four-sided pieces. The angles are in radians and may run downward,
    // as they do for a member's blow, from 1.9 to -0.15.
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        float a0 = from + (to - from) * static_cast<float>(i) / steps;
        float a1 = from + (to - from) * static_cast<float>(i + 1) / steps;
        // Half a sine wave taken at the middle of each piece: about 0.2 for the first and last,
        // 0.98 for the two in the centre. It drives both the thickness and the strength of the
        // colour.
        float k = std::sin(3.14159f * (static_cast<float>(i) + 0.5f) / steps);
        // The outer edge stays a true arc while the inner edge moves in towards `inner` where k is
        // large, which makes the crescent.
        float r0 = outer - (outer - inner) * k;
        auto at = [&](float a, float r) { return Vec2{pivot.x + r * std::cos(a), pivot.y + r * std::sin(a)}; };
        // The colour's own alpha is scaled, not replaced. With the members' 0.55 the ends come out
        // near 0.26 and the middle near 0.54.
        p.poly({at(a0, outer), at(a1, outer), at(a1, r0), at(a0, r0)}, c.withAlpha(c.a * (0.35f + 0.65f * k)));
    }
}

// Draws one party member from back to front: far limbs, near leg, body, head, then blur, weapon
// and front arm. `frame` is the costume, 0 to 4. outfitColors clamps it but the tests in here
// compare it as given, so pass it in range. `tier` changes the weapon alone and `phase` the strike
// alone.
void drawMember(Pen& p, int member, int frame, int tier, int phase) {
    Outfit o = outfitColors(member, frame);
    Color legsBack = shade(o.legs, 0.8f), sleevesBack = shade(o.sleeves, 0.8f);
    p.shadow(0, 0.5f);
    // Back arm and leg first, so the body covers them.
    p.round(-0.17f, 0.02f, 0.1f, 0.34f, 0.05f, sleevesBack);
    p.circle(-0.17f, -0.15f, 0.05f, shade(o.skin, 0.85f));
    p.rect(-0.07f, -0.44f, 0.11f, 0.5f, legsBack);
    p.round(-0.05f, -0.66f, 0.16f, 0.08f, 0.03f, shade(o.boots, 0.85f));
    p.rect(0.07f, -0.44f, 0.11f, 0.5f, o.legs);
    p.round(0.09f, -0.66f, 0.16f, 0.08f, 0.03f, o.boots);
    // Body.
    p.round(0, 0.0f, 0.36f, 0.44f, 0.09f, o.tunic);
    // From costume 1 on the tunic has the costume's own colour, and this stripe of trim carries
    // the member's colour.
    if (frame >= 1) p.rect(0.03f, 0.0f, 0.1f, 0.42f, o.trim);
    if (frame == 2) // chain links
        for (int k = 0; k < 3; ++k) p.rect(-0.1f, 0.12f - 0.1f * static_cast<float>(k), 0.08f, 0.02f, shade(o.tunic, 0.8f));
    if (frame == 3) p.round(0.0f, 0.17f, 0.4f, 0.1f, 0.05f, hex(0xe0b33a)); // pauldrons
    if (frame == 4) p.round(0.0f, -0.2f, 0.4f, 0.08f, 0.04f, hex(0xffffff)); // fur hem
    // In costume 0 the trim is already brown and serves as the belt. In the others it is the
    // member's colour, so the belt takes a fixed brown to stand out from the stripe.
    p.rect(0, -0.14f, 0.36f, 0.05f, frame == 0 ? o.trim : hex(0x5b3a1e));
    p.rect(0.05f, -0.14f, 0.05f, 0.05f, hex(0xe0b33a));
    // Head.
    p.rect(0.01f, 0.23f, 0.09f, 0.06f, shade(o.skin, 0.85f));
    p.circle(0.02f, 0.38f, 0.15f, o.skin);
    // outfitColors sets the helmet for costumes 2 and 3. Both share the dome, the brim and the
    // guard at the back of the head; the plume belongs to costume 3.
    if (o.helmet) {
        Color metal = frame == 3 ? hex(0xd8dde3) : hex(0x9aa3ad);
        p.ellipse(0.0f, 0.44f, 0.17f, 0.12f, metal);
        p.rect(0.0f, 0.37f, 0.34f, 0.05f, shade(metal, 0.8f));
        p.rect(-0.11f, 0.33f, 0.1f, 0.12f, metal);
        if (frame == 3) p.poly({{-0.02f, 0.54f}, {0.04f, 0.56f}, {-0.12f, 0.68f}, {-0.2f, 0.62f}}, o.trim);
    } else if (frame == 4) {
        // The hood has the same dome as the helmet, in the fur's colour, and replaces the hair.
        p.ellipse(0.0f, 0.44f, 0.17f, 0.12f, o.tunic);
        p.rect(-0.12f, 0.36f, 0.1f, 0.16f, o.tunic);
        p.round(0.0f, 0.52f, 0.3f, 0.06f, 0.03f, o.trim);
    } else {
        p.ellipse(-0.01f, 0.45f, 0.16f, 0.1f, o.hair);
        p.rect(-0.1f, 0.38f, 0.09f, 0.14f, o.hair);
        // The cap lies over the hair just drawn, so hair still shows below it.
        if (frame == 1) p.ellipse(0.0f, 0.47f, 0.17f, 0.08f, shade(o.tunic, 0.9f)); // leather cap
    }
    // A single eye, right of the head's centre, turns the member to the right. The weapon poses
    // are laid out for that side.
    p.ellipse(0.1f, 0.38f, 0.022f, 0.032f, kInk);
    p.rect(0.1f, 0.31f, 0.05f, 0.012f, shade(o.skin, 0.7f));
    // Weapon in the front hand, then the arm over its grip. In the blow itself the weapon's path
    // shows as a pale sweep behind it, the spear's as a streak.
    const WeaponLook look = weaponLook(tier);
    // Members 1 to 5 carry families 0 to 4, so the member's number fixes the weapon and both calls
    // must use the same shift by one.
    Grip g = gripOf(member - 1, phase, look.length);
    if (phase > 0) {
        // The longest weapons are drawn back a little so their tips and glow stay near the picture.
        const float reach = look.length + 0.22f, side = 0.2f;
        // The direction across the weapon. Its parts, times 0.2, add the room that the width of
        // the head and the glow takes to the right and above.
        const Vec2 n{-g.dir.y, g.dir.x};
        // How far the weapon would pass x 0.72, and on the next line y 0.98. For the sword's blow
        // at tier 18: 0.3 + 0.783 + 0.01 - 0.72 is about 0.37, so the hand moves from 0.3 back to
        // about -0.07. A negative result means it fits and the hand stays.
        float overX = g.hand.x + g.dir.x * reach + std::fabs(n.x) * side - 0.72f;
        float overY = g.hand.y + g.dir.y * reach + std::fabs(n.y) * side - 0.98f;
        if (overX > 0) g.hand.x -= overX;
        if (overY > 0) g.hand.y -= overY;
    }
    if (phase == 2) {
        // The blur comes before the weapon so that it lies behind it, and after the hand has been
        // moved so that the spear's streak starts at the right place.
        const Color blur = hex(0xffffff, 0.55f);
        if (member == 2) {
            p.poly({{g.hand.x - 0.12f, g.hand.y + 0.05f}, {0.72f, g.hand.y + 0.03f}, {0.72f, g.hand.y - 0.01f},
                    {g.hand.x - 0.12f, g.hand.y - 0.03f}},
                   blur.withAlpha(0.3f));
        } else {
            // Hammer and mace carry their heads at 0.8 of the length, so their arc is measured
            // from there; sword and axe use 0.95. The outer edge is held to 0.6: for a sword at
            // tier 18 the reach is 0.536 and the arc runs from 0.295 to 0.6 instead of 0.696.
            float reach = look.length * (member == 3 || member == 4 ? 0.8f : 0.95f);
            drawSweep(p, {0.12f, 0.08f}, 1.9f, -0.15f, reach * 0.55f, std::min(0.6f, reach + 0.16f), blur);
        }
    }
    drawWeapon(p, member - 1, look, g.hand, g.dir);
    // The arm runs from a fixed shoulder to wherever the hand ended up, so it has to come after
    // the shift above. Drawing it over the weapon closes the hand round the grip.
    p.bar({0.09f, 0.15f}, {g.hand.x - 0.02f, g.hand.y + 0.02f}, 0.1f, o.sleeves);
    p.circle(g.hand.x, g.hand.y, 0.05f, o.skin);
}

// Two overlapping ellipses make the body, with a darker one at the foot. The pupils sit 0.02 left
// of the eye whites, so the slime looks left, the opposite way from the members.
void drawSlime(Pen& p) {
    Color body = hex(0x4cc552);
    p.shadow(0, 0.8f);
    p.ellipse(0, -0.22f, 0.42f, 0.26f, body);
    p.ellipse(0.02f, -0.05f, 0.32f, 0.26f, body);
    p.ellipse(0.12f, 0.08f, 0.09f, 0.05f, kWhite.withAlpha(0.5f));
    p.ellipse(0.0f, -0.36f, 0.36f, 0.08f, shade(body, 0.8f));
    for (float x : {-0.18f, 0.0f}) {
        p.circle(x, -0.06f, 0.065f, kWhite);
        p.circle(x - 0.02f, -0.06f, 0.032f, kInk);
    }
    p.ellipse(-0.1f, -0.21f, 0.08f, 0.03f, hex(0x1d4d20));
}

// The bones go down from the legs up, with the rib cage over the spine and the back arm. The sword
// hand is on the left, where the creature faces.
void drawSkeleton(Pen& p) {
    Color bone = hex(0xe8e4d8), dark = hex(0x3a3a3a);
    p.shadow(0, 0.5f);
    p.bar({-0.09f, -0.47f}, {-0.05f, -0.14f}, 0.05f, bone);
    p.bar({0.08f, -0.47f}, {0.05f, -0.14f}, 0.05f, bone);
    p.round(0, -0.13f, 0.22f, 0.06f, 0.03f, bone);
    p.bar({0.0f, -0.12f}, {0.0f, 0.2f}, 0.04f, bone);
    p.bar({0.1f, 0.15f}, {0.14f, -0.1f}, 0.04f, shade(bone, 0.8f));
    p.round(0, 0.06f, 0.28f, 0.24f, 0.06f, bone);
    // Dark bars at heights 0.12, 0.06 and 0 cut the pale chest into ribs.
    for (int k = 0; k < 3; ++k) p.rect(0, 0.12f - 0.06f * static_cast<float>(k), 0.22f, 0.02f, dark);
    p.circle(-0.02f, 0.33f, 0.14f, bone);
    p.rect(-0.03f, 0.2f, 0.14f, 0.06f, bone);
    p.circle(-0.08f, 0.34f, 0.035f, dark);
    p.circle(0.02f, 0.34f, 0.035f, dark);
    p.circle(-0.08f, 0.34f, 0.013f, hex(0xff4030));
    for (int k = 0; k < 3; ++k) p.rect(-0.07f + 0.035f * static_cast<float>(k), 0.2f, 0.012f, 0.05f, dark);
    // A weapon look made by hand, outside the tiers: 0.45 long and without glow. The direction
    // below mirrors the members' pose at rest.
    WeaponLook rusty{hex(0x9a6a4a), hex(0x4a3020), hex(0x6a4a30), 0.45f, false};
    drawWeapon(p, 0, rusty, {-0.25f, 0.0f}, {-0.5f, 0.866f});
    // The arm is drawn after the sword so that it ends over the grip.
    p.bar({-0.1f, 0.14f}, {-0.24f, 0.0f}, 0.045f, bone);
}

void drawBrute(Pen& p) {
    Color skin = hex(0x6b8e3a), cloth = hex(0x6b4a2b);
    p.shadow(0, 0.7f);
    p.rect(-0.12f, -0.4f, 0.14f, 0.2f, shade(skin, 0.85f));
    p.rect(0.12f, -0.4f, 0.14f, 0.2f, skin);
    p.round(0.02f, -0.04f, 0.52f, 0.5f, 0.16f, skin);
    p.round(0.02f, -0.24f, 0.52f, 0.14f, 0.04f, cloth);
    // The belly is a lighter patch of the skin colour, so a change of skin carries through to it
    // and to the darker back leg.
    p.ellipse(0.0f, 0.0f, 0.16f, 0.12f, shade(skin, 1.15f));
    p.circle(-0.1f, 0.27f, 0.17f, skin);
    p.rect(-0.1f, 0.35f, 0.26f, 0.04f, shade(skin, 0.7f));
    p.circle(-0.17f, 0.29f, 0.025f, hex(0xff3020));
    p.poly({{-0.22f, 0.16f}, {-0.19f, 0.24f}, {-0.16f, 0.16f}}, kWhite);
    p.poly({{-0.1f, 0.16f}, {-0.07f, 0.24f}, {-0.04f, 0.16f}}, kWhite);
    // The club goes down before the arm and the fist, which then close over its handle at (-0.3,
    // -0.06).
    p.bar({-0.3f, -0.06f}, {-0.42f, 0.36f}, 0.06f, hex(0x7a5230));
    p.circle(-0.42f, 0.36f, 0.1f, hex(0x6a4424));
    p.bar({-0.14f, 0.12f}, {-0.3f, -0.06f}, 0.12f, skin);
    p.circle(-0.3f, -0.06f, 0.06f, shade(skin, 0.9f));
}

void drawBat(Pen& p) {
    Color body = hex(0x4a2a5a), wing = hex(0x3a1f48);
    p.shadow(0, 0.4f);
    // The wings come first and the body hides their inner ends. The left and right halves are
    // mirror images, so a changed point needs its sign-flipped partner changed too.
    p.poly({{-0.05f, 0.1f}, {-0.48f, 0.34f}, {-0.4f, 0.05f}, {-0.3f, -0.08f}}, wing);
    p.poly({{0.05f, 0.1f}, {0.48f, 0.34f}, {0.4f, 0.05f}, {0.3f, -0.08f}}, wing);
    p.ellipse(0, 0.02f, 0.16f, 0.2f, body);
    p.poly({{-0.12f, 0.16f}, {-0.1f, 0.32f}, {-0.03f, 0.2f}}, body);
    p.poly({{0.12f, 0.16f}, {0.1f, 0.32f}, {0.03f, 0.2f}}, body);
    p.circle(-0.06f, 0.08f, 0.035f, hex(0xff3040));
    p.circle(0.06f, 0.08f, 0.035f, hex(0xff3040));
    p.poly({{-0.05f, -0.03f}, {-0.03f, -0.09f}, {-0.01f, -0.03f}}, kWhite);
    p.poly({{0.01f, -0.03f}, {0.03f, -0.09f}, {0.05f, -0.03f}}, kWhite);
}

void drawWolf(Pen& p) {
    Color fur = hex(0x7a7f88), dark = hex(0x55596a);
    p.shadow(0, 0.8f);
    p.poly({{0.3f, -0.02f}, {0.46f, 0.2f}, {0.4f, 0.24f}, {0.26f, 0.05f}}, dark);
    // The far pair of legs, darker and 0.04 to the right, is drawn before the body. The loop after
    // the body puts the near pair at the same two places in the fur's own colour.
    for (float x : {-0.18f, 0.22f}) p.rect(x + 0.04f, -0.34f, 0.07f, 0.26f, dark);
    p.ellipse(0.05f, -0.06f, 0.33f, 0.16f, fur);
    for (float x : {-0.18f, 0.22f}) p.rect(x, -0.34f, 0.07f, 0.26f, fur);
    p.ellipse(0.05f, -0.14f, 0.24f, 0.07f, shade(fur, 1.2f));
    p.circle(-0.26f, 0.1f, 0.13f, fur);
    p.poly({{-0.3f, 0.12f}, {-0.48f, 0.04f}, {-0.46f, -0.01f}, {-0.28f, 0.0f}}, fur);
    p.circle(-0.47f, 0.03f, 0.025f, kInk);
    // The far ear is dark and the near one has the fur's colour, the same way the legs are told
    // apart.
    p.poly({{-0.26f, 0.2f}, {-0.22f, 0.34f}, {-0.16f, 0.18f}}, dark);
    p.poly({{-0.34f, 0.18f}, {-0.32f, 0.32f}, {-0.26f, 0.2f}}, fur);
    p.circle(-0.3f, 0.14f, 0.022f, hex(0xffd040));
}

// Draws the knight at any scale: each coordinate passes through `s`, while the sword gets `size`
// itself because drawWeapon scales the look's length. Scaling the 0.45 here as well would apply
// the size twice. `trim` colours the plume, the sword's gem and the shield's field.
void drawKnight(Pen& p, Color armour, Color trim, float size) {
    p.shadow(0, 0.5f * size);
    auto s = [&](float v) { return v * size; };
    p.rect(s(0.07f), s(-0.36f), s(0.11f), s(0.26f), shade(armour, 0.8f));
    p.rect(s(-0.07f), s(-0.36f), s(0.11f), s(0.26f), armour);
    p.round(s(0.1f), s(0.0f), s(0.09f), s(0.3f), s(0.04f), shade(armour, 0.8f));
    p.round(0, s(0.0f), s(0.34f), s(0.4f), s(0.08f), armour);
    p.rect(s(-0.03f), s(0.0f), s(0.09f), s(0.38f), trim);
    p.circle(s(-0.02f), s(0.3f), s(0.15f), armour);
    p.rect(s(-0.08f), s(0.3f), s(0.12f), s(0.025f), hex(0xff3020));
    p.poly({{s(0.02f), s(0.44f)}, {s(0.08f), s(0.42f)}, {s(0.24f), s(0.56f)}, {s(0.16f), s(0.6f)}}, trim);
    WeaponLook dark{hex(0x5a5f6a), hex(0x2a2020), trim, 0.45f, false};
    drawWeapon(p, 0, dark, {s(-0.2f), s(-0.02f)}, {-0.4f, 0.916f}, size);
    // The shield is centred on the sword hand and drawn after it, so it hides the grip. A lighter
    // rim, the trim field and a gold boss are stacked from large to small.
    p.round(s(-0.2f), s(-0.02f), s(0.22f), s(0.34f), s(0.08f), shade(armour, 1.3f));
    p.round(s(-0.2f), s(-0.02f), s(0.16f), s(0.27f), s(0.06f), trim);
    p.circle(s(-0.2f), s(-0.02f), s(0.04f), hex(0xe0b33a));
}

void drawOgreKing(Pen& p) {
    Color skin = hex(0xc49a6c);
    p.shadow(0, 0.8f);
    p.rect(-0.14f, -0.38f, 0.16f, 0.22f, shade(skin, 0.85f));
    p.rect(0.16f, -0.38f, 0.16f, 0.22f, skin);
    // The body reaches up behind the head, and the lighter belly and the cloth are laid over it in
    // turn.
    p.round(0.02f, -0.06f, 0.6f, 0.52f, 0.2f, skin);
    p.ellipse(0.0f, -0.1f, 0.2f, 0.17f, shade(skin, 1.15f));
    p.round(0.02f, -0.26f, 0.6f, 0.1f, 0.03f, hex(0x7a2a2a));
    p.circle(-0.06f, 0.28f, 0.17f, skin);
    // The crown is one outline with three points, set on the top of the head after the head is
    // drawn. The jewel then goes over its middle.
    p.poly({{-0.2f, 0.4f}, {-0.2f, 0.5f}, {-0.14f, 0.45f}, {-0.06f, 0.53f}, {0.02f, 0.45f}, {0.08f, 0.5f}, {0.08f, 0.4f}},
           hex(0xe8c040));
    p.circle(-0.06f, 0.47f, 0.02f, hex(0xd02030));
    p.circle(-0.14f, 0.3f, 0.028f, kInk);
    p.rect(-0.12f, 0.19f, 0.14f, 0.03f, shade(skin, 0.6f));
    // As with the brute, club first and arm last, so the arm ends on top of the handle.
    p.bar({-0.3f, -0.1f}, {-0.46f, 0.38f}, 0.08f, hex(0x6a4424));
    p.circle(-0.46f, 0.38f, 0.11f, hex(0x5a3a1e));
    p.bar({-0.12f, 0.12f}, {-0.3f, -0.1f}, 0.13f, skin);
}

void drawBogTroll(Pen& p) {
    Color skin = hex(0x4f6b3a), moss = hex(0x7a9a3a);
    p.shadow(0, 0.8f);
    p.rect(-0.1f, -0.38f, 0.14f, 0.2f, shade(skin, 0.8f));
    p.rect(0.16f, -0.38f, 0.14f, 0.2f, skin);
    p.round(0.05f, -0.02f, 0.56f, 0.56f, 0.22f, skin);
    // The moss patches lie on the body and are drawn before the head, which stands in front of the
    // hump.
    p.ellipse(0.1f, 0.2f, 0.16f, 0.08f, moss);
    p.ellipse(0.2f, -0.12f, 0.09f, 0.06f, moss);
    p.circle(-0.16f, 0.16f, 0.16f, skin);
    p.circle(-0.22f, 0.2f, 0.035f, hex(0xf0e040));
    p.circle(-0.12f, 0.2f, 0.035f, hex(0xf0e040));
    p.rect(-0.18f, 0.07f, 0.16f, 0.03f, kInk);
    p.bar({-0.12f, 0.0f}, {-0.38f, -0.34f}, 0.12f, skin);
    p.circle(-0.38f, -0.36f, 0.08f, shade(skin, 0.85f));
    // A drop of half-clear water below the body, given as a colour with its own alpha.
    p.ellipse(-0.05f, -0.42f, 0.02f, 0.05f, hex(0x4a6a5a, 0.8f));
}

void drawWraith(Pen& p) {
    Color robe = hex(0x2b2440);
    // A faint glow takes the place of the shadow the walking figures have, so the wraith seems to
    // float.
    p.ellipse(0, -0.44f, 0.3f, 0.05f, hex(0x60e0c0, 0.25f));
    p.poly({{-0.16f, 0.2f}, {0.16f, 0.2f}, {0.3f, -0.36f}, {-0.3f, -0.36f}}, robe);
    // Four points form the torn hem, starting at x -0.26 and 0.16 apart. Their tops are at -0.35,
    // slightly inside the robe's lower edge at -0.36, so no gap shows between them.
    for (int k = 0; k < 4; ++k) {
        float x = -0.26f + 0.16f * static_cast<float>(k);
        p.poly({{x, -0.35f}, {x + 0.12f, -0.35f}, {x + 0.06f, -0.48f}}, robe);
    }
    p.circle(0, 0.28f, 0.17f, robe);
    // A near-black disc inside the hood leaves the two bright eyes as the face.
    p.circle(-0.03f, 0.26f, 0.12f, hex(0x0c0814));
    p.circle(-0.08f, 0.27f, 0.028f, hex(0x60f0e0));
    p.circle(0.02f, 0.27f, 0.028f, hex(0x60f0e0));
    p.bar({-0.3f, -0.45f}, {-0.3f, 0.4f}, 0.03f, hex(0x4a3a2a));
    p.circle(-0.3f, 0.42f, 0.09f, hex(0x60e0a0, 0.3f));
    p.circle(-0.3f, 0.42f, 0.05f, hex(0x70ff90));
    p.bar({-0.1f, 0.1f}, {-0.29f, 0.05f}, 0.08f, shade(robe, 1.3f));
}

void drawGolem(Pen& p) {
    Color stone = hex(0x8a8680), dark = hex(0x6a6660), rune = hex(0xffa030);
    p.shadow(0, 0.8f);
    p.round(-0.12f, -0.36f, 0.18f, 0.24f, 0.04f, dark);
    p.round(0.16f, -0.36f, 0.18f, 0.24f, 0.04f, stone);
    p.round(0.24f, 0.0f, 0.16f, 0.42f, 0.05f, dark);
    p.round(0.02f, -0.02f, 0.5f, 0.46f, 0.06f, stone);
    // Two thin bars crossing at the same point make the rune on the chest, in the colour the eyes
    // use.
    p.rect(0.02f, 0.0f, 0.3f, 0.03f, rune);
    p.rect(0.02f, 0.0f, 0.03f, 0.3f, rune);
    p.round(-0.04f, 0.32f, 0.26f, 0.2f, 0.05f, stone);
    p.rect(-0.1f, 0.33f, 0.06f, 0.035f, rune);
    p.rect(0.01f, 0.33f, 0.06f, 0.035f, rune);
    // The near arm and fist come last, in front of the body; the far arm was drawn before it and
    // is covered in part.
    p.round(-0.28f, -0.04f, 0.18f, 0.44f, 0.05f, stone);
    p.round(-0.3f, -0.3f, 0.22f, 0.16f, 0.05f, dark);
}

void drawDragon(Pen& p) {
    Color scale = hex(0xb22a22), belly = hex(0xe8b04a), wing = hex(0x7a1a16);
    p.shadow(0.05f, 0.9f);
    // The far wing goes behind the body here. The near wing is the last shape of the dragon, in a
    // lighter shade, so that the two can be told apart.
    p.poly({{0.05f, 0.05f}, {0.2f, 0.46f}, {0.42f, 0.38f}, {0.36f, 0.05f}}, wing);
    p.poly({{0.22f, -0.2f}, {0.48f, -0.1f}, {0.5f, -0.02f}, {0.28f, -0.08f}}, scale);
    p.rect(-0.04f, -0.38f, 0.12f, 0.2f, shade(scale, 0.8f));
    p.rect(0.2f, -0.38f, 0.12f, 0.2f, scale);
    p.ellipse(0.1f, -0.12f, 0.28f, 0.2f, scale);
    p.ellipse(0.02f, -0.16f, 0.16f, 0.12f, belly);
    p.bar({-0.1f, -0.02f}, {-0.24f, 0.24f}, 0.13f, scale);
    // Neck, head wedge and skull overlap in one colour and read as a single shape. The horns, the
    // eye and the small flame at the mouth follow on top.
    p.poly({{-0.16f, 0.34f}, {-0.2f, 0.18f}, {-0.46f, 0.2f}, {-0.48f, 0.28f}}, scale);
    p.circle(-0.24f, 0.28f, 0.1f, scale);
    p.poly({{-0.2f, 0.35f}, {-0.1f, 0.48f}, {-0.16f, 0.34f}}, belly);
    p.poly({{-0.28f, 0.36f}, {-0.22f, 0.5f}, {-0.24f, 0.34f}}, belly);
    p.circle(-0.28f, 0.3f, 0.025f, hex(0xffe040));
    p.poly({{-0.46f, 0.2f}, {-0.52f, 0.2f}, {-0.5f, 0.14f}}, hex(0xff8030, 0.8f));
    p.poly({{0.0f, 0.05f}, {0.05f, 0.4f}, {0.22f, 0.32f}, {0.16f, 0.05f}}, shade(wing, 1.2f));
}

void drawDemonLord(Pen& p) {
    Color skin = hex(0x8a1a24), cape = hex(0x140a10), flame = hex(0xff8a20, 0.5f);
    // The fire at the feet is in two parts: this wide glow behind the figure, and two tongues
    // drawn at the very end in front of it. Both use the same half-clear colour.
    p.ellipse(0, -0.42f, 0.36f, 0.08f, flame);
    // The cape goes before the legs and body, so it shows at the sides of the figure only.
    p.poly({{-0.16f, 0.22f}, {0.2f, 0.22f}, {0.36f, -0.44f}, {-0.24f, -0.44f}}, cape);
    p.rect(-0.08f, -0.36f, 0.12f, 0.2f, shade(skin, 0.8f));
    p.rect(0.1f, -0.36f, 0.12f, 0.2f, skin);
    p.round(0.01f, -0.02f, 0.4f, 0.44f, 0.1f, skin);
    p.rect(0.01f, -0.18f, 0.4f, 0.05f, hex(0xe0b33a));
    p.circle(-0.02f, 0.3f, 0.14f, skin);
    p.poly({{-0.1f, 0.38f}, {-0.22f, 0.56f}, {-0.12f, 0.44f}, {-0.04f, 0.42f}}, hex(0x2a2020));
    p.poly({{0.06f, 0.38f}, {0.18f, 0.56f}, {0.08f, 0.44f}, {0.0f, 0.42f}}, hex(0x2a2020));
    p.circle(-0.08f, 0.31f, 0.03f, hex(0xffd020));
    p.circle(0.02f, 0.31f, 0.03f, hex(0xffd020));
    p.bar({-0.3f, -0.42f}, {-0.3f, 0.42f}, 0.03f, hex(0x3a3a40));
    p.poly({{-0.38f, 0.36f}, {-0.22f, 0.36f}, {-0.3f, 0.5f}}, hex(0xc0c4cc));
    p.bar({-0.1f, 0.12f}, {-0.29f, 0.02f}, 0.09f, skin);
    for (float x : {-0.3f, 0.3f}) p.ellipse(x, -0.36f, 0.06f, 0.12f, flame);
}

void drawGoblin(Pen& p) {
    Color skin = hex(0x7bbf3a), sack = hex(0xa0702a), gold = hex(0xf0c030);
    p.shadow(0, 0.6f);
    // The sack is behind the goblin and is drawn first. The coins lie at its top edge, and the
    // body and head then cover part of it.
    p.round(0.16f, -0.1f, 0.34f, 0.36f, 0.14f, sack);
    p.circle(0.1f, 0.06f, 0.05f, gold);
    p.circle(0.2f, 0.1f, 0.04f, gold);
    p.rect(-0.12f, -0.38f, 0.09f, 0.2f, shade(skin, 0.8f));
    p.rect(0.0f, -0.38f, 0.09f, 0.2f, skin);
    p.round(-0.06f, -0.14f, 0.26f, 0.3f, 0.1f, hex(0x6a4a2b));
    p.circle(-0.06f, 0.16f, 0.16f, skin);
    p.poly({{-0.2f, 0.2f}, {-0.42f, 0.32f}, {-0.18f, 0.1f}}, skin);
    p.poly({{0.08f, 0.2f}, {0.3f, 0.32f}, {0.06f, 0.1f}}, skin);
    p.circle(-0.12f, 0.18f, 0.035f, hex(0xffe040));
    p.circle(-0.01f, 0.18f, 0.035f, hex(0xffe040));
    // The pupils are smaller discs at the same centres as the yellow eyes, so move both when an
    // eye moves.
    p.circle(-0.12f, 0.18f, 0.015f, kInk);
    p.circle(-0.01f, 0.18f, 0.015f, kInk);
    p.rect(-0.06f, 0.08f, 0.12f, 0.025f, kInk);
}

void drawChest(Pen& p, bool open) {
    Color wood = hex(0x8b5a2b), band = hex(0xe0b33a);
    p.shadow(0, 0.9f);
    // The raised lid, the gold and the shine belong behind the front of the box, so they are drawn
    // before it. The closed lid sits on the box and is drawn after it.
    if (open) {
        p.poly({{-0.4f, 0.05f}, {0.4f, 0.05f}, {0.36f, 0.32f}, {-0.36f, 0.32f}}, shade(wood, 0.7f));
        p.ellipse(0, 0.08f, 0.34f, 0.1f, hex(0xf0c030));
        p.ellipse(0, 0.16f, 0.5f, 0.22f, hex(0xfff080, 0.3f));
    }
    p.round(0, -0.12f, 0.8f, 0.36f, 0.04f, wood);
    if (!open) p.round(0, 0.13f, 0.8f, 0.22f, 0.1f, shade(wood, 1.15f));
    // On the open chest the bands end with the box: centre -0.12 and height 0.36 give -0.3 to
    // 0.06, the same as the front. On the closed one they run from -0.3 to 0.3, over box and lid.
    for (float x : {-0.25f, 0.25f}) p.rect(x, open ? -0.12f : 0.0f, 0.08f, open ? 0.36f : 0.6f, band);
    p.rect(0, 0.05f, 0.8f, 0.04f, shade(band, 0.8f));
    p.round(0, 0.0f, 0.12f, 0.14f, 0.03f, band);
    p.rect(0, -0.02f, 0.03f, 0.05f, kInk);
}

void drawEssence(Pen& p) {
    Color core = hex(0x7fd8ff), violet = hex(0x9b6cff);
    p.circle(0, 0, 0.48f, violet.withAlpha(0.22f));
    p.poly({{0, 0.42f}, {0.26f, 0.06f}, {0, -0.42f}, {-0.26f, 0.06f}}, violet);
    // The lighter upper half shares three corners with the violet crystal and meets it again at
    // the centre, which gives the stone its facets.
    p.poly({{0, 0.42f}, {0.26f, 0.06f}, {0, 0.0f}, {-0.26f, 0.06f}}, core);
    p.poly({{0, 0.42f}, {0.08f, 0.1f}, {-0.08f, 0.1f}}, kWhite.withAlpha(0.8f));
}

void drawLoot(Pen& p) {
    Color pouch = hex(0xa0702a), gold = hex(0xf0c030);
    p.shadow(0, 0.8f);
    p.circle(0, -0.12f, 0.32f, pouch);
    p.poly({{-0.12f, 0.16f}, {0.12f, 0.16f}, {0.2f, 0.34f}, {-0.2f, 0.34f}}, pouch);
    p.rect(0, 0.17f, 0.26f, 0.05f, hex(0x6a4424));
    // Three coins spill out at x -0.28, -0.12 and 0.04, in front of the pouch.
    for (int k = 0; k < 3; ++k) p.ellipse(-0.28f + 0.16f * static_cast<float>(k), -0.4f, 0.09f, 0.05f, gold);
    p.ellipse(0.0f, -0.08f, 0.1f, 0.1f, gold);
    p.circle(0.0f, -0.08f, 0.05f, shade(gold, 0.8f));
}

void drawCoin(Pen& p) {
    Color gold = hex(0xf0c030);
    // The darker disc is larger and sits 0.02 lower than the face, so it shows as a rim that is
    // thicker below.
    p.circle(0, 0, 0.46f, shade(gold, 0.75f));
    p.circle(0, 0.02f, 0.42f, gold);
    p.circle(0, 0.02f, 0.3f, shade(gold, 0.9f));
    p.rect(0, 0.02f, 0.08f, 0.32f, shade(gold, 1.15f));
    p.ellipse(-0.16f, 0.2f, 0.08f, 0.05f, kWhite.withAlpha(0.6f));
}

void drawRelic(Pen& p) {
    Color gold = hex(0xe0b33a), gem = hex(0xd02030);
    p.circle(0, 0, 0.48f, hex(0xffe080, 0.25f));
    p.poly({{0, 0.44f}, {0.4f, 0.1f}, {0.26f, -0.38f}, {-0.26f, -0.38f}, {-0.4f, 0.1f}}, gold);
    // A smaller copy of the outline in a darker gold leaves the first one visible as a border. The
    // gem and its lighter half go on top.
    p.poly({{0, 0.3f}, {0.26f, 0.08f}, {0.17f, -0.26f}, {-0.17f, -0.26f}, {-0.26f, 0.08f}}, shade(gold, 0.8f));
    p.poly({{0, 0.2f}, {0.13f, 0.0f}, {0, -0.2f}, {-0.13f, 0.0f}}, gem);
    p.poly({{0, 0.2f}, {0.13f, 0.0f}, {0, 0.0f}}, mix(gem, kWhite, 0.4f));
}

void drawCrown(Pen& p) {
    Color gold = hex(0xf2c233), gem = hex(0xc0203a);
    // Three points over a band, the middle one tallest.
    p.poly({{-0.44f, -0.3f}, {-0.44f, 0.3f}, {-0.22f, 0.0f}, {0.0f, 0.42f}, {0.22f, 0.0f}, {0.44f, 0.3f}, {0.44f, -0.3f}},
           gold);
    p.rect(0, -0.26f, 0.88f, 0.14f, shade(gold, 0.8f));
    p.circle(0, 0.02f, 0.08f, gem);
    // Three beads, one at the tip of each point; they have to follow the points when the outline
    // above changes.
    p.circle(-0.44f, 0.32f, 0.06f, shade(gold, 1.15f));
    p.circle(0.44f, 0.32f, 0.06f, shade(gold, 1.15f));
    p.circle(0.0f, 0.44f, 0.06f, shade(gold, 1.15f));
}

void drawPrisoner(Pen& p) {
    Color rags = hex(0x8a8273), skin = hex(0xe0ac69), wood = hex(0x6a4424), iron = hex(0x5a5f6a);
    p.shadow(0, 0.6f);
    // The post stands behind the prisoner. drawCell draws it with the same numbers, so it keeps
    // its place when one picture replaces the other; change both together.
    p.rect(-0.22f, -0.1f, 0.08f, 1.2f, wood);
    p.rect(-0.07f, -0.44f, 0.1f, 0.5f, shade(rags, 0.7f));
    p.rect(0.07f, -0.44f, 0.1f, 0.5f, shade(rags, 0.8f));
    p.poly({{-0.18f, 0.2f}, {0.18f, 0.2f}, {0.22f, -0.24f}, {0.08f, -0.2f}, {-0.04f, -0.26f}, {-0.2f, -0.22f}}, rags);
    p.rect(0.05f, 0.0f, 0.06f, 0.06f, shade(rags, 0.75f));
    p.circle(0.0f, 0.36f, 0.14f, skin);
    p.ellipse(-0.02f, 0.44f, 0.16f, 0.09f, hex(0x4a3a2a));
    p.circle(0.07f, 0.36f, 0.02f, kInk);
    // Both arms end near x -0.2, at the post, the second one crossing the body. The shackle is
    // drawn after them so that it closes over the wrists.
    p.bar({-0.12f, 0.14f}, {-0.2f, 0.0f}, 0.08f, rags);
    p.bar({0.12f, 0.14f}, {-0.16f, -0.02f}, 0.08f, rags);
    p.rect(-0.19f, -0.02f, 0.1f, 0.05f, iron);
    for (int k = 0; k < 3; ++k) p.circle(-0.22f, 0.1f + 0.06f * static_cast<float>(k), 0.025f, iron);
}

// The prisoner's post once the prisoner is free: the broken chain hangs from it, the shackles lie open.
void drawCell(Pen& p) {
    Color wood = hex(0x6a4424), iron = hex(0x5a5f6a);
    p.shadow(0, 0.5f);
    p.rect(-0.22f, -0.1f, 0.08f, 1.2f, wood);
    p.rect(-0.22f, 0.48f, 0.14f, 0.05f, shade(wood, 0.8f));
    for (int k = 0; k < 4; ++k) p.circle(-0.16f, 0.3f - 0.07f * static_cast<float>(k), 0.025f, iron);
    p.ellipse(0.12f, -0.62f, 0.08f, 0.035f, iron);
    // A dark ellipse inside an iron one makes an open ring; the same pair is repeated for the
    // second shackle.
    p.ellipse(0.12f, -0.62f, 0.05f, 0.018f, hex(0x3a3f48));
    p.ellipse(0.3f, -0.64f, 0.08f, 0.035f, iron);
    p.ellipse(0.3f, -0.64f, 0.05f, 0.018f, hex(0x3a3f48));
}

// The freed wizard in town, in his starry robe, with his staff.
void drawWizard(Pen& p) {
    Color robe = hex(0x4b3aa8), trim = hex(0xf2c233), skin = hex(0xe0ac69), beard = hex(0xeeeeee);
    p.shadow(0, 0.6f);
    // The staff is drawn before the robe and the arm, so the hand at (0.24, -0.02) lies over it
    // and seems to hold it.
    p.bar({0.26f, -0.66f}, {0.26f, 0.42f}, 0.05f, hex(0x6a4424));
    p.circle(0.26f, 0.46f, 0.08f, hex(0x80e0ff));
    p.circle(0.26f, 0.46f, 0.04f, kWhite);
    p.poly({{-0.24f, -0.66f}, {0.22f, -0.66f}, {0.1f, 0.2f}, {-0.12f, 0.2f}}, robe);
    p.rect(-0.01f, -0.62f, 0.46f, 0.06f, trim);
    p.bar({0.06f, 0.12f}, {0.24f, -0.02f}, 0.09f, robe);
    p.circle(0.24f, -0.02f, 0.05f, skin);
    p.circle(-0.01f, 0.3f, 0.13f, skin);
    // The beard comes after the face to cover the chin, and the hat after both to cover the top of
    // the head.
    p.poly({{-0.12f, 0.26f}, {0.1f, 0.26f}, {0.0f, 0.02f}}, beard);
    p.circle(0.05f, 0.33f, 0.018f, kInk);
    p.poly({{-0.22f, 0.38f}, {0.2f, 0.38f}, {0.02f, 0.74f}}, robe);
    p.rect(-0.01f, 0.39f, 0.44f, 0.05f, trim);
    p.circle(-0.02f, 0.55f, 0.025f, trim);
    p.circle(-0.1f, -0.2f, 0.025f, trim);
    p.circle(0.04f, -0.4f, 0.025f, trim);
}

void drawExit(Pen& p) {
    Color stone = hex(0x7d7a75), dark = hex(0x5d5a55);
    // Three ellipses, each smaller and less clear than the one before, make the light brighten
    // towards the middle. They are drawn first so that the stone frames them.
    p.ellipse(0, -0.06f, 0.3f, 0.5f, hex(0x60d0ff, 0.35f));
    p.ellipse(0, -0.1f, 0.22f, 0.42f, hex(0xa0f0ff, 0.7f));
    p.ellipse(0, -0.14f, 0.1f, 0.3f, hex(0xffffff, 0.8f));
    // Each pillar gets four joints, 0.28 apart, and a foot. Its top at 0.35 lies under the beam,
    // whose lower edge is 0.32, so the beam covers the join.
    for (float x : {-0.36f, 0.36f}) {
        p.rect(x, -0.2f, 0.2f, 1.1f, stone);
        for (int k = 0; k < 4; ++k) p.rect(x, -0.6f + 0.28f * static_cast<float>(k), 0.2f, 0.02f, dark);
        p.rect(x, -0.73f, 0.26f, 0.06f, dark);
    }
    p.round(0, 0.4f, 0.96f, 0.16f, 0.04f, stone);
    p.rect(0, 0.33f, 0.96f, 0.02f, dark);
    // The flagpoles start at 0.48, the upper edge of the beam. Both pennants point right, as if in
    // one wind, so they are not mirrored.
    for (float x : {-0.36f, 0.36f}) {
        p.bar({x, 0.48f}, {x, 0.68f}, 0.02f, hex(0x4a3020));
        p.poly({{x, 0.68f}, {x + 0.14f, 0.63f}, {x, 0.58f}}, hex(0xc0392b));
    }
}


// The first splash screen: a clear night over dark hills, the road a pale ribbon to the horizon.
void drawSplash(Pen& p) {
    // The top and bottom come from the pen, so sky and ground reach the edges at whatever height
    // the pen was made with.
    float t = p.top(), b = p.bottom();
    p.grad(0, 0, 1, t - b, hex(0x0d1030), hex(0x3a2a58));
    p.ellipse(0, -0.3f, 0.75f, 0.3f, hex(0x7a4270, 0.35f));
    // 17 has no common factor with 40, so the forty stars take forty different columns, from x
    // -0.48 to 0.456. The rows repeat after 23. Every fifth star is larger and every third one
    // brighter.
    for (int k = 0; k < 40; ++k) {
        // Stars spread by a fixed pattern: the same sky every time.
        float x = -0.48f + 0.024f * static_cast<float>((k * 17) % 40), y = t - 0.04f - 0.033f * static_cast<float>((k * 7) % 23);
        float r = (k % 5 == 0) ? 0.006f : 0.0035f;
        p.circle(x, y, r, kWhite.withAlpha(k % 3 == 0 ? 0.95f : 0.6f));
    }
    p.circle(-0.3f, 0.62f, 0.11f, hex(0xfff4d0, 0.12f));
    p.circle(-0.3f, 0.62f, 0.065f, hex(0xfff4d0, 0.95f));
    p.circle(-0.28f, 0.6f, 0.016f, hex(0xe8dcb8));
    p.circle(-0.32f, 0.645f, 0.011f, hex(0xe8dcb8));
    // Two ranges and then flat ground, each darker than the one behind it, give the distance. Each
    // shape reaches below the upper edge of the next, so no sky shows between them.
    p.poly({{-0.5f, -0.32f}, {-0.25f, -0.1f}, {0.05f, -0.24f}, {0.5f, -0.04f}, {0.5f, -0.45f}, {-0.5f, -0.45f}}, hex(0x23193a));
    p.poly({{-0.5f, -0.4f}, {-0.1f, -0.28f}, {0.3f, -0.36f}, {0.5f, -0.3f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}, hex(0x1c1430));
    // Fills from y -0.45 down to the bottom edge: the centre is halfway between the two and the
    // height is their difference. The bottom must lie below -0.45 for the height to be positive.
    p.rect(0, (b - 0.45f) / 2, 1, -0.45f - b, hex(0x161024));
    // The road widens from 0.03 at the horizon to 0.52 at the bottom, which makes it seem to run
    // into the distance.
    p.poly({{-0.015f, -0.45f}, {0.015f, -0.45f}, {0.26f, b}, {-0.26f, b}}, hex(0x4a3a5a));
    p.poly({{-0.004f, -0.45f}, {0.004f, -0.45f}, {0.03f, b}, {-0.03f, b}}, hex(0x6a5a7a, 0.6f));
}

// The second splash screen: dawn over the road, the sun coming up behind far towers.
void drawDawn(Pen& p) {
    float t = p.top(), b = p.bottom();
    // The sky is made of two bands that meet at y 0.2: this one fills from there to the top, the
    // next from 0.2 down to -0.3. Both use the same orange at the seam, so it does not show.
    p.grad(0, (t + 0.2f) / 2, 1, t - 0.2f, hex(0x2a3a78), hex(0xf08a5a));
    p.grad(0, -0.05f, 1, 0.5f, hex(0xf08a5a), hex(0xffd27a));
    p.circle(0.0f, -0.2f, 0.2f, hex(0xfff0b0, 0.35f));
    p.circle(0.0f, -0.2f, 0.12f, hex(0xfff6d0));
    // The towers reach down to -0.28, below the lowest point of the ridge line, -0.26. The hills
    // drawn next therefore hide their feet.
    for (float x : {-0.34f, -0.26f, 0.3f, 0.38f}) p.rect(x, -0.14f, 0.05f, 0.28f, hex(0x7a4a5a));
    p.poly({{-0.5f, -0.24f}, {-0.3f, -0.12f}, {-0.1f, -0.22f}, {0.12f, -0.16f}, {0.34f, -0.26f}, {0.5f, -0.18f}, {0.5f, -0.4f}, {-0.5f, -0.4f}},
           hex(0x8a5a6a));
    p.poly({{-0.5f, -0.34f}, {-0.2f, -0.26f}, {0.2f, -0.33f}, {0.5f, -0.27f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}, hex(0x5a4058));
    p.rect(0, (b - 0.46f) / 2, 1, -0.46f - b, hex(0x3e3040));
    // The road begins at -0.4, above the flat ground at -0.46, so it is drawn after the hills and
    // lies over their lower part.
    p.poly({{-0.02f, -0.4f}, {0.02f, -0.4f}, {0.42f, b}, {-0.42f, b}}, hex(0xc8946a));
    p.poly({{-0.005f, -0.4f}, {0.005f, -0.4f}, {0.05f, b}, {-0.05f, b}}, hex(0xe8b88a, 0.7f));
}

// The game's crest: a shield with a sword and a spear crossed behind it, a gem at its heart.
void drawCrest(Pen& p) {
    Color steel = hex(0xd8dee6), gold = hex(0xf2c233), wood = hex(0x9a6a3a);
    p.circle(0, 0.02f, 0.5f, hex(0xffd27a, 0.16f));
    p.circle(0, 0.02f, 0.4f, hex(0xffd27a, 0.14f));
    // Sword and spear are drawn before the shield, which hides the place where they cross. Only
    // their ends show.
    p.bar({-0.38f, -0.36f}, {0.36f, 0.4f}, 0.05f, steel);
    p.poly({{0.33f, 0.37f}, {0.44f, 0.48f}, {0.39f, 0.33f}}, steel);
    p.bar({-0.3f, -0.26f}, {-0.2f, -0.18f}, 0.1f, gold);
    p.bar({0.38f, -0.36f}, {-0.34f, 0.38f}, 0.035f, wood);
    p.poly({{-0.3f, 0.34f}, {-0.44f, 0.48f}, {-0.38f, 0.3f}}, steel);
    p.poly({{-0.28f, 0.28f}, {0.28f, 0.28f}, {0.28f, -0.04f}, {0.0f, -0.38f}, {-0.28f, -0.04f}}, gold);
    // The field repeats the gold outline at a smaller size, which leaves a gold border. The next
    // shape covers its left half in a lighter red to give the shield a ridge.
    p.poly({{-0.23f, 0.23f}, {0.23f, 0.23f}, {0.23f, -0.03f}, {0.0f, -0.31f}, {-0.23f, -0.03f}}, hex(0x8a1a24));
    p.poly({{-0.23f, 0.23f}, {0.0f, 0.23f}, {0.0f, -0.31f}, {-0.23f, -0.03f}}, hex(0xa82432));
    p.poly({{0, 0.13f}, {0.09f, 0.0f}, {0, -0.13f}, {-0.09f, 0.0f}}, hex(0x7fd8ff));
    p.poly({{0, 0.13f}, {0.09f, 0.0f}, {0, 0.0f}}, hex(0xd0f4ff));
    p.rect(0, 0.25f, 0.5f, 0.03f, shade(gold, 1.15f));
}

// ---- dispatch -----------------------------------------------------------------------------------------
bool parseInt(std::string_view s, int& v) {
    // The whole text must be a number: "7" passes, while "7x" and an empty text fail. A minus sign
    // is accepted, so callers check the range themselves.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Matches the id and fills `out`, or returns false for an id it does not know. The pen passed in
// is square and serves the ids that need no other shape; members, shop weapons and the tall
// pictures make their own. `frame` reaches the members and the chest and is ignored by the rest.
bool build(std::string_view id, int frame, Pen& pen, std::vector<ArtShape>& out) {
    auto finish = [&](Pen& p) {
        out = p.take();
        return true;
    };
    // The length test keeps the read of id[6] inside the text. Just one digit is taken as the
    // number, so "member12" leaves "2" as the rest and is refused below.
    if (id.rfind("member", 0) == 0 && id.size() >= 7) {
        int m = id[6] - '0';
        if (m < 1 || m > 5) return false;
        int tier = 0, phase = 0;
        std::string_view rest = id.substr(7);
        // A moment of the strike rides on the id after "@", named as the member's animator state.
        if (size_t at = rest.find('@'); at != std::string_view::npos) {
            // The moment is cut off before the tier is read, because parseInt refuses a number
            // with text after it. In "member3:tier7@" plus a moment's name, the rest becomes
            // ":tier7" and the tier 7.
            std::string_view moment = rest.substr(at + 1);
            for (int k = 1; k <= 3; ++k)
                if (moment == kStrikeMoments[k - 1]) phase = k;
            // Phase 0 is the pose at rest and has no name after "@", so 0 here means the name was
            // unknown.
            if (phase == 0) return false;
            rest = rest.substr(0, at);
        }
        if (!rest.empty()) {
            // The prefix is tested first, so taking the text from position 5 is within bounds.
            // ":tier" without a number fails in parseInt. With no rest at all the tier stays 0.
            if (rest.rfind(":tier", 0) != 0 || !parseInt(rest.substr(5), tier) || tier < 0 || tier > 18) return false;
        }
        Pen p(1.4f);
        drawMember(p, m, frame, tier, phase);
        return finish(p);
    }
    if (id.rfind("weapon:", 0) == 0) {
        std::string_view rest = id.substr(7);
        size_t c = rest.find(':');
        int tier = 0;
        // Without a second colon `c` is npos and the whole rest is the family's name, at tier 0.
        int fam = familyIndex(rest.substr(0, c));
        if (fam < 0) return false;
        if (c != std::string_view::npos && (!parseInt(rest.substr(c + 1), tier) || tier < 0 || tier > 18)) return false;
        // Shop icons: the weapon upright, as large as its box allows.
        Pen p(1.0f);
        WeaponLook w = weaponLook(tier);
        // The spear is drawn smaller because its shaft and point go well beyond its length. For
        // tier 18 its tip comes to -0.224 + 0.764 * 0.72, about 0.33; a sword's tip comes to
        // -0.278 + 0.564 * 1.35, about 0.48.
        float size = fam == 1 ? 0.72f : 1.35f;
        // Places the hand so that the lower end stays near the bottom at either size. The spear's
        // shaft goes 0.3 * 0.72 = 0.216 below the hand at -0.224, which ends at -0.44.
        float handY = fam == 1 ? -0.44f + 0.3f * size : -0.44f + 0.12f * size;
        // Broad enough to read as a blade, a head, a spike in a box twice as tall as wide.
        static constexpr float kGirth[5] = {2.6f, 2.8f, 1.3f, 1.5f, 1.25f};
        // kGirth is indexed by family, in the same order as the cases of drawWeapon.
        drawWeapon(p, fam, w, {0.0f, handY}, {0.0f, 1.0f}, size, kGirth[fam]);
        return finish(p);
    }
    auto numbered = [&](std::string_view prefix, int& n) {
        // Accepts the prefix followed by 1 to 6 and nothing else. `n` may be written even when
        // this returns false, so read it only after a true result.
        return id.rfind(prefix, 0) == 0 && parseInt(id.substr(prefix.size()), n) && n >= 1 && n <= 6;
    };
    int n = 0;
    if (numbered("enemy:", n)) {
        switch (n) {
        case 1: drawSlime(pen); break;
        case 2: drawSkeleton(pen); break;
        case 3: drawBrute(pen); break;
        case 4: drawBat(pen); break;
        case 5: drawWolf(pen); break;
        // Number 6, since `numbered` lets nothing outside 1 to 6 through. The boss switch ends the
        // same way, so raising the limit needs new cases in both.
        default: drawKnight(pen, hex(0x2d2f3a), hex(0x8a1a1a), 1.0f); break;
        }
        return finish(pen);
    }
    if (numbered("boss:", n)) {
        switch (n) {
        case 1: drawOgreKing(pen); break;
        case 2: drawBogTroll(pen); break;
        case 3: drawWraith(pen); break;
        case 4: drawGolem(pen); break;
        case 5: drawDragon(pen); break;
        default: drawDemonLord(pen); break;
        }
        return finish(pen);
    }
    // These three look the id up in their own lists and fill `out` themselves, without the pen.
    // They are asked before the plain names below, so an id that one of them knows would hide a
    // name further down.
    if (interfaceIconRecipe(id, out)) return true;
    // The scenery: backdrop layers, weather, foreground obstacles and clouds.
    if (sceneryRecipe(id, out)) return true;
    if (iconRecipe(id, out)) return true;
    // The names here share the square pen and the `finish` at the end. For the chest the frame is
    // not a costume: 1 draws it open, any other value closed.
    if (id == "goblin") drawGoblin(pen);
    else if (id == "gold") drawCoin(pen);
    else if (id == "relic") drawRelic(pen);
    else if (id == "crown") drawCrown(pen);
    else if (id == "chest") drawChest(pen, frame == 1);
    else if (id == "essence") drawEssence(pen);
    else if (id == "loot") drawLoot(pen);
    else if (id == "prisoner") {
        // Prisoner, cell and wizard use the same pen height as the members, since their shapes are
        // laid out on the same scale.
        Pen p(1.4f);
        drawPrisoner(p);
        return finish(p);
    } else if (id == "cell" || id == "wizard") {
        Pen p(1.4f);
        if (id == "cell") drawCell(p);
        else drawWizard(p);
        return finish(p);
    } else if (id == "exit") {
        Pen p(1.5f);
        drawExit(p);
        return finish(p);
    } else if (id == "splash" || id == "splash:dawn") {
        Pen p(kSplashAspect);
        if (id == "splash") drawSplash(p);
        else drawDawn(p);
        return finish(p);
    } else if (id == "crest") {
        drawCrest(pen);
    } else return false;
    return finish(pen);
}

} // namespace

// Gives the shapes of the picture in drawing order, or an empty list for an id that build refuses.
// Nothing is kept between calls: each call draws the picture afresh.
std::vector<ArtShape> artRecipe(std::string_view id, int costumeFrame) {
    Pen pen(1.0f);
    std::vector<ArtShape> out;
    if (!build(id, costumeFrame, pen, out)) return {};
    return out;
}

// Draws the whole picture just to see whether it has shapes, so it costs as much as artRecipe.
// Where the shapes are needed as well, call that once and test for empty.
bool hasRecipe(std::string_view id) { return !artRecipe(id).empty(); }

// Lists ids that can be drawn, as a selection and not the full range: tiers 0 to 18 are accepted,
// but members appear at 1, 7 and 18 and weapons at 0, 1, 9 and 18. Costume frames are not part of
// an id and do not appear. A plain name added to build has to be added here by hand.
std::vector<std::string> listedArtIds() {
    std::vector<std::string> ids;
    for (int m = 1; m <= 5; ++m) {
        ids.push_back("member" + std::to_string(m));
        for (int t : {1, 7, 18}) ids.push_back("member" + std::to_string(m) + ":tier" + std::to_string(t));
        for (const char* moment : kStrikeMoments) {
            ids.push_back("member" + std::to_string(m) + "@" + moment);
            // The strike is also listed at tier 18, where the weapon is longest, broadest and
            // glowing, so the pull-back in drawMember comes into play.
            ids.push_back("member" + std::to_string(m) + ":tier18@" + moment);
        }
    }
    for (const char* f : kWeaponFamilies)
        for (int t : {0, 1, 9, 18}) ids.push_back(std::string("weapon:") + f + ":" + std::to_string(t));
    for (int k = 1; k <= 6; ++k) {
        ids.push_back("enemy:" + std::to_string(k));
        ids.push_back("boss:" + std::to_string(k));
    }
    for (const std::string& s : interfaceIconIds()) ids.push_back(s);
    for (const char* s : {"goblin", "chest", "essence", "loot", "gold", "relic", "crown", "prisoner", "cell", "wizard", "exit",
                          "splash", "splash:dawn", "crest"})
        ids.emplace_back(s);
    for (const std::string& s : sceneryIds()) ids.push_back(s);
    for (const std::string& s : iconIds()) ids.push_back(s);
    return ids;
}

// Gives a member's colours in one costume. Skin and hair depend on the member alone. In costume 0
// the member's colour is the tunic; from 1 to 4 the tunic belongs to the costume and the member's
// colour moves to the trim, so the five can still be told apart.
Outfit outfitColors(int member, int frame) {
    static const Color base[5] = {hex(0xc0392b), hex(0x2e6fd0), hex(0x2f9e4f), hex(0x8e44ad), hex(0xe67e22)};
    static const Color skin[5] = {hex(0xf1c27d), hex(0xe0ac69), hex(0xc68642), hex(0xffdbac), hex(0x8d5524)};
    static const Color hair[5] = {hex(0x5a3a1a), hex(0x222222), hex(0xe5c150), hex(0xdddddd), hex(0xa0401a)};
    // Numbers outside 1 to 5 take the nearest end, so 0 gives member 1 and 9 gives member 5, and
    // the tables are read within bounds.
    int m = std::clamp(member, 1, 5) - 1;
    Outfit o;
    o.skin = skin[m];
    o.hair = hair[m];
    Color b = base[m];
    // The costume is clamped too, so `default` stands for 4 and for anything above it.
    switch (std::clamp(frame, 0, 4)) {
    case 0:
        o.tunic = b;
        o.trim = hex(0x6b4a2b);
        o.sleeves = shade(b, 0.85f);
        o.legs = hex(0x4a4036);
        o.boots = hex(0x3a2a1a);
        break;
    case 1: // leather
        o.tunic = hex(0x8b5a2b);
        o.trim = b;
        o.sleeves = hex(0x74491f);
        o.legs = hex(0x5a4632);
        o.boots = hex(0x2e2014);
        break;
    case 2: // chain mail with a tabard
        o.tunic = hex(0x9aa3ad);
        o.trim = b;
        o.sleeves = hex(0x868f99);
        o.legs = hex(0x4a4f58);
        o.boots = hex(0x3a3f48);
        o.helmet = true;
        break;
    case 3: // gilded plate
        o.tunic = hex(0xd4d8de);
        o.trim = shade(b, 1.2f);
        o.sleeves = hex(0xb9bfc7);
        o.legs = hex(0x8a929c);
        o.boots = hex(0x5b6169);
        o.helmet = true;
        break;
    default: // winter furs
        o.tunic = hex(0xeef3f8);
        o.trim = b;
        o.sleeves = hex(0xdfe7ef);
        o.legs = hex(0x6f7f94);
        o.boots = hex(0x4a3a2a);
        break;
    }
    return o;
}

// Gives the colours, length, head width and glow of a weapon at a tier from 0 to 18, clamping
// others. The look does not depend on the family, so the five families at one tier share colours
// and proportions.
WeaponLook weaponLook(int tier) {
    WeaponLook w;
    int t = std::clamp(tier, 0, 18);
    // The length grows evenly, from 0.42 at tier 0 to 0.564 at tier 18.
    w.length = 0.42f + 0.008f * static_cast<float>(t);
    // Tier 0 must leave here: further down (0 - 1) % 3 is -1 in C++, which would read before the
    // start of the gem table. Its head width and glow stay at the defaults of WeaponLook.
    if (t == 0) {
        w.metal = hex(0xa07a4a);
        w.grip = hex(0x6a4a2a);
        w.gem = hex(0x8a6a3a);
        return w;
    }
    static const Color metals[6] = {hex(0xb87333), hex(0x8a8f98), hex(0xc8d0da), hex(0xe8c040), hex(0x7fd8ff), hex(0xff5a3c)};
    static const Color gems[3] = {hex(0x6a4a30), hex(0xd02030), hex(0x3060e0)};
    // Tiers 1 to 18 fall into six bands of three steps. Tier 1 is band 0, step 0; tier 7 is band
    // 2, step 0; tier 18 is band 5, step 2. The band picks the metal and the step picks the gem.
    int band = (t - 1) / 3, step = (t - 1) % 3;
    // At tier 18 this is 1 + 0.5 + 0.06 = 1.56. A new band starts wider than the last step of the
    // one before, 1.1 against 1.06, so the head grows with each tier.
    w.head = 1.0f + 0.1f * static_cast<float>(band) + 0.03f * static_cast<float>(step);
    // The same metal gets lighter within its band: factors 0.9, 0.98 and 1.06 for the three steps.
    w.metal = shade(metals[band], 0.9f + 0.08f * static_cast<float>(step));
    w.grip = band >= 3 ? hex(0x3a1f48) : hex(0x4a3020);
    w.gem = band >= 4 ? mix(gems[step], kWhite, 0.3f) : gems[step];
    // Bands 4 and 5 are tiers 13 to 18. The glow takes the gem's colour in drawWeapon, which is
    // why the gem is lightened from the same band on.
    w.glows = band >= 4;
    return w;
}

} // namespace scenes::art
