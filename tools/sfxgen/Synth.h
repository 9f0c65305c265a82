#pragma once

#include <cstdint>
#include <vector>

namespace lc::sfxgen {

enum class Wave { Sine, Triangle, SoftSquare, Saw };

// A mono float buffer with the few voices the game's sounds are made of. Times
// are in seconds; a buffer marked looping wraps every tail around its end, so
// music loops without a seam.
class Synth {
  public:
    static constexpr int kRate = 22050;

    Synth(double seconds, bool looping);
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

    // Pitch glides exponentially from f0 to f1; the envelope rises for attack
    // seconds and decays exponentially (decay = time to fall to ~5 %).
    void Tone(double start, double length, double f0, double f1, Wave wave, double amp, double attack,
              double decay, double vibratoHz = 0, double vibratoDepth = 0);
    // Noise through a one-pole low-pass whose cutoff glides from c0 to c1 Hz.
    void Noise(double start, double length, double amp, double attack, double decay, double c0, double c1);
    // One MIDI note: a convenience for melodies.
    void Note(double start, double length, int midi, Wave wave, double amp, double attack, double decay);

    double Peak() const;
    double Rms() const;
    void Scale(double gain);

  private:
    void Add(long index, float value);
    std::vector<float> samples_;
    bool looping_;
    std::uint32_t noiseState_ = 0x1234567u;
};

double MidiToHz(int midi);

}  // namespace lc::sfxgen
