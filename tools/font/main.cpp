// Writes the characters the game can show: every character of the shipped text files (language
// table, configuration, screen templates, settings, credits) and of the game's own sources (the
// string literals it shows), plus printable ASCII for typed input. The font subsetter keeps just
// these glyphs.
//   lc_fontchars --out FILE PATH...   (a PATH is a file or a folder searched recursively)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Utf8.h"

namespace fs = std::filesystem;

namespace {

bool IsTextFile(const fs::path& p) {
    static const std::set<std::string> kExtensions = {".json", ".tsv", ".txt", ".cpp", ".h"};
    return kExtensions.count(p.extension().string()) != 0;
}

bool AddFile(const fs::path& file, std::set<char32_t>& chars) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = lc::engine::Utf8::Next(text, pos);
        if (cp >= 0x80) chars.insert(cp);
    }
    return true;
}

bool AddPath(const fs::path& path, std::set<char32_t>& chars) {
    if (!fs::is_directory(path)) return AddFile(path, chars);
    for (const auto& e : fs::recursive_directory_iterator(path))
        if (e.is_regular_file() && IsTextFile(e.path()) && !AddFile(e.path(), chars)) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3 || args[0] != "--out") {
        std::cerr << "usage: lc_fontchars --out FILE PATH...\n";
        return 2;
    }
    std::set<char32_t> chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
    // Drawn for malformed text and as the fallback glyph.
    chars.insert(U'\uFFFD');
    for (size_t i = 2; i < args.size(); ++i) {
        if (!AddPath(args[i], chars)) {
            std::cerr << "lc_fontchars: cannot read " << args[i] << "\n";
            return 1;
        }
    }
    std::string out;
    for (char32_t c : chars) lc::engine::Utf8::Append(out, c);
    std::ofstream file(args[1], std::ios::binary | std::ios::trunc);
    file << out << '\n';
    if (!file) {
        std::cerr << "lc_fontchars: cannot write " << args[1] << "\n";
        return 1;
    }
    std::cout << "lc_fontchars: " << chars.size() << " characters\n";
    return 0;
}
