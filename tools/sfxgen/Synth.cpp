#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace lc::sfxgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

double Oscillator(Wave wave, double phase) {  // phase in cycles
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Triangle:
            return 1 - 4 * std::abs(p - 0.5);
        case Wave::SoftSquare:  // rounded edges: no harsh aliasing at this rate
            return std::tanh(3 * std::sin(2 * kPi * p)) * 0.8;
        case Wave::Saw:
            return (std::sin(2 * kPi * p) + std::sin(4 * kPi * p) / 2 + std::sin(6 * kPi * p) / 3) * 0.6;
    }
    return 0;
}

double Envelope(double t, double length, double attack, double decay) {
    if (t < 0 || t > length) return 0;
    double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double fall = decay > 0 ? std::exp(-3.0 * std::max(0.0, t - attack) / decay) : 1.0;
    double tail = std::min(1.0, (length - t) / 0.01);  // a 10 ms fade kills end clicks
    return rise * fall * tail;
}
}  // namespace

double MidiToHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Synth::Synth(double seconds, bool looping)
    : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), looping_(looping) {}

void Synth::Add(long index, float value) {
    long n = static_cast<long>(samples_.size());
    if (looping_) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) samples_[static_cast<size_t>(index)] += value;
}

void Synth::Tone(double start, double length, double f0, double f1, Wave wave, double amp, double attack,
                 double decay, double vibratoHz, double vibratoDepth) {
    long first = std::lround(start * kRate), count = std::lround(length * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = f0 * std::pow(f1 / f0, t / length);
        if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(2 * kPi * vibratoHz * t);
        phase += f / kRate;
        Add(first + i,
            static_cast<float>(amp * Envelope(t, length, attack, decay) * Oscillator(wave, phase)));
    }
}

void Synth::Noise(double start, double length, double amp, double attack, double decay, double c0,
                  double c1) {
    long first = std::lround(start * kRate), count = std::lround(length * kRate);
    double low = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        double white = (noiseState_ >> 8) / static_cast<double>(1 << 24) * 2 - 1;
        double cutoff = c0 * std::pow(c1 / c0, t / length);
        double k = 1 - std::exp(-2 * kPi * cutoff / kRate);
        low += k * (white - low);
        Add(first + i, static_cast<float>(amp * Envelope(t, length, attack, decay) * low));
    }
}

void Synth::Note(double start, double length, int midi, Wave wave, double amp, double attack, double decay) {
    double f = MidiToHz(midi);
    Tone(start, length, f, f, wave, amp, attack, decay);
}

double Synth::Peak() const {
    double peak = 0;
    for (float s : samples_) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double Synth::Rms() const {
    double sum = 0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return samples_.empty() ? 0 : std::sqrt(sum / samples_.size());
}

void Synth::Scale(double gain) {
    for (float& s : samples_) s = static_cast<float>(s * gain);
}

}  // namespace lc::sfxgen
