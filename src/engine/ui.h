// The interface model on the 720x1280 portrait canvas: text labels, images with fill fractions,
// groups with an opacity, buttons with click handlers. Objects under a Canvas use canvas pixels:
// x to the right, y down, the position being the centre of the object's rectangle (GameObject::size).
// Text and images outside a canvas are drawn in the world (an enemy's health bar).
#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;

// Marks the top of an interface hierarchy. Higher `order` canvases are drawn over lower ones.
class Canvas : public Component {
  public:
    int order = 0;
};

enum class Align { Left, Center, Right };

class Text : public Component {
  public:
    Text() = default;
    explicit Text(std::string t, float size = 32.0f) : text(std::move(t)), fontSize(size) {}
    std::string text;
    float fontSize = 32.0f;
    Color color{};
    Align align = Align::Center;
    bool bold = false;
    bool raycastTarget = false;
    // A dark edge this many canvas pixels wide around every letter (0: none), so the label reads
    // over any picture: the damage numbers over the scenery.
    float outline = 0.0f;
    Color outlineColor = Color::rgb(24, 16, 28);
};

// With large text on, no label is drawn smaller than this (canvas pixels of the 720-wide canvas).
inline constexpr float kLargeTextFloor = 28.8f;
// The size a label of `size` is drawn at: its own, or with large text a sixth larger (a label
// already large grows no further), never below the floor.
float textSize(float size, bool largeText);

enum class Fill { None, Horizontal, Vertical };

class Image : public Component {
  public:
    Image() = default;
    explicit Image(Color c, std::string art_ = {}) : color(c), art(std::move(art_)) {}
    Color color{};
    std::string art;
    Fill fill = Fill::None;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
    float cornerRadius = 0.0f;
};

// A group's opacity multiplies into every element below it. A group that does not block raycasts
// lets taps through to what lies behind it.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// A button: a tap on its rectangle calls its handler. `handler` is the game operation it is bound
// to ("PlayGame", "BuySword3"); scripts and tests press buttons by that name.
class Button : public Component {
  public:
    Button() = default;
    Button(std::string handler_, std::function<void()> onClick_)
        : handler(std::move(handler_)), onClick(std::move(onClick_)) {}
    std::string handler;
    std::function<void()> onClick;
    bool interactable = true;
    // Shown, usable and reachable by the pointer: active, visible and not faded out.
    bool shown() const;
    int clicks = 0;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0; // top-left corner and size
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The rectangle of an interface object on the canvas, where it is drawn (animator offsets included).
Rect canvasRect(const GameObject& o);
// The same from a display position and world scale already known.
Rect canvasRect(const GameObject& o, Vec2 displayPosition, Vec2 worldScale);

} // namespace engine
