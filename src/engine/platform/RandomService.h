#pragma once

#include <cstdint>
#include <random>

namespace lc::engine {

// The one seeded source of every gameplay draw. Main thread only; a worker that plays
// its own game (the simulator) installs a private service for its thread.
// Every draw is our own arithmetic over the engine's raw 64-bit output (whose sequence the
// language fixes), never a library distribution: those differ between standard libraries,
// and a seed must play the same fight on the desktop and in the browser.
class RandomService {
  public:
    RandomService();
    explicit RandomService(std::uint64_t seed);

    // The thread's own service when one is installed, else the process-wide one.
    static RandomService& Instance();
    // Installs `service` for the calling thread (nullptr restores the process-wide one).
    static void SetThreadInstance(RandomService* service);

    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return seed_; }

    float Value01();                                      // uniform in [0, 1], both ends
    int Range(int minInclusive, int maxExclusive);        // [min, max); min when max <= min
    float Range(float minInclusive, float maxInclusive);  // [min, max], both ends
    // Uniform in [0, bound), no bias; 0 when bound is 0.
    std::uint32_t Below(std::uint32_t bound);

  private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 0;
};

}  // namespace lc::engine
