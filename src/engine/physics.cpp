/*
 * Tests boxes and circles against points and each other in world units, ignoring rotation, so
 * boxes stay axis-aligned. Each test picks its formula by shape kind, and every mixed pair ends in
 * boxCircle. Comparisons include equality, so shapes that only touch count as overlapping.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The offset is scaled with the object, so a negative scale mirrors it to the other side.
Vec2 Collider::center() const { return gameObject().position() + gameObject().worldScale() * offset; }

Vec2 BoxCollider::halfExtents() const {
    Vec2 s = gameObject().worldScale();
    // A mirrored object has a negative scale; without abs the extents would go negative and no
    // point could be inside. Size 2 at scale -3 gives 3.
    return {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f};
}

bool BoxCollider::containsPoint(Vec2 p) const {
    Vec2 c = center(), h = halfExtents();
    return std::abs(p.x - c.x) <= h.x && std::abs(p.y - c.y) <= h.y;
}

float CircleCollider::worldRadius() const {
    Vec2 s = gameObject().worldScale();
    // The larger axis wins, so the shape stays a circle under uneven scale: radius 0.5 at scale
    // (2, -4) gives 2.
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider::containsPoint(Vec2 p) const { return (p - center()).length() <= worldRadius(); }

namespace {
bool boxCircle(Vec2 bc, Vec2 h, Vec2 c, float r) {
    // How far the circle's centre lies beyond the box's side, or 0 within its span: half width 1
    // and centre 3 away leave 2.
    float dx = std::max(std::abs(c.x - bc.x) - h.x, 0.0f);
    float dy = std::max(std::abs(c.y - bc.y) - h.y, 0.0f);
    return dx * dx + dy * dy <= r * r;
}
} // namespace

bool overlapsCircle(const Collider& c, Vec2 center, float radius) {
    if (c.kind == Collider::Kind::Box) {
        auto& box = static_cast<const BoxCollider&>(c);
        return boxCircle(box.center(), box.halfExtents(), center, radius);
    }
    auto& circle = static_cast<const CircleCollider&>(c);
    float r = circle.worldRadius() + radius;
    Vec2 d = circle.center() - center;
    return d.x * d.x + d.y * d.y <= r * r;
}

bool overlaps(const Collider& a, const Collider& b) {
    auto* ba = a.kind == Collider::Kind::Box ? static_cast<const BoxCollider*>(&a) : nullptr;
    auto* bb = b.kind == Collider::Kind::Box ? static_cast<const BoxCollider*>(&b) : nullptr;
    if (ba && bb) {
        Vec2 ca = ba->center(), cb = bb->center(), ha = ba->halfExtents(), hb = bb->halfExtents();
        return std::abs(ca.x - cb.x) <= ha.x + hb.x && std::abs(ca.y - cb.y) <= ha.y + hb.y;
    }
    if (ba) {
        auto& cb = static_cast<const CircleCollider&>(b);
        return boxCircle(ba->center(), ba->halfExtents(), cb.center(), cb.worldRadius());
    }
    // Here a is a circle, while b may be either kind, which overlapsCircle sorts out.
    auto& ca = static_cast<const CircleCollider&>(a);
    return overlapsCircle(b, ca.center(), ca.worldRadius());
}

bool overlaps(const PlacedShape& a, const PlacedShape& b) {
    if (a.box && b.box)
        return std::abs(a.centre.x - b.centre.x) <= a.half.x + b.half.x && std::abs(a.centre.y - b.centre.y) <= a.half.y + b.half.y;
    if (a.box) return boxCircle(a.centre, a.half, b.centre, b.half.x);
    if (b.box) return boxCircle(b.centre, b.half, a.centre, a.half.x);
    float r = b.half.x + a.half.x;
    Vec2 d = b.centre - a.centre;
    return d.x * d.x + d.y * d.y <= r * r;
}

} // namespace engine
