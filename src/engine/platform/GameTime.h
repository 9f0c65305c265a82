#pragma once

namespace lc::engine {

// Frame time, scaled and unscaled, and the global time scale. Advanced once per frame by the
// frame loop; the values may be read from any thread.
class GameTime {
  public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double Time();
    static double UnscaledTime();
    static double TimeScale();
    static void SetTimeScale(double s);  // negative scales are taken as 0
    // Game time stands still (scaled steps are 0) while something takes the whole screen, as a
    // phone's full-screen advert does; the time scale setting is kept. Unscaled time runs on.
    static void SetPaused(bool paused);
    static bool Paused();
    static void Advance(double unscaledDt);
    static long long FrameCount();
    static void Reset();  // tests: time 0, scale 1, running
};

}  // namespace lc::engine
