// The game's font is cut down at build time to the characters it shows: every character of every
// shipped text must still be in both weights, or it would draw as an empty box.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "engine/res/FontCache.h"
#include "engine/ui/Utf8.h"

namespace {
namespace fs = std::filesystem;

const fs::path kAssets = fs::path(LC_BINARY_DIR) / "assets";
const fs::path kSource = fs::path(LC_TEST_DATA_DIR).parent_path().parent_path();

class Face {
  public:
    explicit Face(const fs::path& file) {
        if (FT_Init_FreeType(&lib_) == 0) FT_New_Face(lib_, file.c_str(), 0, &face_);
    }
    ~Face() {
        if (face_) FT_Done_Face(face_);
        if (lib_) FT_Done_FreeType(lib_);
    }
    bool Open() const { return face_ != nullptr; }
    bool Has(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }
    long Glyphs() const { return face_->num_glyphs; }
    std::string Family() const { return face_->family_name ? face_->family_name : ""; }

  private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Shown characters (outside ASCII's control range) by the first file that holds them.
void AddText(const fs::path& file, std::map<char32_t, std::string>& chars) {
    const std::string text = ReadFile(file);
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = lc::engine::Utf8::Next(text, pos);
        if (cp >= 0x20 && cp != 0x7F) chars.emplace(cp, file.string());
    }
}

// What the game can put on screen: the resource root's tables, templates, settings and credits,
// and the sources that hold its own texts.
std::map<char32_t, std::string> ShippedCharacters() {
    std::map<char32_t, std::string> chars;
    const std::set<std::string> kText = {".json", ".tsv", ".txt"};
    for (const char* folder : {"lang", "config", "ui", "settings"})
        for (const auto& e : fs::recursive_directory_iterator(kAssets / folder))
            if (e.is_regular_file() && kText.count(e.path().extension().string())) AddText(e.path(), chars);
    AddText(kAssets / "credits.json", chars);
    for (const auto& e : fs::recursive_directory_iterator(kSource / "src"))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
            AddText(e.path(), chars);
    return chars;
}

TEST(FontSubset, BothWeightsHoldEveryShippedCharacter) {
    const auto chars = ShippedCharacters();
    ASSERT_GT(chars.size(), 500u) << "the shipped texts were not found under " << kAssets;
    for (const char* file : {lc::engine::FontCache::kRegularFile, lc::engine::FontCache::kBoldFile}) {
        Face face(kAssets / "fonts" / file);
        ASSERT_TRUE(face.Open()) << file;
        EXPECT_EQ(face.Family(), "Noto Sans CJK SC") << file;
        int missing = 0;
        for (const auto& [cp, where] : chars) {
            if (face.Has(cp)) continue;
            if (++missing <= 20)
                ADD_FAILURE() << file << " lacks U+" << std::hex << std::uppercase
                              << static_cast<unsigned>(cp) << " used in " << where;
        }
        EXPECT_EQ(missing, 0) << file;
    }
}

// A subset, not the full face: a character no text uses is left out, and the file is small.
TEST(FontSubset, LeavesOutWhatNoTextUses) {
    const auto chars = ShippedCharacters();
    for (const char* file : {lc::engine::FontCache::kRegularFile, lc::engine::FontCache::kBoldFile}) {
        Face face(kAssets / "fonts" / file);
        ASSERT_TRUE(face.Open()) << file;
        ASSERT_EQ(chars.count(U'\u9F98'), 0u);
        EXPECT_FALSE(face.Has(U'\u9F98')) << file;  // 龘
        EXPECT_LT(face.Glyphs(), 4000) << file;
        EXPECT_LT(fs::file_size(kAssets / "fonts" / file), 1500000u) << file;
    }
}

}  // namespace
