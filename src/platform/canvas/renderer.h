// Draws everything the world shows, generically, from its presentation model:
//   1. the world's sprites through the camera, by order (ties in creation order), then the world's
//      particle effects, then world-space labels and images (health bars above enemies);
//   2. the interface canvases by Canvas order, each depth-first in sibling order: images (with
//      fill, rounded corners and opacity), buttons with a raised look, sprites, labels, particles.
// Art ids go through the art recipes; an unknown id falls back to the sprite's plain shape. A
// figure's animator state may name a picture of its own ("member1@Strike"). The player's
// accessibility settings apply here: large text grows every label to at least 28.8 canvas pixels,
// and reduced motion leaves out the flashes (particle kinds "flash" and "pop").
// Positions and opacities come from displayPosition/displayAlpha (animator poses included); pose
// scales grow or shrink an element and everything under it around its centre.
// World-space rectangles (GameObject::size) are in world units; world-space font sizes are canvas
// pixels times the object's scale, so floating numbers read the same at any camera zoom.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/world.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/paint_crew.h"
#include "platform/canvas/raster.h"
#include "platform/canvas/surface.h"
#include "platform/canvas/text_cache.h"
#include "scenes/art/art.h"

namespace engine {
class Sprite;
class ParticleEffect;
class Image;
class Text;
} // namespace engine

namespace platform::canvas {

// Where the mouse is, for the highlight under it and the pressed look.
struct Pointer {
    engine::Vec2 canvas{-1, -1};
    bool inside = false; // over the canvas, not a bar
    bool held = false;   // the button is down
};

// What the player chose about the picture (the accessibility settings), handed in by the front end.
struct Look {
    bool largeText = false;
    bool reducedMotion = false;
};

class Renderer {
  public:
    // `fontDir` holds DejaVu Sans where the system's font folders do not (the web's bundled files).
    explicit Renderer(engine::Log& log, const std::filesystem::path& fontDir = {});

    // Draws a frame of the world over the whole surface (bars and canvas), the canvas placed by `box`.
    void draw(const engine::World& world, Surface& out, const Letterbox& box, const Look& look,
              const Pointer& pointer = {});

    TextCache& text() { return text_; }
    // Paints only what changed since the last frame drawn on the same surface (the front ends,
    // whose frames nobody else paints on); off, every frame is painted whole. Either way nothing
    // is painted under what covers it, and the pixels come out the same.
    void paintOnlyWhatChanged(bool on) { onlyWhatChanged_ = on; }
    // Pictures met for the first time are painted by this many helpers beside the drawing thread
    // (the desktop), in strips, all of a frame's at once; 0 (the default, and the web): by the
    // drawing thread as they are met. The pixels are the same either way.
    void paintWithHelpers(int helpers);

    // Every label drawn in the last frame, when asked for (the tests measure them): its text, the
    // pixel size it was drawn at and the box of its letters on the output.
    struct DrawnText {
        std::string text;
        int px = 0;
        FRect ink;
        const engine::GameObject* object = nullptr;
    };
    void recordText(bool on) { recordText_ = on; }
    const std::vector<DrawnText>& drawnText() const { return drawn_; }
    // The button under the pointer in the last frame drawn (the hand cursor follows it), or null.
    const engine::Button* hovered() const { return hovered_; }

  private:
    struct Transform { // drawn = offset + scale * point, in canvas pixels
        engine::Vec2 offset{0, 0};
        float scale = 1.0f;
        engine::Vec2 apply(engine::Vec2 p) const { return offset + p * scale; }
    };
    // A picture's box on the output: centre and full size in pixels, y down.
    struct Box {
        float cx, cy, w, h;
        bool flip = false;
    };

    // Every drawing call of the frame, kept on the surface for endFrame().
    void record(const engine::World& world, const std::vector<std::pair<int, const engine::GameObject*>>& canvases);
    void drawWorld(const engine::World& world);
    void drawCanvas(const engine::World& world, const engine::GameObject& o, Transform t);
    void drawElement(const engine::World& world, const engine::GameObject& o, const engine::Rect& canvasRect, float alpha);
    void drawSprite(const engine::Sprite& s, const std::string& art, const Box& box, float alpha, int frame);
    void drawArt(const std::string& id, int frame, const Box& box, engine::Color tint, float alpha, bool& drawn);
    // Draws shapes (in their box, y up) through the picture cache; `what` names them for the cache.
    // False when the picture could not be cached this frame (the caller draws it directly).
    bool drawPicture(const std::string& what, const std::vector<scenes::art::ArtShape>& shapes, const Box& box,
                     engine::Color tint, float alpha, bool cropToBox = false);
    void drawImage(const engine::Image& img, const engine::GameObject& o, FRect r, float alpha, float pixelScale);
    // A plain rectangle (a backdrop, a shade, the screen's fade) laid straight with the very pixels
    // its picture would hold; false when it would not be cached as a picture either.
    bool fillPlain(FRect r, engine::Color colour, float alpha);
    void drawText(const engine::Text& t, const engine::GameObject& o, FRect r, float alpha, float pixelsPerCanvasPixel);
    void drawParticles(const engine::World& world, const engine::ParticleEffect& p, engine::Vec2 origin, float unitPixels,
                       float alpha);

    // Filled shapes in output pixels, straight onto the surface, for what the picture cache does not hold.
    void fillGradient(FRect r, engine::Color top, engine::Color bottom, float alpha);
    void fillRoundRect(FRect r, float radius, engine::Color c, float alpha);

    const std::vector<scenes::art::ArtShape>& recipe(const std::string& id, int frame, bool quiet = false);
    // The art id a sprite shows now: a figure's animator state may name a picture of its own
    // ("member1@Strike" while member 1's animator is in "Strike"), else the sprite's own art.
    const std::string& artNow(const engine::GameObject& o, const std::string& art, int frame);
    engine::Vec2 worldToOutput(engine::Vec2 w) const;

    Surface* out_ = nullptr;
    engine::Log& log_;
    TextCache text_;
    Letterbox box_;
    engine::Camera camera_;
    PixelRect clip_{};
    Pointer pointer_;
    bool largeText_ = false;
    bool reducedMotion_ = false;
    bool recordText_ = false;
    bool onlyWhatChanged_ = false;
    std::vector<DrawnText> drawn_;
    std::string variant_;
    const engine::GameObject* hoveredObject_ = nullptr;
    const engine::Button* hovered_ = nullptr;
    std::map<std::pair<std::string, int>, std::vector<scenes::art::ArtShape>> recipes_;

    // Pictures painted once and kept while they are drawn: copying a prepared picture is many
    // times faster than filling the same shapes.
    struct Cached {
        Image image;
        int w = 0, h = 0;
        int padLeft = 0, padTop = 0; // where the picture's box starts in the texture
        std::vector<Raster::Band> bands; // the rows that show something, copied or blended
        uint64_t lastUsed = 0;
        bool ready = true; // painted whole (the crew paints a picture under the veil over several frames)
    };
    std::unordered_map<std::string, Cached> pictures_;
    // The pixel a plain rectangle's picture is made of, for the last few colours met.
    struct PlainPixel {
        engine::Color colour;
        uint32_t pixel;
    };
    std::vector<PlainPixel> plainPixels_;
    // A new picture's shapes, to be painted into its cached image (now, or with the frame's others
    // by the crew).
    struct Sketch {
        Cached* picture;
        std::vector<scenes::art::ArtShape> shapes;
        bool flip;
        engine::Color tint;
        float boxW, boxH;
        std::vector<Raster::Shows> rows;
        int done = 0;        // rows painted so far
        bool wanted = false; // this frame draws it: it is finished now
    };
    static void paintRows(Sketch& s, int y0, int y1);
    // Paints the wanted pictures whole and, under the veil, a few rows of the others; true when
    // the frame must be recorded again with what it wanted.
    bool paintSketches();
    std::unique_ptr<PaintCrew> crew_;
    std::vector<Sketch> sketches_;
    // The frame is being recorded again, its new pictures painted: none is begun now.
    bool replaying_ = false;
    size_t cachedPixels_ = 0;
    size_t paintedThisFrame_ = 0;
    // The whole canvas lies under one opaque image (the screen fade at black): nothing beneath
    // shows, so the pictures met for the first time are prepared a few a frame, ready when it
    // lifts, instead of all on the frame it lifts.
    bool veiled_ = false;
    const engine::GameObject* veil_ = nullptr;
    // Drawing what lies under the veil (what is drawn before it): with a crew, a picture met there
    // for the first time is painted over the frames the veil lasts, and hidden meanwhile.
    bool underVeil_ = false;
    const engine::GameObject* veiledBy(const engine::GameObject& topCanvas) const;
    uint64_t frame_ = 0;
    void trimPictures();

  public:
    size_t cachedPictures() const { return pictures_.size(); }
};

} // namespace platform::canvas
