// How much of each pixel a convex shape covers, row by row: the smooth edges both software painters
// share (four samples down each pixel row, exact cover across it).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math.h"

namespace platform::canvas {

// Sub-rows sampled in each pixel row.
inline constexpr int kCoverSamples = 4;

// A pixel box: columns x0 to x1 and rows y0 to y1, the far edges outside it.
struct CoverBox {
    int x0, y0, x1, y1;
};

// For every pixel row of `box` the shape `pts` crosses, adds each pixel's covered share into
// `cover` (indexed by column, as wide as the box's far edge) and hands the row and its first and
// last touched columns to `row(y, lo, hi)`, which paints them and sets their cover back to 0.
template <class Row>
void coverConvex(const std::vector<engine::Vec2>& pts, CoverBox box, std::vector<float>& cover, Row row) {
    float minY = pts[0].y, maxY = pts[0].y;
    for (engine::Vec2 p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int y0 = std::max(box.y0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(box.y1 - 1, static_cast<int>(std::ceil(maxY)));
    const float left = static_cast<float>(box.x0), right = static_cast<float>(box.x1);
    for (int y = y0; y <= y1; ++y) {
        int lo = box.x1, hi = -1;
        for (int s = 0; s < kCoverSamples; ++s) {
            float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kCoverSamples;
            // A convex shape crosses each line in one span, from its leftmost to its rightmost crossing.
            float xl = 1e30f, xr = -1e30f;
            for (size_t i = 0; i < pts.size(); ++i) {
                engine::Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                    float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
                    xl = std::min(xl, x);
                    xr = std::max(xr, x);
                }
            }
            xl = std::max(xl, left);
            xr = std::min(xr, right);
            if (xr <= xl) continue;
            int il = static_cast<int>(std::floor(xl)),
                ir = std::min(box.x1 - 1, static_cast<int>(std::floor(xr)));
            // A pixel wholly inside the span is covered by exactly 1 (whole numbers are exact), so
            // the run between the two edge pixels takes a quarter each, in the vector lanes.
            const int in0 = std::max(il, static_cast<int>(std::ceil(xl)));
            const int in1 = std::min(ir, static_cast<int>(std::floor(xr)) - 1);
            auto edge = [&](int x) {
                float cov = std::min(xr, static_cast<float>(x + 1)) - std::max(xl, static_cast<float>(x));
                if (cov > 0) cover[static_cast<size_t>(x)] += cov / kCoverSamples;
            };
            if (in1 < in0) {
                for (int x = il; x <= ir; ++x) edge(x);
            } else {
                for (int x = il; x < in0; ++x) edge(x);
                float* run = cover.data() + in0;
                const size_t n = static_cast<size_t>(in1 - in0) + 1;
                for (size_t i = 0; i < n; ++i) run[i] += 1.0f / kCoverSamples;
                for (int x = in1 + 1; x <= ir; ++x) edge(x);
            }
            lo = std::min(lo, il);
            hi = std::max(hi, ir);
        }
        if (hi < lo) continue;
        row(y, lo, hi);
    }
}

} // namespace platform::canvas
