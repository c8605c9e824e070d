/*
 * Draws one frame of the world and its interface onto a Surface, mostly by copying pictures
 * painted once by Raster and kept in pictures_. draw() sets the frame's state (surface, clip,
 * camera, hovered button, veil) and record() walks the sprites, effects, labels and canvases,
 * which reach drawPicture through drawSprite, drawArt and drawImage. With a paint crew a missing
 * picture becomes a sketch; paintSketches() paints it and record() runs a second time to show it.
 * When drawPicture returns false, the caller fills the shapes straight onto the surface.
 * trimPictures() comes last, so it can tell what the frame used.
 */
#include "platform/canvas/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <tuple>

#include "engine/animator.h"
#include "engine/presentation.h"
#include "engine/ui.h"
#include "platform/canvas/raster.h"
#include "platform/canvas/text_layout.h"

namespace platform::canvas {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Color kBars = Color::rgb(11, 11, 16);
constexpr Color kCanvasBackdrop = Color::rgb(32, 32, 44);
constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Blends the three colour channels and keeps the opacity of `a`, so shading a translucent button
// towards black or white leaves it as translucent as before.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
Color tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// The product of the pose scales of the animators on this object.
float poseScale(const GameObject& o) {
    // Animators without a controller are left out, and an object with none at all gives 1, so
    // callers can multiply by the result without asking first.
    float s = 1.0f;
    for (const engine::Animator* a : o.animators())
        if (a->controller) s *= a->pose().scale;
    return s;
}

float chainPoseScale(const GameObject& o) {
    // For objects of the world, whose parents are not walked while drawing. drawCanvas instead
    // gathers the pose scales on its way down and uses poseScale alone; using this there would
    // count the parents twice.
    float s = 1.0f;
    for (const GameObject* p = &o; p; p = p->parent()) s *= poseScale(*p);
    return s;
}

int costumeFrame(const GameObject& o) {
    // The object's own mesh decides, then its direct parent's, then frame 0. Grandparents are not
    // asked.
    if (auto* m = o.get<engine::SpriteMesh>()) return m->frame;
    if (o.parent())
        if (auto* m = o.parent()->get<engine::SpriteMesh>()) return m->frame;
    return 0;
}

bool isCanvasRoot(const GameObject& o) {
    // A canvas inside another canvas is no root: drawCanvas reaches it through its parent's
    // children, and listing it as well would draw it twice.
    if (!o.get<engine::Canvas>()) return false;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->get<engine::Canvas>()) return false;
    return true;
}

// A repeatable random number in [0, 1) for particle `i`, draw `k`, of one playing of an effect.
float particleRandom(uint64_t seed, int i, int k) {
    // The draw number k keeps the values of one particle apart: two properties that used the same
    // k would rise and fall together. The shifts and multiplications spread the bits, so
    // neighbouring i and k give unrelated results.
    uint64_t x = seed ^ (static_cast<uint64_t>(i) * 0x9e3779b97f4a7c15ull) ^ (static_cast<uint64_t>(k) * 0xc2b2ae3d27d4eb4full);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    // The top 24 bits are what a float holds exactly, so the largest result is (2^24 - 1) / 2^24
    // and rounding cannot bring it up to 1.
    return static_cast<float>(x >> 40) / static_cast<float>(1ull << 24);
}

} // namespace

Renderer::Renderer(engine::Log& log, const std::filesystem::path& fontDir) : log_(log), text_(log, fontDir) {}

namespace {
// Painting more than this in one frame (a window resize, a growing panel) waits for later frames.
constexpr size_t kPaintBudget = 2'500'000;
// Under the veil the frame shows nothing of them, so it prepares no more than this: a few
// milliseconds a frame, and the half second of black after a scene loads prepares the scene.
constexpr size_t kVeiledPaintBudget = 400'000;
// Cached pictures are dropped, oldest first, above this many pixels (four bytes each).
constexpr size_t kCacheBudget = 12'000'000;

// The colour as 8-bit channels, naming a picture in the cache.
std::string hexOf(Color c) {
    // Clamping first keeps each channel within 0 to 255, so the name has eight digits and fits the
    // buffer. Colours that round to the same bytes share one cached picture.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(clamp01(v) * 255.0f)); };
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}
} // namespace

// Returns true when the caller has nothing left to do: the picture was copied, has nothing to
// show, or waits for the second recording of this frame. False means the caller must draw the
// shapes itself, because the picture is too large, over the frame's paint budget, left out of a
// replay, or still unpainted under the veil.
bool Renderer::drawPicture(const std::string& what, const std::vector<scenes::art::ArtShape>& shapes, const Box& b, Color tint,
                           float alpha, bool cropToBox) {
    int w = static_cast<int>(std::lround(b.w)), h = static_cast<int>(std::lround(b.h));
    if (w <= 0 || h <= 0) return true;
    // A single picture may take a quarter of the cache, 3,000,000 pixels: 2000 x 1500 still fits,
    // one more row does not. The room for leaning shapes is added later and is not counted here.
    if (static_cast<size_t>(w) * static_cast<size_t>(h) > kCacheBudget / 4) return false;
    // Size, flip and tint are part of the name because they are painted into the pixels. The
    // opacity is not: it is applied while copying, so a fading picture needs one entry and not one
    // for each step of the fade.
    std::string key = what + "|" + std::to_string(w) + "x" + std::to_string(h) + (b.flip ? "f" : "") + hexOf(tint);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        // Sketches are painted between the two recordings, so one added during the second would
        // not be ready in this frame.
        if (replaying_) return false; // it was left for a later frame
        size_t area = static_cast<size_t>(w) * static_cast<size_t>(h);
        const size_t budget = veiled_ ? kVeiledPaintBudget : kPaintBudget;
        const bool hidden = crew_ && underVeil_; // painted a few rows a frame while the veil lasts
        // The first picture of a frame is let through whatever its size. One of 2,900,000 pixels
        // passes the size limit above but exceeds the budget of 2,500,000, and without the last
        // condition it would be put off in every frame.
        if (!hidden && paintedThisFrame_ + area > budget && paintedThisFrame_ > 0) return false;
        // Shapes may lean out of their box (a plume, a weapon's tip): the texture grows to hold them.
        float minX = -0.5f, maxX = 0.5f, minY = -0.5f, maxY = 0.5f;
        // Finds the extent of the shapes in box units, starting from the box itself, so the
        // padding below cannot be negative. A cropped picture skips the search and gets no
        // padding, which leaves whatever leans out of the box cut off.
        for (const scenes::art::ArtShape& sh : shapes) {
            if (cropToBox) break;
            auto grow = [&](float x, float y) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            };
            if (sh.kind == scenes::art::ShapeKind::Polygon) {
                for (Vec2 p : sh.points) grow(p.x, p.y);
            } else {
                grow(sh.x - sh.w / 2, sh.y - sh.h / 2);
                grow(sh.x + sh.w / 2, sh.y + sh.h / 2);
            }
        }
        // Flipping mirrors the extent about the middle of the box: -0.5 to 0.75 becomes -0.75 to
        // 0.5, so the room on the right is now needed on the left.
        if (b.flip) {
            float left = -maxX, right = -minX;
            minX = left;
            maxX = right;
        }
        Cached c;
        // With w = 100 and minX = -0.75, padLeft is 0.25 * 100 = 25 columns. Rounding up keeps a
        // partly covered edge column. The recipe's y points up, so maxY gives the padding at the
        // top and minY the one at the bottom.
        c.padLeft = static_cast<int>(std::ceil((-0.5f - minX) * static_cast<float>(w)));
        c.padTop = static_cast<int>(std::ceil((maxY - 0.5f) * static_cast<float>(h)));
        int padRight = static_cast<int>(std::ceil((maxX - 0.5f) * static_cast<float>(w)));
        int padBottom = static_cast<int>(std::ceil((-0.5f - minY) * static_cast<float>(h)));
        c.w = w + c.padLeft + padRight;
        c.h = h + c.padTop + padBottom;
        // From here the area includes the padding, and this larger number is what the budgets
        // count. trimPictures subtracts the same c.w * c.h; the two must agree or cachedPixels_
        // drifts.
        area = static_cast<size_t>(c.w) * static_cast<size_t>(c.h);
        c.image.w = c.w;
        c.image.h = c.h;
        c.image.id = newPictureId();
        if (!crew_) c.image.px.assign(area, 0u); // the crew clears its own
        c.ready = !crew_;
        if (!hidden) paintedThisFrame_ += area;
        cachedPixels_ += area;
        // The sketch below points at this cache entry, so the entry must stay in place while the
        // sketch waits. trimPictures drops the sketch before it erases an unfinished picture.
        it = pictures_.emplace(std::move(key), std::move(c)).first;
        Sketch sketch{&it->second, shapes, b.flip, tint, static_cast<float>(w), static_cast<float>(h), {}, 0, false};
        if (crew_) {
            sketches_.push_back(std::move(sketch)); // painted with the frame's others, then drawn
        } else {
            // Without a crew the picture is painted whole on the spot and can be copied a few
            // lines below, with no second recording.
            paintRows(sketch, 0, sketch.picture->h);
            sketch.picture->bands = Raster::bandsOf(sketch.rows);
        }
    }
    Cached& c = it->second;
    // Asking for a picture counts as use even if it is not ready or the opacity turns out to be
    // zero, so the trimming leaves it alone.
    c.lastUsed = frame_;
    if (!c.ready) {
        if (underVeil_) return false; // drawn straight meanwhile, which the veil hides
        // Being asked for in view makes the sketch wanted: paintSketches then finishes it in this
        // frame, including one begun a few rows at a time under the veil, and has the frame
        // recorded again.
        for (Sketch& s : sketches_)
            if (s.picture == &c) s.wanted = true;
        return true; // finished with the frame's others, and drawn when the frame is recorded again
    }
    // Opacity works in steps of 1/255, so anything that rounds to 0 is dropped and anything that
    // rounds to 255 can use the fast opaque copy.
    auto a = static_cast<uint8_t>(std::lround(clamp01(alpha) * 255.0f));
    if (a == 0) return true;
    if (c.bands.empty()) return true; // nothing to see
    // Whole pixels: unscaled pictures copy fastest, and edges stay crisp.
    const int left = static_cast<int>(std::lround(b.cx - static_cast<float>(w) / 2)) - c.padLeft;
    // The box is rounded to whole pixels first and the padding taken off afterwards, so a picture
    // with leaning parts keeps its box exactly where an unpadded one would be.
    const int top = static_cast<int>(std::lround(b.cy - static_cast<float>(h) / 2)) - c.padTop;
    auto copyRows = [&](int y0, int y1, bool opaque) { out_->blit(c.image, left, top, y0, y1, opaque, a); };
    // Fully opaque rows are copied, the rest blended, and empty rows skipped: the same picture for
    // a fraction of the work. A faded picture blends all its rows.
    if (a == 255)
        for (const Raster::Band& band : c.bands) copyRows(band.y0, band.y1, band.opaque);
    else
        copyRows(c.bands.front().y0, c.bands.back().y1, false);
    return true;
}

// Paints rows y0 to y1 - 1 of a picture, which must be cleared beforehand. It writes just those
// rows of the pixels and of s.rows, so the crew can run it on several strips of one sketch at
// once.
void Renderer::paintRows(Sketch& s, int y0, int y1) {
    Cached& c = *s.picture;
    Raster raster(c.w, c.h, c.image.px.data(), y0, y1);
    raster.paint(s.shapes, s.flip, s.tint, static_cast<float>(c.padLeft), static_cast<float>(c.padTop), s.boxW, s.boxH);
    // For a sketch painted by the crew the vector already has this size and nothing moves. A real
    // resize here would pull the memory from under the other strips.
    s.rows.resize(static_cast<size_t>(c.h));
    for (int y = y0; y < y1; ++y) {
        // What the row shows has to be read before the conversion below, because Raster expects
        // straight-alpha pixels and the transform replaces them in place.
        s.rows[static_cast<size_t>(y)] = raster.rowShows(y);
        uint32_t* row = c.image.px.data() + static_cast<size_t>(y) * static_cast<size_t>(c.w);
        std::transform(row, row + c.w, row, fromStraightArgb);
    }
}

// With no helpers asked for, or none obtained, crew_ stays empty and drawPicture paints on the
// calling thread. Code that uses crew_ therefore tests it, or runs only when there are sketches,
// which are queued only with a crew.
void Renderer::paintWithHelpers(int helpers) {
    crew_ = helpers > 0 ? std::make_unique<PaintCrew>(helpers) : nullptr;
    if (crew_ && crew_->helpers() == 0) crew_.reset();
}

// Paints wanted sketches to the end and, under the veil, some rows of the others. Returns true if
// a wanted picture was finished, which tells draw() to record the frame again.
bool Renderer::paintSketches() {
    // Strips of about this many pixels, so a large picture is shared out among the helpers.
    constexpr size_t kStripPixels = 32'768;
    struct Strip {
        Sketch* sketch;
        int y0, y1;
    };
    std::vector<Strip> strips;
    std::vector<Sketch*> begun; // their memory is made first, each strip clearing its own rows
    bool replay = false;
    size_t hiddenRows = 0; // pixels of the rows painted for pictures under the veil
    for (Sketch& s : sketches_) {
        const int w = std::max(1, s.picture->w), h = s.picture->h;
        int to = h;
        if (!s.wanted) {
            // A picture nobody asked for in view moves on only while the veil is up and the budget
            // lasts. Otherwise it stays queued with the rows it has until it is wanted or trimmed.
            if (!veiled_ || hiddenRows >= kVeiledPaintBudget) continue;
            // Rounds up, so a budget with anything left yields at least one row and the sketch
            // makes progress. For a picture 300 wide and an untouched budget this is (400,000 +
            // 299) / 300 = 1334 rows, which may pass the budget by less than one row.
            const auto rows = static_cast<int>((kVeiledPaintBudget - hiddenRows + static_cast<size_t>(w) - 1) / static_cast<size_t>(w));
            to = std::min(h, s.done + rows);
            hiddenRows += static_cast<size_t>(to - s.done) * static_cast<size_t>(w);
        }
        replay = replay || s.wanted;
        // done is zero only before the first rows are handed out, so the memory is made once, and
        // a later frame keeps the rows already painted.
        if (s.done == 0) begun.push_back(&s);
        // A picture 1000 wide is cut into strips of 32 rows; with 100 rows left that makes 32, 32,
        // 32 and 4. The lower limit of 1 keeps the loop moving when a row is wider than a strip's
        // worth of pixels.
        const int step = std::max(1, static_cast<int>(kStripPixels / static_cast<size_t>(w)));
        for (int y = s.done; y < to; y += step) strips.push_back({&s, y, std::min(to, y + step)});
        s.done = to;
    }
    // Both vectors get their final size here, before the crew starts, since strips of the same
    // picture write into them side by side.
    for (Sketch* s : begun) {
        s->picture->image.px.resize(static_cast<size_t>(s->picture->w) * static_cast<size_t>(s->picture->h));
        s->rows.resize(static_cast<size_t>(s->picture->h));
    }
    crew_->run(strips.size(), [&](size_t i) {
        const Strip& strip = strips[i];
        Image& image = strip.sketch->picture->image;
        // Raster paints over what is there, so leftover values would blend into the picture.
        // Clearing strip by strip shares this work among the helpers too.
        std::fill(image.px.begin() + static_cast<std::ptrdiff_t>(strip.y0) * image.w,
                  image.px.begin() + static_cast<std::ptrdiff_t>(strip.y1) * image.w, 0u);
        paintRows(*strip.sketch, strip.y0, strip.y1);
    });
    // The bands need to know what every row shows, so they are made and the picture marked ready
    // only once its last row is done. Unfinished sketches stay and lose their wanted mark; the
    // next frame must ask again.
    std::erase_if(sketches_, [](Sketch& s) {
        s.wanted = false;
        if (s.done < s.picture->h) return false;
        s.picture->bands = Raster::bandsOf(s.rows);
        s.picture->ready = true;
        return true;
    });
    return replay;
}

// Ends the frame for the cache. Every 60th frame it drops pictures unused for more than 120
// frames, and whenever the cache is over its budget it drops the oldest until it fits.
void Renderer::trimPictures() {
    ++frame_;
    paintedThisFrame_ = 0;
    bool periodic = frame_ % 60 == 0;
    if (!periodic && cachedPixels_ <= kCacheBudget) return;
    std::vector<std::pair<uint64_t, std::string>> byAge;
    for (auto& [key, c] : pictures_) byAge.push_back({c.lastUsed, key});
    std::sort(byAge.begin(), byAge.end());
    for (auto& [used, key] : byAge) {
        bool stale = frame_ - used > 120;
        // The list runs from oldest to newest, so after the first picture that is not stale the
        // rest are not stale either, and with the budget met there is nothing left to do.
        if (!stale && cachedPixels_ <= kCacheBudget) break;
        // frame_ has already moved on: a picture drawn in frame 500 has lastUsed 500 while frame_
        // is 501. The cache may stay over its budget if the last frame alone needs that much.
        if (used + 1 >= frame_) break; // never drop what this frame drew
        auto it = pictures_.find(key);
        cachedPixels_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h);
        // This must come before the erase, as the sketch points into the entry and a later
        // paintSketches would write through it.
        if (!it->second.ready) std::erase_if(sketches_, [&](const Sketch& s) { return s.picture == &it->second; });
        pictures_.erase(it);
    }
}

Vec2 Renderer::worldToOutput(Vec2 w) const { return box_.toOutput(camera_.worldToCanvas(w)); }

// Empty recipes are remembered too, so an unknown id is looked up once for each frame number and
// logged at most once. If the first request was quiet, a later one that is not quiet logs nothing.
const std::vector<scenes::art::ArtShape>& Renderer::recipe(const std::string& id, int frame, bool quiet) {
    auto key = std::make_pair(id, frame);
    auto it = recipes_.find(key);
    if (it == recipes_.end()) {
        it = recipes_.emplace(key, scenes::art::artRecipe(id, frame)).first;
        if (it->second.empty() && !quiet) log_.info("No art recipe for \"" + id + "\": drawing its plain shape");
    }
    return it->second;
}

// Picks the picture for the animator's current state: art "hero" in state "attack" becomes
// "hero@attack" if that has a recipe. The initial state uses the plain art, and the first animator
// with a matching recipe wins. The result may refer to variant_, which the next call overwrites,
// so use it before calling again.
const std::string& Renderer::artNow(const GameObject& o, const std::string& art, int frame) {
    if (art.empty()) return art;
    for (const engine::Animator* a : o.animators()) {
        if (!a->controller || a->state() == a->controller->initial) continue;
        variant_.assign(art).append("@").append(a->state());
        if (!recipe(variant_, frame, /*quiet=*/true).empty()) return variant_;
    }
    return art;
}

// The members set here, from out_ to veiled_, are what the drawing methods read, so they must all
// be in place before record(). out_ is valid only during this call.
void Renderer::draw(const engine::World& world, Surface& out, const Letterbox& box, const Look& look,
                    const Pointer& pointer) {
    out_ = &out;
    box_ = box;
    camera_ = world.camera();
    pointer_ = pointer;
    // The canvas area is rounded to whole pixels and cut to the surface. Later clips are
    // intersected with clip_, which keeps drawing off the bars.
    engine::Rect area = box.canvasArea();
    clip_ = PixelRect{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                      static_cast<int>(std::lround(area.x + area.w)), static_cast<int>(std::lround(area.y + area.h))}
                .intersect({0, 0, out.width(), out.height()});
    largeText_ = look.largeText;
    reducedMotion_ = look.reducedMotion;

    hoveredObject_ = nullptr;
    hovered_ = nullptr;
    if (pointer.inside)
        for (GameObject* o = world.interfaceHit(pointer.canvas); o; o = o->parent())
            if (auto* b = o->get<engine::Button>()) {
                // The search climbs from the object that was hit to the nearest button and stops
                // there. If that button is not shown nothing is hovered, even if another button
                // lies further up.
                if (b->shown()) {
                    hoveredObject_ = o;
                    hovered_ = b;
                }
                break;
            }

    std::vector<std::pair<int, const GameObject*>> canvases;
    for (GameObject* o : world.objects())
        if (!o->destroyed() && o->activeInHierarchy() && isCanvasRoot(*o)) canvases.push_back({o->get<engine::Canvas>()->order, o});
    // Canvases of equal order keep the order in which the world lists them. A plain sort could
    // swap them.
    std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Under the veil, wherever it lies among the canvases: what is drawn over it is little.
    veil_ = nullptr;
    for (const auto& [order, root] : canvases)
        if (!veil_) veil_ = veiledBy(*root);
    veiled_ = veil_ != nullptr;

    record(world, canvases);
    // The frame met pictures for the first time: the crew paints them all at once, and the frame
    // is recorded again with them in place.
    if (!sketches_.empty() && paintSketches()) {
        // The second recording starts the frame again through beginFrame() and clears drawn_, so
        // what the first one recorded is not counted twice.
        replaying_ = true;
        record(world, canvases);
        replaying_ = false;
    }

    out.resetClip();
    out.endFrame(onlyWhatChanged_);
    out_ = nullptr;
    text_.endFrame();
    trimPictures();
}

// Sends the whole frame to the surface from back to front: bars, backdrop, world, then canvases.
// It may run twice in one frame, so whatever it gathers has to be reset here.
void Renderer::record(const engine::World& world, const std::vector<std::pair<int, const GameObject*>>& canvases) {
    Surface& out = *out_;
    out.beginFrame();
    // The bars only where the canvas does not cover the surface.
    out.resetClip();
    if (clip_ != PixelRect{0, 0, out.width(), out.height()})
        out.fillRect({0, 0, static_cast<float>(out.width()), static_cast<float>(out.height())}, kBars);
    out.setClip(clip_);
    engine::Rect area = box_.canvasArea();
    out.fillRect({area.x, area.y, area.w, area.h}, kCanvasBackdrop);
    drawn_.clear();
    // Everything visited before the veil counts as hidden. drawElement clears this on reaching the
    // veil, so the flag depends on the walk going strictly from back to front.
    underVeil_ = veiled_;
    drawWorld(world);
    for (auto& [order, root] : canvases) drawCanvas(world, *root, Transform{});
}

// Looks among the direct children of a canvas for a plain, fully opaque rectangle that covers the
// whole clip area. Art, rounded corners, a partial fill or any transparency rules a child out,
// since something beneath it could then show.
const GameObject* Renderer::veiledBy(const GameObject& top) const {
    if (!top.activeSelf() || top.displayAlpha() < 1.0f) return nullptr;
    for (const GameObject* o : top.children()) {
        const engine::Image* img = o->get<engine::Image>();
        if (o->destroyed() || !o->activeSelf() || !img || !img->art.empty() || img->color.a < 1.0f ||
            img->cornerRadius > 0.0f || (img->fill != engine::Fill::None && img->fillAmount < 1.0f) ||
            o->displayAlpha() < 1.0f)
            continue;
        const engine::Rect cr = engine::canvasRect(*o);
        const Vec2 a = box_.toOutput({cr.x, cr.y}), b = box_.toOutput({cr.x + cr.w, cr.y + cr.h});
        // The comparison is made in output pixels against the rounded clip, because a gap of one
        // pixel at an edge would reveal what is treated as hidden.
        if (a.x <= static_cast<float>(clip_.x0) && a.y <= static_cast<float>(clip_.y0) &&
            b.x >= static_cast<float>(clip_.x1) && b.y >= static_cast<float>(clip_.y1))
            return o;
    }
    return nullptr;
}

// ---- the world --------------------------------------------------------------------------------------
void Renderer::drawWorld(const engine::World& world) {
    // The sort key is band, then depth, then order. The two pointers are just carried along for
    // drawing.
    struct Item {
        int band, depth, order;
        const engine::Sprite* sprite;
        const GameObject* object;
    };
    // Pictures that stand on the ground (orders 1 to 19: the party, the enemies, prisoners, chests)
    // are drawn far to near by where their feet stand, on a grid of a sixteenth of a unit so figures on
    // one line keep their order; backdrops under them and what flies in front keep their order alone.
    constexpr int kStandingFirst = 1, kStandingLast = 19;
    auto itemOf = [](const engine::Sprite& s, const GameObject& o) {
        // Band 0 lies behind the standing figures and band 2 in front of them. Depth stays 0 in
        // both, so their order alone decides there.
        const int band = s.order < kStandingFirst ? 0 : s.order <= kStandingLast ? 1 : 2;
        int depth = 0;
        if (band == 1) {
            const float scaleY = o.worldScale().y;
            // The lower edge of the picture, with y up. Feet at -1 give depth 16 and feet at -2
            // give depth 32, so the figure standing lower on the screen sorts later and is drawn
            // in front. The absolute value keeps the feet at the bottom under a negative scale.
            const float feet = o.position().y + s.offset.y * scaleY - std::fabs(s.size.y * scaleY) / 2;
            depth = -static_cast<int>(std::lround(feet * 16.0f));
        }
        return Item{band, depth, s.order, &s, &o};
    };
    std::vector<Item> sprites;
    std::vector<const GameObject*> effects, labels;
    for (GameObject* o : world.objects()) {
        // Interface objects are left to drawCanvas, which knows their parents' pose scales and the
        // order of the canvases.
        if (o->destroyed() || !o->activeInHierarchy() || o->isInterface()) continue;
        if (auto* s = o->get<engine::Sprite>()) sprites.push_back(itemOf(*s, *o));
        if (o->get<engine::ParticleEffect>()) effects.push_back(o);
        if (o->get<engine::Image>() || o->get<engine::Text>()) labels.push_back(o);
    }
    std::stable_sort(sprites.begin(), sprites.end(), [](const Item& a, const Item& b) {
        return std::tie(a.band, a.depth, a.order) < std::tie(b.band, b.depth, b.order);
    });

    float unit = camera_.pixelsPerUnit * box_.scale; // output pixels per world unit
    for (const Item& it : sprites) {
        const GameObject& o = *it.object;
        float alpha = o.displayAlpha();
        if (alpha <= 0.001f) continue;
        Vec2 scale = o.worldScale() * chainPoseScale(o);
        Vec2 c = worldToOutput(o.displayPosition() + it.sprite->offset * scale);
        // Box sizes must be positive, so the sign of the scale moves into the flip: a negative x
        // scale and flipX together cancel out.
        Box b{c.x, c.y, std::fabs(it.sprite->size.x * scale.x) * unit, std::fabs(it.sprite->size.y * scale.y) * unit,
              it.sprite->flipX != (scale.x < 0)};
        // A sprite whose box lies wholly outside the clip is skipped before its recipe is looked
        // up or a picture is painted for it.
        if (c.x + b.w / 2 < static_cast<float>(clip_.x0) || c.x - b.w / 2 > static_cast<float>(clip_.x1) ||
            c.y + b.h / 2 < static_cast<float>(clip_.y0) || c.y - b.h / 2 > static_cast<float>(clip_.y1))
            continue;
        const int frame = costumeFrame(o);
        drawSprite(*it.sprite, artNow(o, it.sprite->art, frame), b, alpha, frame);
    }
    for (const GameObject* o : effects) {
        Vec2 c = worldToOutput(o->displayPosition());
        drawParticles(world, *o->get<engine::ParticleEffect>(), {c.x, c.y}, unit * chainPoseScale(*o) * std::fabs(o->worldScale().y),
                      o->displayAlpha());
    }
    for (const GameObject* o : labels) {
        float alpha = o->displayAlpha();
        if (alpha <= 0.001f) continue;
        Vec2 scale = o->worldScale() * chainPoseScale(*o);
        Vec2 c = worldToOutput(o->displayPosition());
        float w = std::fabs(o->size.x * scale.x) * unit, h = std::fabs(o->size.y * scale.y) * unit;
        FRect r{c.x - w / 2, c.y - h / 2, w, h};
        // A hundred canvas pixels count as one world unit here, so corner radii in canvas pixels
        // keep their proportion. drawElement uses the same 100 the other way round for particles;
        // change both together.
        if (auto* img = o->get<engine::Image>()) drawImage(*img, *o, r, alpha, unit / 100.0f);
        if (auto* t = o->get<engine::Text>()) drawText(*t, *o, r, alpha, box_.scale * std::fabs(scale.y));
    }
}

// ---- the interface ----------------------------------------------------------------------------------
void Renderer::drawCanvas(const engine::World& world, const GameObject& o, Transform t) {
    // Unlike the world's loop this tests activeSelf alone, as the walk never goes below an
    // inactive parent.
    if (o.destroyed() || !o.activeSelf()) return;
    float alpha = o.displayAlpha();
    if (alpha <= 0.001f) return; // nothing below can show through a faded-out parent
    float s = poseScale(o);
    if (s != 1.0f) {
        Vec2 pivot = o.displayPosition();
        // Moves the offset so that the pivot stays put while everything around it scales. With
        // pivot 100, s = 1.2 and scale 1 the offset becomes -20, and 100 * 1.2 - 20 is 100 again.
        // It uses the old t.scale, so it must come before the next line.
        t.offset = t.offset + pivot * ((1.0f - s) * t.scale);
        t.scale *= s;
    }
    engine::Rect cr = engine::canvasRect(o);
    Vec2 centre = t.apply({cr.x + cr.w / 2, cr.y + cr.h / 2});
    engine::Rect drawn{centre.x - cr.w * t.scale / 2, centre.y - cr.h * t.scale / 2, cr.w * t.scale, cr.h * t.scale};
    drawElement(world, o, drawn, alpha);
    // Children come after their parent and so lie over it. t is passed by value, so a pose reaches
    // the object's descendants but not its siblings.
    for (const GameObject* child : o.children()) drawCanvas(world, *child, t);
}

void Renderer::drawElement(const engine::World& world, const GameObject& o, const engine::Rect& cr, float alpha) {
    if (&o == veil_) underVeil_ = false; // the veil and what lies over it show
    Vec2 tl = box_.toOutput({cr.x, cr.y});
    FRect r{tl.x, tl.y, cr.w * box_.scale, cr.h * box_.scale};
    float elementScale = r.w > 0 && cr.w > 0 ? r.w / cr.w : box_.scale; // output pixels per canvas pixel here
    if (auto* img = o.get<engine::Image>()) drawImage(*img, o, r, alpha, elementScale);
    if (auto* s = o.get<engine::Sprite>()) {
        Vec2 ws = o.worldScale();
        Box b{r.x + r.w / 2, r.y + r.h / 2, std::fabs(s->size.x * ws.x) * elementScale, std::fabs(s->size.y * ws.y) * elementScale,
              s->flipX};
        const int frame = costumeFrame(o);
        drawSprite(*s, artNow(o, s->art, frame), b, alpha, frame);
    }
    if (auto* t = o.get<engine::Text>()) drawText(*t, o, r, alpha, elementScale);
    if (auto* p = o.get<engine::ParticleEffect>()) drawParticles(world, *p, {r.x + r.w / 2, r.y + r.h / 2}, 100.0f * elementScale, alpha);
}

// ---- pictures ---------------------------------------------------------------------------------------
void Renderer::drawSprite(const engine::Sprite& s, const std::string& art, const Box& b, float alpha, int frame) {
    // The recipe comes first. Without art, or with an empty recipe, the sprite falls back to its
    // plain shape in its own colour.
    bool drawn = false;
    if (!art.empty()) drawArt(art, frame, b, s.color, alpha, drawn);
    if (drawn) return;
    const Color c = s.color;
    const uint32_t shown = premultiplied(c, alpha) >> 24;
    if (shown == 0) return;
    FRect r{b.cx - b.w / 2, b.cy - b.h / 2, b.w, b.h};
    // An opaque rectangle has no soft edges worth keeping in a picture, so it is filled directly
    // and takes no room in the cache.
    if (s.shape == engine::Shape::Rect && shown == 255) {
        out_->fillRect(r, c);
        return;
    }
    scenes::art::ArtShape sh;
    // The shape fills the whole box, and its colour arrives as the tint. The same cached shape
    // therefore serves any sprite with equal size, flip, colour and shape.
    sh.w = sh.h = 1.0f;
    switch (s.shape) {
    case engine::Shape::Rect: sh.kind = scenes::art::ShapeKind::Rect; break;
    case engine::Shape::RoundRect:
        sh.kind = scenes::art::ShapeKind::RoundRect;
        // A fraction of the shorter side. The direct fill further down uses the same 0.2, so the
        // corners do not jump when the cached picture takes over.
        sh.radius = 0.2f;
        break;
    case engine::Shape::Circle: sh.kind = scenes::art::ShapeKind::Ellipse; break;
    case engine::Shape::Triangle:
        sh.kind = scenes::art::ShapeKind::Polygon;
        sh.points = {{0, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
        break;
    }
    if (drawPicture("shape:" + std::to_string(static_cast<int>(s.shape)), {sh}, b, s.color, alpha)) return;
    // Reached when drawPicture declines. These fills repeat the shapes above in output
    // coordinates, where y points down, so the triangle's tip is at r.y.
    switch (s.shape) {
    case engine::Shape::Rect: out_->fillRect(r, c, alpha); break;
    case engine::Shape::RoundRect: fillRoundRect(r, std::min(b.w, b.h) * 0.2f, c, alpha); break;
    case engine::Shape::Circle: out_->fillEllipse(b.cx, b.cy, b.w / 2, b.h / 2, c, alpha); break;
    case engine::Shape::Triangle: out_->fillPolygon({{b.cx, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, c, alpha); break;
    }
}

// `drawn` reports whether the id has a recipe, not whether pixels were put down: it is also true
// for a picture that waits for the second recording. The callers use it to decide on their plain
// shape.
void Renderer::drawArt(const std::string& id, int frame, const Box& b, Color tint, float alpha, bool& drawn) {
    const auto& shapes = recipe(id, frame);
    drawn = !shapes.empty();
    if (!drawn) return;
    // Scenery tiles repeat side by side, so they keep to their box; figures may lean out of theirs.
    bool tile = id.rfind("bg:", 0) == 0 || id.rfind("splash", 0) == 0;
    if (drawPicture("art:" + id + "#" + std::to_string(frame), shapes, b, tint, alpha, tile)) return;
    // Draws the recipe straight onto the surface when there is no picture for it. Recipe
    // coordinates are fractions of the box with y up, so y is subtracted, and a flip negates x
    // about the middle of the box.
    float fx = b.flip ? -1.0f : 1.0f;
    for (const scenes::art::ArtShape& sh : shapes) {
        Color c = tinted(sh.color, tint);
        float cx = b.cx + fx * sh.x * b.w, cy = b.cy - sh.y * b.h, w = sh.w * b.w, h = sh.h * b.h;
        switch (sh.kind) {
        case scenes::art::ShapeKind::Rect:
            if (sh.gradient) fillGradient({cx - w / 2, cy - h / 2, w, h}, c, tinted(sh.bottom, tint), alpha);
            else out_->fillRect({cx - w / 2, cy - h / 2, w, h}, c, alpha);
            break;
        case scenes::art::ShapeKind::RoundRect:
            fillRoundRect({cx - w / 2, cy - h / 2, w, h}, sh.radius * std::min(w, h), c, alpha);
            break;
        case scenes::art::ShapeKind::Ellipse: out_->fillEllipse(cx, cy, w / 2, h / 2, c, alpha); break;
        case scenes::art::ShapeKind::Polygon: {
            std::vector<Vec2> pts;
            pts.reserve(sh.points.size());
            for (Vec2 p : sh.points) pts.push_back({b.cx + fx * p.x * b.w, b.cy - p.y * b.h});
            out_->fillPolygon(pts, c, alpha);
            break;
        }
        }
    }
}

void Renderer::drawImage(const engine::Image& img, const GameObject& o, FRect r, float alpha, float pixelScale) {
    float a = alpha * img.color.a;
    if (a <= 0.004f) return;
    float fill = clamp01(img.fillAmount);
    // Keeps the unfilled rectangle: a partly filled picture is drawn at full size and clipped to
    // r, where scaling it into r would squash it.
    FRect whole = r;
    if (img.fill == engine::Fill::Horizontal) r.w *= fill;
    else if (img.fill == engine::Fill::Vertical) {
        // A vertical fill grows from the bottom: at 0.3 of a height of 100 the top moves down by
        // 70 and 30 remain.
        r.y += r.h * (1.0f - fill);
        r.h *= fill;
    }
    if (r.w <= 0.5f || r.h <= 0.5f) return;
    // The radius is limited by the filled part and not by the whole image, so the end of a nearly
    // empty bar does not get corners larger than itself.
    float radius = std::min(img.cornerRadius * pixelScale, std::min(r.w, r.h) / 2);
    Color colour = img.color;
    const engine::Button* button = o.isInterface() ? o.get<engine::Button>() : nullptr;
    bool hovered = button && &o == hoveredObject_;
    bool pressed = hovered && pointer_.held;
    if (button) {
        // A disabled button goes over halfway to grey and does not react to the pointer, since the
        // hover tint is tried only when it is interactable.
        if (!button->interactable) colour = mix(colour, {0.5f, 0.5f, 0.5f, 1}, 0.55f);
        else if (hovered) colour = mix(colour, {1, 1, 1, 1}, 0.2f);
    }

    if (!img.art.empty()) {
        // A partly filled picture shows the filled part of the whole picture.
        bool clipped = img.fill != engine::Fill::None && fill < 1.0f;
        if (clipped) {
            PixelRect c{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x) + static_cast<int>(std::ceil(r.w)),
                        static_cast<int>(r.y) + static_cast<int>(std::ceil(r.h))};
            // Cut to clip_ so that a filled picture partly outside the canvas does not paint over
            // the bars. The clip must be put back before anything else is drawn.
            out_->setClip(c.intersect(clip_));
        }
        bool drawn = false;
        // Passes alpha and not a: the image's own opacity is already in colour, which goes along
        // as the tint, and would otherwise count twice.
        drawArt(img.art, costumeFrame(o), Box{whole.x + whole.w / 2, whole.y + whole.h / 2, whole.w, whole.h}, colour, alpha, drawn);
        if (clipped) out_->setClip(clip_);
        if (drawn) return;
    }

    if (!button && radius <= 0.5f && (premultiplied(colour, alpha) >> 24) == 255) {
        out_->fillRect(r, colour);
        return;
    }
    if (!button && radius <= 0.5f && fillPlain(r, colour, alpha)) return;
    // Buttons stand a little off the page: a shadow under them, a sheen on top, sunk while pressed.
    float depth = button ? std::max(2.0f, 5.0f * pixelScale) : 0.0f;
    float sink = pressed ? depth * 0.7f : 0.0f;
    // The picture is taller than the button by its depth. At pixelScale 1 a button 40 high has
    // depth 5 and H = 45: the shadow covers 5 to 45, the face 0 to 40, or 3.5 to 43.5 while
    // pressed. The face moves inside a picture that stays in place.
    float H = r.h + depth;
    std::vector<scenes::art::ArtShape> shapes;
    // Adds one layer, given in pixels from the top, as fractions of the box with y up. A face with
    // top 0 and height 40 in H = 45 gets h = 0.889 and y = 0.5 - 20 / 45 = 0.056. Layers paint in
    // the order they are added: shadow, face, sheen.
    auto band = [&](float top, float height, float inset, float rad, Color c) {
        scenes::art::ArtShape sh;
        float w = r.w - 2 * inset;
        if (w <= 0 || height <= 0) return;
        sh.kind = rad > 0.5f ? scenes::art::ShapeKind::RoundRect : scenes::art::ShapeKind::Rect;
        sh.color = c;
        sh.w = w / r.w;
        sh.h = height / H;
        sh.y = 0.5f - (top + height / 2) / H;
        sh.radius = rad / std::min(w, height);
        shapes.push_back(sh);
    };
    if (button) band(depth, r.h, 0, radius, mix(colour, {0, 0, 0, 1}, 0.55f));
    band(sink, r.h, 0, radius, colour);
    if (button && r.h > 8) band(sink + 2, r.h * 0.42f, 2, std::max(0.0f, radius - 2), {1, 1, 1, 0.16f * colour.a});
    char what[96];
    // The name holds what shapes the layers apart from the size, which drawPicture adds. Hovered,
    // disabled and pressed buttons differ in colour or sink and so get pictures of their own. A
    // new property that changes the look must be added here.
    std::snprintf(what, sizeof what, "img:%s:%.1f:%.1f:%.1f", hexOf(colour).c_str(), static_cast<double>(radius),
                  static_cast<double>(depth), static_cast<double>(sink));
    // The tint is white because the layers carry their final colours. The box is centred on r.y +
    // H / 2, which puts its top edge at r.y.
    if (drawPicture(what, shapes, Box{r.x + r.w / 2, r.y + H / 2, r.w, H}, {1, 1, 1, 1}, alpha)) return;
    if (radius > 0.5f) fillRoundRect(r, radius, colour, alpha);
    else out_->fillRect(r, colour, alpha);
}

// Fills a translucent square-cornered rectangle without a cached picture. The rounding and the
// size limit match drawPicture, so the result lands on the same pixels. False means too large, in
// which case drawPicture declines as well and drawImage fills the rectangle directly.
bool Renderer::fillPlain(FRect r, Color colour, float alpha) {
    // Placed as drawPicture places a picture of the rectangle's box.
    const Box b{r.x + r.w / 2, r.y + r.h / 2, r.w, r.h};
    const int w = static_cast<int>(std::lround(b.w)), h = static_cast<int>(std::lround(b.h));
    if (w <= 0 || h <= 0) return true;
    if (static_cast<size_t>(w) * static_cast<size_t>(h) > kCacheBudget / 4) return false;
    const auto a = static_cast<uint8_t>(std::lround(clamp01(alpha) * 255.0f));
    if (a == 0) return true;
    // Such a picture is one pixel all over: the colour painted over nothing, wholly covered.
    auto same = [&](const PlainPixel& p) {
        // Compares the exact channels, not their 8-bit rounding, so a remembered pixel is reused
        // only for the colour that produced it.
        return p.colour.r == colour.r && p.colour.g == colour.g && p.colour.b == colour.b && p.colour.a == colour.a;
    };
    auto known = std::find_if(plainPixels_.begin(), plainPixels_.end(), same);
    if (known == plainPixels_.end()) {
        // Letting Raster paint a single pixel gives the same rounding as a whole picture would
        // have.
        Raster dot(1, 1);
        dot.fillRect(0, 0, 1, 1, colour, colour);
        constexpr size_t kKept = 32;
        // The entry added first goes when 32 are held, however recently it was used. Erasing
        // before inserting matters, as `known` must point into the final list.
        if (plainPixels_.size() >= kKept) plainPixels_.erase(plainPixels_.begin());
        known = plainPixels_.insert(plainPixels_.end(), {colour, fromStraightArgb(dot.at(0, 0))});
    }
    const int left = static_cast<int>(std::lround(b.cx - static_cast<float>(w) / 2));
    const int top = static_cast<int>(std::lround(b.cy - static_cast<float>(h) / 2));
    out_->fillPixels({left, top, left + w, top + h}, known->pixel, a);
    return true;
}

void Renderer::drawText(const engine::Text& t, const GameObject& o, FRect r, float alpha, float pixelsPerCanvasPixel) {
    if (t.text.empty()) return;
    const uint32_t colour = premultiplied(t.color, alpha);
    if ((colour >> 24) == 0) return;
    // The size in canvas pixels (the scales of the label and its parents included), grown for large text.
    const float size = engine::textSize(t.fontSize * pixelsPerCanvasPixel / box_.scale, largeText_);
    // Sizes are whole output pixels from here on, and letters under 3 pixels are not drawn.
    int px = static_cast<int>(std::lround(size * box_.scale));
    if (px < 3) return;
    // The edge grows with the letters.
    const int outline = t.outline > 0 ? std::max(1, static_cast<int>(std::lround(t.outline * static_cast<float>(px) / t.fontSize))) : 0;
    // Wrapping needs a width. With 0 the width test in overflows is switched off as well, so a
    // label without a box is not shrunk for being long.
    int wrap = r.w > 1 ? static_cast<int>(std::floor(r.w)) : 0;
    const TextCache::Block* block = text_.layout(t.text, px, t.bold, wrap, outline);
    if (!block) return;
    // A label that does not fit its box even wrapped is drawn smaller until it does: the last resort
    // once the layout has given it what room it can, and never below what the player's text size allows.
    const float smallest = largeText_ ? engine::kLargeTextFloor : std::min(size, std::max(14.0f, size * 0.6f));
    // The floor in output pixels. For a size of 30 at box scale 1 in normal text it is max(14, 18)
    // = 18, and a label that starts below 14 is not shrunk at all.
    const int minPx = std::max(3, static_cast<int>(std::lround(smallest * box_.scale)));
    // Allows one pixel of extra width and a fifth of the letter size in height, so rounding alone
    // does not shrink a label. px is captured by reference, so the allowance shrinks with the
    // letters.
    auto overflows = [&](const TextCache::Block& b) {
        const float slack = 0.2f * static_cast<float>(px);
        return (wrap > 0 && static_cast<float>(b.width) > r.w + 1.0f) ||
               (r.h > 0 && static_cast<float>(b.height) > r.h + slack);
    };
    while (px > minPx && overflows(*block)) {
        // Cutting off the fraction makes each step at least one pixel, so the loop ends. From 30
        // with a floor of 18 it tries 27, 24, 22, 20 and 18.
        px = std::max(minPx, static_cast<int>(static_cast<float>(px) * 0.92f));
        const TextCache::Block* smaller = text_.layout(t.text, px, t.bold, wrap, outline);
        if (!smaller) break;
        block = smaller;
    }
    // A label without a height is centred on r.y itself.
    float top = r.h > 0 ? centreBlock(r.y, r.h, static_cast<float>(block->height)) : r.y - static_cast<float>(block->height) / 2;
    // Light labels get a soft dark shadow so they read over bright scenery; outlined ones have their edge.
    float lum = 0.3f * t.color.r + 0.59f * t.color.g + 0.11f * t.color.b;
    float shadow = outline == 0 && lum > 0.55f ? std::max(1.0f, static_cast<float>(px) / 16.0f) : 0.0f;
    const uint32_t edge = premultiplied(t.outlineColor, alpha * t.color.a);
    // While the lines are gathered, w and h hold the right and bottom edges, not sizes. The
    // inverted start lets the first pixel set all four, and leaves w below x if no pixel counts.
    FRect ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i < block->lines.size(); ++i) {
        const TextCache::Line& line = block->lines[i];
        // An empty line draws nothing but still takes its place, since y is worked out from the
        // line's index.
        if (line.mask.a.empty()) continue;
        float x = alignLine(t.align, r.x, r.w, static_cast<float>(line.width));
        float y = top + static_cast<float>(i) * static_cast<float>(block->lineSkip);
        const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
        // The edge goes down before the letters, which then cover its middle. Its mask reaches
        // `outline` pixels further to the left and top, so it is placed that much earlier.
        if (outline > 0) out_->blitMask(line.outline, ix - outline, iy - outline, edge);
        if (shadow > 0) {
            const int sx = static_cast<int>(std::lround(x + shadow)), sy = static_cast<int>(std::lround(y + shadow));
            // The shadow has 45% of the label's own opacity, so both fade out together. The
            // coloured letters have masks of their own and need their shadows drawn separately.
            const uint32_t dark = premultiplied({0, 0, 0, 1}, 0.45f * static_cast<float>(colour >> 24) / 255.0f);
            out_->blitMask(line.mask, sx, sy, dark);
            for (const TextCache::Line::Tint& tint : line.tints) out_->blitMask(tint.mask, sx + tint.x, sy, dark);
        }
        out_->blitMask(line.mask, ix, iy, colour);
        // Letters the colour markup paints in a colour of their own, at the label's opacity.
        for (const TextCache::Line::Tint& tint : line.tints)
            out_->blitMask(tint.mask, ix + tint.x, iy, premultiplied(tint.colour.withAlpha(t.color.a), alpha));
        if (recordText_) {
            // The letters' own box: the rows and columns of the masks that show something.
            auto inkOf = [&](const Mask& m, int ox) {
                for (int my = 0; my < m.h; ++my)
                    for (int mx = 0; mx < m.w; ++mx)
                        if (m.a[static_cast<size_t>(my) * static_cast<size_t>(m.w) + static_cast<size_t>(mx)] > 64) {
                            ink.x = std::min(ink.x, static_cast<float>(ox + mx));
                            ink.y = std::min(ink.y, static_cast<float>(iy + my));
                            ink.w = std::max(ink.w, static_cast<float>(ox + mx + 1));
                            ink.h = std::max(ink.h, static_cast<float>(iy + my + 1));
                        }
            };
            inkOf(line.mask, ix);
            for (const TextCache::Line::Tint& tint : line.tints) inkOf(tint.mask, ix + tint.x);
        }
    }
    // Turns the gathered edges into a size. Labels with no visible pixel are left out of the
    // record.
    if (recordText_ && ink.w > ink.x) drawn_.push_back({t.text, px, {ink.x, ink.y, ink.w - ink.x, ink.h - ink.y}, &o});
}

// Works out every particle from the effect's age and a seed, and stores nothing between frames.
// The same moment gives the same picture, so a second recording of a frame matches the first.
void Renderer::drawParticles(const engine::World& world, const engine::ParticleEffect& p, Vec2 origin, float unitPixels,
                             float alpha) {
    if (!p.isPlaying() || alpha <= 0.001f) return;
    float t = static_cast<float>(world.time() - p.startedAt());
    double started = p.startedAt();
    uint64_t startBits = 0;
    // Takes the start time's exact bits, so playings of the same effect begun at different moments
    // scatter differently, while one playing keeps its seed throughout.
    std::memcpy(&startBits, &started, sizeof startBits);
    uint64_t seed = p.gameObject().id() * 0x100000001b3ull ^ startBits;
    // The lower limit also keeps the divisions by the duration away from zero.
    float duration = std::max(0.05f, p.duration);
    const float u0 = std::clamp(t / duration, 0.0f, 1.0f);
    const float easeOut = 1.0f - (1.0f - u0) * (1.0f - u0);
    // The rings and flashes of a hit: drawn whole from the effect's age, not as particles.
    if (p.kind == "ripple" || p.kind == "ring") {
        if (!p.loop && t > duration) return;
        // A ripple spreads from the finger; a ring (reduced motion) only fades where it is.
        const bool spreads = p.kind == "ripple";
        // A ripple grows from 0.14 to 0.48 units, fast at first: halfway through its time easeOut
        // is already 0.75. Its line thins from 0.09 to 0.02 units meanwhile.
        float radius = (spreads ? 0.14f + 0.34f * easeOut : 0.3f) * unitPixels;
        float width = (spreads ? 0.07f * (1.0f - u0) + 0.02f : 0.05f) * unitPixels;
        out_->fillRing(origin.x, origin.y, radius, radius - width, p.color, alpha * 0.85f * (1.0f - u0));
        if (spreads && u0 < 0.35f)
            out_->fillEllipse(origin.x, origin.y, 0.1f * unitPixels, 0.1f * unitPixels, p.color, alpha * 0.5f * (1.0f - u0 / 0.35f));
        return;
    }
    if (p.kind == "flash" || p.kind == "pop") {
        // Flashes are what reduced motion turns off.
        if (t > duration || reducedMotion_) return;
        const bool pop = p.kind == "pop";
        // A bright star where a critical blow lands, or the ring and shards of a body that pops.
        float reach = (pop ? 0.35f + 0.75f * easeOut : 0.25f + 0.55f * easeOut) * unitPixels;
        float fade = 1.0f - u0;
        out_->fillEllipse(origin.x, origin.y, reach * 0.45f * fade, reach * 0.45f * fade, {1, 1, 1, 1}, alpha * fade);
        if (pop) out_->fillRing(origin.x, origin.y, reach, reach * (0.82f + 0.1f * u0), p.color, alpha * fade);
        const int rays = std::max(4, p.count);
        for (int i = 0; i < rays; ++i) {
            // The random shift is at most 0.3 of the gap between two rays, so they look uneven but
            // keep their order around the circle.
            float ang = 2 * kPi * (static_cast<float>(i) + 0.3f * particleRandom(seed, i, 0)) / static_cast<float>(rays);
            float len = reach * (0.7f + 0.3f * particleRandom(seed, i, 1));
            float inner = pop ? len * 0.55f : len * 0.15f;
            // The added half pixel keeps a ray from shrinking to nothing before it has faded.
            float half = (pop ? 0.035f : 0.05f) * unitPixels * fade + 0.5f;
            // The sine is negated because output y points down. n is d turned by a right angle and
            // gives the ray its width.
            Vec2 d{std::cos(ang), -std::sin(ang)}, n{-d.y, d.x};
            Vec2 a = origin + d * inner, b = origin + d * len;
            // A kite: two side points at `inner`, the tip at `len`, and a tail point slightly
            // nearer the centre. Rays alternate between white and the effect's colour.
            out_->fillPolygon({a + n * half, b, a - n * half, origin + d * (inner * 0.8f)}, i % 2 ? p.color : Color{1, 1, 1, 1},
                              alpha * fade);
        }
        return;
    }
    enum { Burst, Smoke, Sparkle, Rise } kind = Burst;
    if (p.kind == "smoke") kind = Smoke;
    else if (p.kind == "sparkle") kind = Sparkle;
    else if (p.kind == "rise" || p.kind == "stream") kind = Rise;
    for (int i = 0; i < p.count; ++i) {
        // Draw 0 sets the lifetime, 1 the phase in a loop, 2 and 3 the path, 4 the size and 5 the
        // shade. A new property needs a number of its own.
        auto rnd = [&](int k) { return particleRandom(seed, i, k); };
        float life = duration * (0.55f + 0.45f * rnd(0));
        // In a loop each particle starts at its own phase and wraps after the duration. Lives last
        // 55 to 100% of that, so with duration 1 and life 0.7 a particle at age 0.8 is resting and
        // is skipped.
        float age = p.loop ? std::fmod(t + rnd(1) * duration, duration) : t;
        if (age < 0 || age > life) continue;
        float u = age / life;
        Vec2 pos;
        float size, a;
        switch (kind) {
        case Smoke: {
            // Angles spread up to 0.9 radians to either side of straight up, so smoke spreads
            // while it rises. It grows to 2.5 times its size as it fades.
            float ang = kPi / 2 + (rnd(2) - 0.5f) * 1.8f, speed = 0.4f + 0.7f * rnd(3);
            pos = Vec2{std::cos(ang), std::sin(ang)} * (speed * age);
            size = (0.12f + 0.1f * rnd(4)) * (1.0f + 1.5f * u);
            a = 0.7f * (1.0f - u);
            break;
        }
        case Sparkle: {
            pos = Vec2{rnd(2) - 0.5f, rnd(3) - 0.5f} * 0.8f + Vec2{0, 0.3f * age};
            // Half a sine wave: 0 at birth, 1 at mid-life, 0 at the end. It drives size and
            // opacity together, which makes the twinkle.
            float tw = std::sin(kPi * u);
            size = 0.05f * (0.5f + rnd(4)) * tw;
            a = tw;
            break;
        }
        case Rise:
            pos = {(rnd(2) - 0.5f) * 0.4f, 1.6f * age * (0.6f + 0.4f * rnd(3))};
            size = 0.05f + 0.04f * rnd(4);
            a = 1.0f - u;
            break;
        default: {
            float ang = 2 * kPi * rnd(2), speed = 1.2f + 2.0f * rnd(3);
            // The middle factor slows the flight towards the end of life, and the last term pulls
            // the particle down with the square of its age.
            pos = Vec2{std::cos(ang), std::sin(ang)} * (speed * age * (1.0f - 0.35f * u)) + Vec2{0, -1.5f * age * age};
            size = (0.06f + 0.06f * rnd(4)) * (1.0f - 0.5f * u);
            a = 1.0f - u;
            break;
        }
        }
        float shadeBy = 0.85f + 0.3f * rnd(5);
        Color c{p.color.r * shadeBy, p.color.g * shadeBy, p.color.b * shadeBy, p.color.a};
        float rad = size * unitPixels;
        // Dots under 0.4 pixels in radius would hardly show, so they are not drawn.
        if (rad < 0.4f) continue;
        out_->fillEllipse(origin.x + pos.x * unitPixels, origin.y - pos.y * unitPixels, rad, rad, c, a * alpha);
    }
}

// ---- filled shapes ----------------------------------------------------------------------------------
void Renderer::fillGradient(FRect r, Color top, Color bottom, float alpha) {
    // Bands of flat colour: cheap, and smooth enough at these sizes.
    int bands = std::clamp(static_cast<int>(r.h / 6.0f), 1, 64);
    // Strips are about 6 pixels high, between 1 and 64 of them. A height of 60 gives 10, with t
    // running from 0 to 1 in ninths, so the first and last have exactly the end colours.
    for (int i = 0; i < bands; ++i) {
        float t = bands == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(bands - 1);
        Color c = mix(top, bottom, t);
        // mix keeps the first colour's opacity, so the opacity has to be blended separately.
        c.a = top.a + (bottom.a - top.a) * t;
        // The end of one strip and the start of the next round down from the same value, so they
        // meet without a gap or a doubled row.
        float y0 = std::floor(r.y + r.h * static_cast<float>(i) / static_cast<float>(bands));
        float y1 = std::floor(r.y + r.h * static_cast<float>(i + 1) / static_cast<float>(bands));
        out_->fillRect({r.x, y0, r.w, std::max(1.0f, y1 - y0)}, c, alpha);
    }
}

void Renderer::fillRoundRect(FRect r, float radius, Color c, float alpha) {
    radius = std::min(radius, std::min(r.w, r.h) / 2);
    if (radius < 0.75f) {
        out_->fillRect(r, c, alpha);
        return;
    }
    // Straight pieces per corner, more for larger ones: a radius of 12 gives 4, and the limits are
    // 2 and 10.
    int k = std::clamp(static_cast<int>(radius / 3.0f), 2, 10);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(4 * (k + 1)));
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= k; ++i) {
            // Each corner sweeps a quarter turn, starting at -90 degrees for the top right. With y
            // down the walk goes on to bottom right, bottom left and top left, so the order of
            // `centres` must match or the outline crosses itself.
            float a = (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / static_cast<float>(k)) * kPi / 2;
            pts.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    out_->fillPolygon(pts, c, alpha);
}

} // namespace platform::canvas
