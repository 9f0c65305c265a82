#pragma once

#include <filesystem>
#include <vector>

namespace lc::sfxgen {

// 16-bit PCM mono RIFF/WAVE, written through a temporary file and renamed.
class WavWriter {
  public:
    static void Write(const std::filesystem::path& file, const std::vector<float>& samples, int rate);
};

}  // namespace lc::sfxgen
