/*
 * Paints flat shapes into 32-bit pixels with alpha in the top byte and colour not multiplied by
 * it. Rectangles, round rectangles and ellipses become convex polygons; fillPolygon gets each
 * row's cover from coverConvex and blendRow mixes the colour in. All of them share cover_, which
 * must be all zero between rows, and the clip of rowFrom_, rowTo_, colFrom_ and colTo_. paint
 * narrows the column clip to save work when a picture is made of rectangles alone. bands then
 * sorts the finished rows by how opaque they are.
 */
#include "platform/canvas/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas/convex_cover.h"

namespace platform::canvas {

using engine::Color;
using engine::Vec2;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
} // namespace

Raster::Raster(int width, int height)
    : w_(std::max(0, width)), h_(std::max(0, height)), own_(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0u),
      px_(own_.data()), rowFrom_(0), rowTo_(h_), colTo_(w_), cover_(static_cast<size_t>(w_) + 2, 0.0f) {}

// Paints into pixels the caller owns and must keep alive. The pointer is to row 0 of the whole
// image, not to rowFrom, since rows are addressed as y * w_. A rowTo below rowFrom is raised to
// it, giving an empty range that paints nothing.
Raster::Raster(int width, int height, uint32_t* pixels, int rowFrom, int rowTo)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(pixels), rowFrom_(std::clamp(rowFrom, 0, h_)),
      rowTo_(std::clamp(rowTo, rowFrom_, h_)), colTo_(w_), cover_(static_cast<size_t>(w_) + 2, 0.0f) {}

Raster::Shows Raster::rowShows(int y) const {
    const uint32_t* row = px_ + static_cast<size_t>(y) * static_cast<size_t>(w_);
    bool any = false, all = true;
    for (int x = 0; x < w_; ++x) {
        uint32_t a = row[x] >> 24;
        any = any || a != 0;
        all = all && a == 0xff;
    }
    return all && w_ > 0 ? Shows::Everything : any ? Shows::Something : Shows::Nothing;
}

std::vector<Raster::Band> Raster::bands() const {
    std::vector<Shows> rows(static_cast<size_t>(h_));
    for (int y = 0; y < h_; ++y) rows[static_cast<size_t>(y)] = rowShows(y);
    return bandsOf(rows);
}

// Joins neighbouring rows into bands and leaves out the empty ones. An opaque run shorter than 8
// rows is treated as translucent, so it can merge with its neighbours. With 2 empty rows, 3
// partial, 5 opaque, 2 partial and 8 opaque, the bands are 2 to 12 translucent and 12 to 20
// opaque.
std::vector<Raster::Band> Raster::bandsOf(const std::vector<Shows>& rows) {
    constexpr int kShortestOpaqueRun = 8;
    const int h = static_cast<int>(rows.size());
    std::vector<std::pair<Shows, int>> runs; // kind and first row, in order
    for (int y = 0; y < h; ++y) {
        Shows k = rows[static_cast<size_t>(y)];
        if (runs.empty() || runs.back().first != k) runs.push_back({k, y});
    }
    std::vector<Band> out;
    for (size_t i = 0; i < runs.size(); ++i) {
        int y0 = runs[i].second, y1 = i + 1 < runs.size() ? runs[i + 1].second : h;
        if (runs[i].first == Shows::Nothing) continue;
        bool opaqueRun = runs[i].first == Shows::Everything && y1 - y0 >= kShortestOpaqueRun;
        if (!out.empty() && out.back().y1 == y0 && out.back().opaque == opaqueRun) out.back().y1 = y1;
        else out.push_back({y0, y1, opaqueRun});
    }
    return out;
}

// Blends c over columns x0 to x1, both included. Half-covered opaque white over opaque black has a
// = 0.5 and oa = 1, so each channel is 0.5 * 255, rounded to 128. Over an empty pixel oa equals a,
// and the colour stays as it is.
void Raster::blendRow(int y, const std::vector<float>& cover, int x0, int x1, Color c) {
    uint32_t* row = px_ + static_cast<size_t>(y) * static_cast<size_t>(w_);
    // A pixel wholly covered by an opaque colour takes that colour whatever lay under it: the
    // blend below gives exactly it (the old colour's share is nothing), found once for the row.
    auto solidChannel = [](float s) { return static_cast<uint32_t>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255.0f)); };
    const uint32_t solid = 0xff000000u | (solidChannel(c.r) << 16) | (solidChannel(c.g) << 8) | solidChannel(c.b);
    uint32_t lastUnder = 0, lastBlended = 0;
    float lastCover = -1.0f; // no pixel blended yet
    for (int x = x0; x <= x1; ++x) {
        // Cover is a sum of float shares and may pass 1 by rounding, hence the cap.
        float a = std::min(1.0f, cover[static_cast<size_t>(x)]) * c.a;
        if (a <= 0.0f) continue;
        if (a == 1.0f) {
            row[x] = solid;
            // An opaque colour's wholly covered run, laid at once.
            while (c.a == 1.0f && x < x1 && cover[static_cast<size_t>(x) + 1] >= 1.0f) row[++x] = solid;
            continue;
        }
        uint32_t d = row[x];
        // A run of the same pixel under the same cover (a wide translucent panel or its shadow over
        // one colour) blends to the same pixel: the last one is kept.
        if (d == lastUnder && a == lastCover) {
            row[x] = lastBlended;
            continue;
        }
        lastUnder = d;
        lastCover = a;
        float da = static_cast<float>(d >> 24) / 255.0f;
        // a is above 0 here, so oa is too, and the division in chan is sound.
        float oa = a + da * (1.0f - a);
        auto chan = [&](float s, int shift) {
            float dc = static_cast<float>((d >> shift) & 0xff) / 255.0f;
            float v = (s * a + dc * da * (1.0f - a)) / oa;
            return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        row[x] = (static_cast<uint32_t>(std::lround(oa * 255.0f)) << 24) | (chan(c.r, 16) << 16) | (chan(c.g, 8) << 8) | chan(c.b, 0);
        lastBlended = row[x];
    }
}

// The points must form a convex outline, in either direction. Fewer than three are turned away
// before coverConvex, which reads the first point unasked.
void Raster::fillPolygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3 || c.a <= 0.0f || colTo_ <= colFrom_ || rowTo_ <= rowFrom_) return;
    coverConvex(pts, {colFrom_, rowFrom_, colTo_, rowTo_}, cover_, [&](int y, int lo, int hi) {
        blendRow(y, cover_, lo, hi, c);
        // Cover left behind would be added to the next row's, or to the next shape's.
        std::fill(cover_.begin() + lo, cover_.begin() + hi + 1, 0.0f);
    });
}

void Raster::fillRect(float x, float y, float w, float h, Color top, Color bottom) {
    if (w <= 0 || h <= 0) return;
    if (top == bottom) {
        fillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, top);
        return;
    }
    // A gradient: one band per pixel row, its colour taken at the row's middle.
    int r0 = static_cast<int>(std::floor(y)), r1 = static_cast<int>(std::ceil(y + h));
    for (int r = std::max(r0, rowFrom_ - 1); r < std::min(r1, rowTo_ + 1); ++r) {
        // For y = 10 and h = 4, row 10 takes t = 0.125 and row 13 takes 0.875. The clamp serves
        // rows whose middle lies outside the rectangle.
        float t = std::clamp((static_cast<float>(r) + 0.5f - y) / h, 0.0f, 1.0f);
        Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                top.a + (bottom.a - top.a) * t};
        // The band is cut to the rectangle, so a first or last row covered in part still gets a
        // soft edge.
        float a = std::max(y, static_cast<float>(r)), b = std::min(y + h, static_cast<float>(r + 1));
        fillPolygon({{x, a}, {x + w, a}, {x + w, b}, {x, b}}, c);
    }
}

void Raster::fillEllipse(float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    // More sides for a larger ellipse: a radius of 10 gives 20 and one of 50 gives 52, up to 96.
    int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8f) + 12, 12, 96);
    std::vector<Vec2> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
    }
    fillPolygon(pts, c);
}

void Raster::fillRoundRect(float x, float y, float w, float h, float radius, Color c) {
    // Half the shorter side is the most a corner can take; beyond it the arcs would overlap and
    // the outline would no longer be convex.
    radius = std::min(radius, std::min(w, h) / 2);
    if (radius < 0.5f) {
        fillRect(x, y, w, h, c, c);
        return;
    }
    int k = std::clamp(static_cast<int>(radius / 2.0f), 3, 16);
    std::vector<Vec2> pts;
    const Vec2 centres[4] = {{x + w - radius, y + radius}, {x + w - radius, y + h - radius}, {x + radius, y + h - radius}, {x + radius, y + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= k; ++i) {
            // y grows downward, so the angles from -90 to 0 degrees draw the top right corner, and
            // the others follow clockwise in the order of centres. Each arc includes both its
            // ends, and the straight sides are the lines between arcs.
            float a = (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / static_cast<float>(k)) * kPi / 2;
            pts.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    fillPolygon(pts, c);
}

void Raster::paint(const std::vector<scenes::art::ArtShape>& shapes, bool flip, Color tint) {
    paint(shapes, flip, tint, 0, 0, static_cast<float>(w_), static_cast<float>(h_));
}

void Raster::paint(const std::vector<scenes::art::ArtShape>& shapes, bool flip, Color tint, float boxX, float boxY, float W,
                   float H) {
    const bool rectangles = std::all_of(shapes.begin(), shapes.end(),
                                        [](const scenes::art::ArtShape& s) { return s.kind == scenes::art::ShapeKind::Rect; });
    if (!rectangles || w_ < 16) {
        paintEveryPixel(shapes, flip, tint, boxX, boxY, W, H);
        return;
    }
    // A column's pixels depend only on how much of it each rectangle covers: wholly, not at all, or
    // in part at the column of either edge. Columns near an edge are painted one by one; between
    // them, every column is the first one's.
    const float fx = flip ? -1.0f : 1.0f;
    std::vector<int> edges{0, w_};
    for (const scenes::art::ArtShape& sh : shapes) {
        const float cx = boxX + W / 2 + fx * sh.x * W, w = sh.w * W;
        const float left = cx - w / 2, right = left + w;
        for (float e : {left, right}) {
            // Clamped while still a float, so an edge far outside can't overflow the int. Such an
            // edge adds only 0 or w_ to the list.
            const float at = std::clamp(std::floor(e), -2.0f, static_cast<float>(w_) + 2.0f);
            // An edge at 20.3 adds 19, 20, 21 and 22, which makes columns 19, 20 and 21 runs of
            // their own and starts the next run at 22.
            for (int k = -1; k <= 2; ++k) edges.push_back(std::clamp(static_cast<int>(at) + k, 0, w_));
        }
    }
    std::sort(edges.begin(), edges.end());
    // Without duplicates every run is at least one column wide, so column from exists.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int from = edges[i], to = edges[i + 1];
        // A run is a single column next to an edge, or the like columns between two edges.
        colFrom_ = from;
        colTo_ = from + 1;
        paintEveryPixel(shapes, flip, tint, boxX, boxY, W, H);
        for (int y = rowFrom_; y < rowTo_; ++y) {
            uint32_t* row = px_ + static_cast<size_t>(y) * static_cast<size_t>(w_);
            // Copies the finished pixel, with whatever lay under it, so the columns of a run must
            // be alike before painting too.
            std::fill(row + from + 1, row + to, row[from]);
        }
    }
    // The full width is put back, or later shapes would be clipped to the last column painted.
    colFrom_ = 0;
    colTo_ = w_;
}

void Raster::paintEveryPixel(const std::vector<scenes::art::ArtShape>& shapes, bool flip, Color tint, float boxX, float boxY,
                             float W, float H) {
    float fx = flip ? -1.0f : 1.0f;
    auto tinted = [&](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
    for (const scenes::art::ArtShape& s : shapes) {
        float cx = boxX + W / 2 + fx * s.x * W, cy = boxY + H / 2 - s.y * H, w = s.w * W, h = s.h * H;
        switch (s.kind) {
        case scenes::art::ShapeKind::Rect:
            fillRect(cx - w / 2, cy - h / 2, w, h, tinted(s.color), tinted(s.gradient ? s.bottom : s.color));
            break;
        case scenes::art::ShapeKind::RoundRect: fillRoundRect(cx - w / 2, cy - h / 2, w, h, s.radius * std::min(w, h), tinted(s.color)); break;
        case scenes::art::ShapeKind::Ellipse: fillEllipse(cx, cy, w / 2, h / 2, tinted(s.color)); break;
        case scenes::art::ShapeKind::Polygon: {
            std::vector<Vec2> pts;
            pts.reserve(s.points.size());
            for (Vec2 p : s.points) pts.push_back({boxX + W / 2 + fx * p.x * W, boxY + H / 2 - p.y * H});
            fillPolygon(pts, tinted(s.color));
            break;
        }
        }
    }
}

} // namespace platform::canvas
