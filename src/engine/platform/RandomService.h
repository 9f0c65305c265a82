#pragma once

#include <cstdint>
#include <random>

namespace lc::engine {

// The one seeded source of every gameplay draw. Main thread only; a worker that plays
// its own game (the simulator) installs a private service for its thread.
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

  private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 0;
};

}  // namespace lc::engine
