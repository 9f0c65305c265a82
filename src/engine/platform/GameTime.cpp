#include "engine/platform/GameTime.h"

#include <atomic>

namespace lc::engine {

namespace {

std::atomic<double> deltaTime{0.0};
std::atomic<double> unscaledDeltaTime{0.0};
std::atomic<double> timeNow{0.0};
std::atomic<double> unscaledTime{0.0};
std::atomic<double> timeScale{1.0};
std::atomic<long long> frameCount{0};
std::atomic<bool> paused{false};

}  // namespace

double GameTime::DeltaTime() {
    return deltaTime.load();
}
double GameTime::UnscaledDeltaTime() {
    return unscaledDeltaTime.load();
}
double GameTime::Time() {
    return timeNow.load();
}
double GameTime::UnscaledTime() {
    return unscaledTime.load();
}
double GameTime::TimeScale() {
    return timeScale.load();
}
long long GameTime::FrameCount() {
    return frameCount.load();
}

void GameTime::SetTimeScale(double s) {
    timeScale.store(s < 0.0 ? 0.0 : s);
}

void GameTime::SetPaused(bool p) {
    paused.store(p);
}

bool GameTime::Paused() {
    return paused.load();
}

void GameTime::Advance(double unscaledDt) {
    if (unscaledDt < 0.0) unscaledDt = 0.0;
    const double scaled = paused.load() ? 0.0 : unscaledDt * timeScale.load();
    unscaledDeltaTime.store(unscaledDt);
    deltaTime.store(scaled);
    unscaledTime.store(unscaledTime.load() + unscaledDt);
    timeNow.store(timeNow.load() + scaled);
    frameCount.fetch_add(1);
}

void GameTime::Reset() {
    deltaTime.store(0.0);
    unscaledDeltaTime.store(0.0);
    timeNow.store(0.0);
    unscaledTime.store(0.0);
    timeScale.store(1.0);
    frameCount.store(0);
    paused.store(false);
}

}  // namespace lc::engine
