#include "engine/platform/GameTime.h"

#include <atomic>

namespace lc::engine {

namespace {

// Written by the main thread only, read anywhere: release stores and acquire loads are plain
// moves on the usual processors, where sequentially consistent stores cost a fence each frame.
constexpr auto kRead = std::memory_order_acquire;
constexpr auto kWrite = std::memory_order_release;

std::atomic<double> deltaTime{0.0};
std::atomic<double> unscaledDeltaTime{0.0};
std::atomic<double> timeNow{0.0};
std::atomic<double> unscaledTime{0.0};
std::atomic<double> timeScale{1.0};
std::atomic<long long> frameCount{0};
std::atomic<bool> paused{false};

}  // namespace

double GameTime::DeltaTime() {
    return deltaTime.load(kRead);
}
double GameTime::UnscaledDeltaTime() {
    return unscaledDeltaTime.load(kRead);
}
double GameTime::Time() {
    return timeNow.load(kRead);
}
double GameTime::UnscaledTime() {
    return unscaledTime.load(kRead);
}
double GameTime::TimeScale() {
    return timeScale.load(kRead);
}
long long GameTime::FrameCount() {
    return frameCount.load(kRead);
}

void GameTime::SetTimeScale(double s) {
    timeScale.store(s < 0.0 ? 0.0 : s, kWrite);
}

void GameTime::SetPaused(bool p) {
    paused.store(p, kWrite);
}

bool GameTime::Paused() {
    return paused.load(kRead);
}

void GameTime::Advance(double unscaledDt) {
    if (unscaledDt < 0.0) unscaledDt = 0.0;
    const double scaled = paused.load(kRead) ? 0.0 : unscaledDt * timeScale.load(kRead);
    unscaledDeltaTime.store(unscaledDt, kWrite);
    deltaTime.store(scaled, kWrite);
    unscaledTime.store(unscaledTime.load(kRead) + unscaledDt, kWrite);
    timeNow.store(timeNow.load(kRead) + scaled, kWrite);
    frameCount.store(frameCount.load(kRead) + 1, kWrite);
}

void GameTime::Reset() {
    deltaTime.store(0.0, kWrite);
    unscaledDeltaTime.store(0.0, kWrite);
    timeNow.store(0.0, kWrite);
    unscaledTime.store(0.0, kWrite);
    timeScale.store(1.0, kWrite);
    frameCount.store(0, kWrite);
    paused.store(false, kWrite);
}

}  // namespace lc::engine
