// Colliders, simple bodies and the contact model.
//
// Contacts: every pair of active colliders on different objects whose shapes overlap is in contact.
// Each frame's physics step compares the pairs with the previous frame's: a new pair calls
// onContactBegin on every behaviour of both objects (the older object first), a pair that no longer
// overlaps, or one of whose objects was deactivated or destroyed, calls onContactEnd on the side that
// is still active and alive. Pairs are handled in the order of their colliders' creation.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Collider : public Component {
  public:
    enum class Kind { Box, Circle };
    explicit Collider(Kind k) : kind(k) {}
    const Kind kind;
    Vec2 offset{};
    // The world position of the shape's centre.
    Vec2 center() const;
    virtual bool containsPoint(Vec2 p) const = 0;
    uint64_t order() const { return order_; }

  private:
    friend class World;
    uint64_t order_ = 0;
};

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(Vec2 size_ = {1, 1}) : Collider(Kind::Box), size(size_) {}
    Vec2 size;
    // Half extents in world units, after the object's scale.
    Vec2 halfExtents() const;
    bool containsPoint(Vec2 p) const override;
};

class CircleCollider : public Collider {
  public:
    explicit CircleCollider(float radius_ = 0.5f) : Collider(Kind::Circle), radius(radius_) {}
    float radius;
    float worldRadius() const;
    bool containsPoint(Vec2 p) const override;
};

bool overlaps(const Collider& a, const Collider& b);
// The same test for shapes already placed: a box by its centre and half extents, a circle by its
// centre and radius (`half.x` and `half.y`). Gives exactly what overlaps() gives for the colliders
// they came from.
struct PlacedShape {
    bool box;
    Vec2 centre, half;
};
// Where the collider's shape lies now, found in one walk up its object's parents and written into
// `shape` field by field.
inline void placeShape(const Collider& c, PlacedShape& shape);
bool overlaps(const PlacedShape& a, const PlacedShape& b);
bool overlapsCircle(const Collider& c, Vec2 center, float radius);

// A simple body: gravity pulls it down, impulses push it, and it comes to rest on its ground line.
class Body : public Component {
  public:
    Vec2 velocity{};
    float mass = 1.0f;
    float gravityScale = 1.0f;
    // The body stops falling when its object reaches this height (world units).
    std::optional<float> groundY;
    bool grounded = false;
    void addImpulse(Vec2 impulse) {
        velocity += impulse * (1.0f / mass);
        grounded = false;
    }
};

// Layer masks: bit N stands for layer N.
constexpr uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

inline void placeShape(const Collider& c, PlacedShape& shape) {
    Vec2 position, s;
    c.gameObject().placement(position, s);
    shape.box = c.kind == Collider::Kind::Box;
    shape.centre = position + s * c.offset;
    if (shape.box) {
        const Vec2 size = static_cast<const BoxCollider&>(c).size;
        shape.half = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f};
    } else {
        const float r = static_cast<const CircleCollider&>(c).radius * std::max(std::abs(s.x), std::abs(s.y));
        shape.half = {r, r};
    }
}


} // namespace engine
