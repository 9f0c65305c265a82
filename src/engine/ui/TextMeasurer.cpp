#include "engine/ui/TextMeasurer.h"

#include "engine/ui/Utf8.h"

namespace lc::engine {

namespace {
const TextMeasurer* gMeasurer = nullptr;
unsigned gGeneration = 1;
}  // namespace

const TextMeasurer& TextMeasurer::Current() {
    static const FixedWidthMeasurer fallback;
    return gMeasurer ? *gMeasurer : fallback;
}

void TextMeasurer::SetCurrent(const TextMeasurer* measurer) {
    gMeasurer = measurer;
    ++gGeneration;
}

unsigned TextMeasurer::Generation() {
    return gGeneration;
}

float FixedWidthMeasurer::Width(std::string_view utf8, int size, bool) const {
    float w = 0;
    for (size_t pos = 0; pos < utf8.size();) w += Utf8::Next(utf8, pos) < 0x80 ? size * 0.5f : size;
    return w;
}

float FixedWidthMeasurer::LineHeight(int size, bool) const {
    return static_cast<float>(size);
}

float FixedWidthMeasurer::Ascent(int size, bool) const {
    return size * 0.8f;
}

}  // namespace lc::engine
