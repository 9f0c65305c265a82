// sfxgen: synthesises every sound clip and music loop of the game into WAV
// files. No samples: sine, triangle, soft square and filtered noise only.
//
//   lc_sfxgen --names FILE --out DIR
// FILE lists the clip names the build expects, one per line; a name without a
// recipe (or a recipe the list lacks) is an error, so the two never drift apart.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "ClipBook.h"
#include "WavWriter.h"

namespace {
// Music sits at kMusicRms (less if its peaks would pass kMusicPeak); every
// effect is brought to a peak of kEffectPeak but its loudness is capped below
// any music loop's, so effects never stand out above the music.
constexpr double kMusicRms = 0.12;
constexpr double kMusicPeak = 0.85;
constexpr double kEffectPeak = 0.5;
constexpr double kEffectRms = 0.08;

void Normalise(lc::sfxgen::Synth& s, bool music) {
    double peak = s.Peak(), rms = s.Rms();
    if (peak <= 0) return;
    double gain =
        music ? std::min(kMusicRms / rms, kMusicPeak / peak) : std::min(kEffectPeak / peak, kEffectRms / rms);
    s.Scale(gain);
}

std::set<std::string> ReadNames(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

int Run(const std::map<std::string, std::string>& args) {
    if (!args.count("--names") || !args.count("--out")) {
        std::fprintf(stderr, "usage: lc_sfxgen --names FILE --out DIR\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const auto names = ReadNames(args.at("--names"));
    const auto& book = lc::sfxgen::ClipBook::All();
    for (const auto& n : names)
        if (!book.count(n)) throw std::runtime_error("no recipe for clip '" + n + "'");
    for (const auto& [n, clip] : book)
        if (!names.count(n)) throw std::runtime_error("clip '" + n + "' is missing from the names list");
    std::filesystem::create_directories(args.at("--out"));
    for (const auto& [name, clip] : book) {
        lc::sfxgen::Synth s = clip.make();
        Normalise(s, clip.music);
        lc::sfxgen::WavWriter::Write(std::filesystem::path(args.at("--out")) / (name + ".wav"), s.Samples(),
                                     lc::sfxgen::Synth::kRate);
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    std::printf("sfxgen: %zu clips in %lld ms\n", book.size(), static_cast<long long>(ms));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    try {
        std::map<std::string, std::string> args;
        for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
        return Run(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sfxgen: error: %s\n", e.what());
        return 1;
    }
}
