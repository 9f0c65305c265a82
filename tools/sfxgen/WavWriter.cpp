#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace lc::sfxgen {

namespace {
void U32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void U16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}
}  // namespace

void WavWriter::Write(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
    auto tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        U32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        U32(out, 16);
        U16(out, 1);  // PCM
        U16(out, 1);  // mono
        U32(out, static_cast<std::uint32_t>(rate));
        U32(out, static_cast<std::uint32_t>(rate * 2));
        U16(out, 2);
        U16(out, 16);
        out.write("data", 4);
        U32(out, dataBytes);
        for (float s : samples) {
            long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
            U16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, file);
}

}  // namespace lc::sfxgen
