#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace lc::artgen {

int AtlasPacker::ShelfHeight(std::vector<PackRect>& rects, const std::vector<size_t>& order, int width,
                             int padding) {
    int x = padding, y = padding, rowH = 0;
    for (size_t i : order) {
        PackRect& r = rects[i];
        if (r.w + 2 * padding > width) return -1;
        if (x + r.w + padding > width) {
            y += rowH + padding;
            x = padding;
            rowH = 0;
        }
        r.x = x;
        r.y = y;
        x += r.w + padding;
        rowH = std::max(rowH, r.h);
    }
    return y + rowH + padding;
}

bool AtlasPacker::Pack(std::vector<PackRect>& rects, int padding, int& sheetW, int& sheetH) {
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rects[a].h != rects[b].h ? rects[a].h > rects[b].h : rects[a].w > rects[b].w;
    });
    // Smallest longest side wins (GPUs cap texture sides), then the smallest area.
    long bestSide = -1, bestArea = -1;
    int bestW = 0;
    for (int w = 128; w <= kMaxSize; w += 64) {
        int h = ShelfHeight(rects, order, w, padding);
        if (h < 0 || h > kMaxSize) continue;
        long side = std::max(w, h), area = static_cast<long>(w) * h;
        if (bestSide < 0 || side < bestSide || (side == bestSide && area < bestArea)) {
            bestSide = side;
            bestArea = area;
            bestW = w;
        }
    }
    if (bestArea < 0) return false;
    sheetW = bestW;
    sheetH = ShelfHeight(rects, order, bestW, padding);
    return true;
}

}  // namespace lc::artgen
