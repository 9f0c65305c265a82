#include "engine/platform/RandomService.h"

#include <algorithm>
#include <chrono>

namespace lc::engine {

namespace {

// 2^24 + 1 evenly spaced floats, each exactly representable, so both 0 and 1 occur.
constexpr std::uint64_t kUnitSteps = 1u << 24;

thread_local RandomService* threadService = nullptr;

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

RandomService::RandomService() : RandomService(ClockSeed()) {}

RandomService::RandomService(std::uint64_t seed) : engine_(seed), seed_(seed) {}

RandomService& RandomService::Instance() {
    if (threadService) return *threadService;
    static RandomService global;
    return global;
}

void RandomService::SetThreadInstance(RandomService* service) {
    threadService = service;
}

void RandomService::Seed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

float RandomService::Value01() {
    const std::uint32_t step = Below(static_cast<std::uint32_t>(kUnitSteps + 1));
    return static_cast<float>(static_cast<double>(step) / static_cast<double>(kUnitSteps));
}

int RandomService::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

// Lemire's multiply-and-shift over the engine's upper 32 bits, with the few low products
// that would favour some results drawn again.
std::uint32_t RandomService::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    std::uint64_t product = static_cast<std::uint64_t>(engine_() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(engine_() >> 32) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

float RandomService::Range(float minInclusive, float maxInclusive) {
    const float t = Value01();
    const float v = minInclusive + (maxInclusive - minInclusive) * t;
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(v, lo, hi);
}

}  // namespace lc::engine
