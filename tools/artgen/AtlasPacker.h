#pragma once

#include <cstddef>
#include <vector>

namespace lc::artgen {

struct PackRect {
    int w = 0, h = 0;  // in
    int x = 0, y = 0;  // out
};

// Shelf packing: tallest first, rows left to right; tries widths in steps of 64
// and keeps the squarest small sheet. Padding keeps neighbours from bleeding under
// linear filtering.
class AtlasPacker {
  public:
    static constexpr int kMaxSize = 4096;
    // Places every rect; returns false when they do not fit kMaxSize.
    static bool Pack(std::vector<PackRect>& rects, int padding, int& sheetW, int& sheetH);

  private:
    static int ShelfHeight(std::vector<PackRect>& rects, const std::vector<std::size_t>& order, int width,
                           int padding);
};

}  // namespace lc::artgen
