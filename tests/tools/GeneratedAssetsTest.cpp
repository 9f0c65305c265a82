// The generated atlases and sounds hold every name the game data and code ask
// for, and every sprite is a real, non-blank picture inside its sheet.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// kAssets is the built output and kSource the source tree it is checked against. The source root
// lies two levels above the test data folder: "/r/tests/data" gives "/r". A trailing slash in the
// macro would use up one of the two steps.
const fs::path kAssets = fs::path(LC_BINARY_DIR) / "assets";
const fs::path kSource = fs::path(LC_TEST_DATA_DIR).parent_path().parent_path();

// Does not throw on a bad file: one that cannot be opened gives null, and malformed text gives a
// discarded value because exceptions are turned off. Both fail is_object() and is_array(), which
// is how the callers notice.
json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    if (!in) return json();
    return json::parse(in, nullptr, false);
}

// A configuration table by record type; file names may start in lower case.
json ConfigTable(const std::string& recordType) {
    // Only the first letter is compared without regard to case, so "Skill" matches both skill.json
    // and Skill.json but not SKILL.json. With no match the result is null, which the caller's
    // is_array() check reports.
    for (const auto& e : fs::directory_iterator(kSource / "assets" / "config")) {
        std::string stem = e.path().stem().string();
        if (!stem.empty() && std::toupper(static_cast<unsigned char>(stem[0])) == recordType[0] &&
            stem.substr(1) == recordType.substr(1))
            return ReadJson(e.path());
    }
    return json();
}

// Makes a name part from a record member that may be text or a number: 101 and "101" both give
// "101". Null, an array or an object throws, which GoogleTest reports as a failure of the test.
std::string Text(const json& v) {
    return v.is_string() ? v.get<std::string>() : std::to_string(v.get<long long>());
}

// Each description is read from disk once per process, and a failed read is remembered too. The
// returned reference stays valid while other atlases are added, because std::map does not move its
// elements.
const json& Atlas(const std::string& name) {
    static std::map<std::string, json> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, ReadJson(kAssets / "atlas" / (name + ".json"))).first;
    return it->second;
}

bool HasSprite(const std::string& atlas, const std::string& sprite) {
    const json& a = Atlas(atlas);
    // The contains checks must come before the lookups: operator[] on a const json object has
    // undefined behaviour when the key is absent.
    return a.is_object() && a.contains("sprites") && a["sprites"].contains(sprite);
}

// One row says that every record of a table has a sprite called prefix plus field value. For the
// Boss row, a record with bossId 7 needs "boss_7" in SA_Battle.
struct DataPromise {
    const char* atlas;
    const char* table;
    const char* field;   // record member giving the name
    const char* prefix;  // put before it
};

TEST(GeneratedAtlas, HoldsASpriteForEveryRecordTheGameNamesOne) {
    const DataPromise promises[] = {
        {"SA_BattleSkill_Icons", "Skill", "skillId", ""}, {"SA_Equip", "Equip", "equipId", ""},
        {"SA_Battle", "Boss", "bossId", "boss_"},         {"SA_Battle", "Hero", "heroId", "hero_token_"},
        {"SA_MapAndHero", "Hero", "heroCardName", ""},    {"SA_MapAndHero", "Hero", "heroActorName", ""},
        {"SA_MapAndHero", "Map", "mapId", "map_"},
    };
    for (const auto& p : promises) {
        json table = ConfigTable(p.table);
        // An empty or unreadable table must fail here, since the loop below would otherwise pass
        // without checking anything.
        ASSERT_TRUE(table.is_array() && !table.empty()) << "no records in config table " << p.table;
        for (const auto& record : table) {
            std::string name = p.prefix + Text(record.at(p.field));
            EXPECT_TRUE(HasSprite(p.atlas, name)) << p.atlas << " lacks '" << name << "' (" << p.table << ")";
        }
    }
}

TEST(GeneratedAtlas, HoldsTheFixedNamesTheCodeAsksFor) {
    // The names are collected first and looked up in one loop at the end. Some icons, such as 104
    // and 113, come in from two lists and are simply checked twice.
    std::vector<std::pair<std::string, std::string>> names;
    for (const char* q : {"N", "R", "SR", "SSR"}) names.push_back({"SA_MapAndHero", q});
    for (const char* shape : {"yuan-", "fang-", "liu-"})
        for (int c = 1; c <= 3; ++c) names.push_back({"SA_Battle", shape + std::to_string(c)});
    for (int t = 1; t <= 3; ++t) names.push_back({"SA_Battle", "guai-" + std::to_string(t)});
    for (const char* s : {"hero_token", "eye_open", "eye_closed", "fight_marker", "grid_light",
                          "grid_red_light", "grid_bg", "grid_bg_award", "grid_bg_boss", "board_frame"})
        names.push_back({"SA_Battle", s});
    for (int id = 101; id <= 113; ++id) names.push_back({"SA_BattleSkill_Icons", std::to_string(id)});
    // Combine-award and layer-award card icons, and the lookup's fallback.
    for (const char* s : {"1", "2", "3", "104", "105", "106", "113", "jingyanA", "915"})
        names.push_back({"SA_BattleSkill_Icons", s});
    for (int q = 1; q <= 4; ++q) names.push_back({"SA_Equip", "zhuangbeige-" + std::to_string(q)});
    for (const char* s : {"qianghuashi", "star"}) names.push_back({"SA_Equip", s});
    for (const char* s :
         {"panel", "btn_primary", "btn_secondary", "btn_close", "red_dot", "icon_coin", "icon_diamond",
          "icon_exp", "toggle_on", "toggle_off", "slider_handle", "input_box"})
        names.push_back({"SA_UI", s});
    for (const auto& [atlas, sprite] : names)
        EXPECT_TRUE(HasSprite(atlas, sprite)) << atlas << " lacks " << sprite;
}

// Alpha of one pixel of a decoded ARGB32 sheet.
int AlphaAt(cairo_surface_t* sheet, int x, int y) {
    // The stride counts bytes and may include padding, so the row is found with a byte pointer and
    // only then read as 32-bit pixels. Cairo keeps alpha in the top 8 bits of the native-endian
    // value, hence the shift by 24.
    const unsigned char* row =
        cairo_image_surface_get_data(sheet) + y * cairo_image_surface_get_stride(sheet);
    return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

// The recipes drive the loop, so a new recipe is covered without touching the test. For each one
// the description must match the sheet's real size before the rectangles in it are used to read
// pixels.
TEST(GeneratedAtlas, EveryRecipeGivesASheetWhoseSpritesAreInsideApartAndDrawn) {
    for (const auto& e : fs::directory_iterator(kSource / "assets" / "art")) {
        if (e.path().extension() != ".json") continue;
        const std::string name = e.path().stem().string();
        const json& atlas = Atlas(name);
        ASSERT_TRUE(atlas.is_object()) << "no atlas description for recipe " << name;
        EXPECT_EQ(atlas.value("name", ""), name);
        cairo_surface_t* sheet =
            cairo_image_surface_create_from_png((kAssets / "atlas" / (name + ".png")).c_str());
        ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS) << name << ".png does not load";
        const int w = atlas.at("width"), h = atlas.at("height");
        EXPECT_EQ(cairo_image_surface_get_width(sheet), w);
        EXPECT_EQ(cairo_image_surface_get_height(sheet), h);
        std::vector<std::array<int, 4>> placed;
        for (const auto& [sprite, r] : atlas.at("sprites").items()) {
            const int x = r.at("x"), y = r.at("y"), sw = r.at("w"), sh = r.at("h");
            // This has to be an ASSERT: the pixel loop below reads the sheet's memory directly,
            // and a rectangle beyond the edge would read out of bounds.
            ASSERT_TRUE(x >= 0 && y >= 0 && sw > 0 && sh > 0 && x + sw <= w && y + sh <= h)
                << name << "/" << sprite << " is outside its sheet";
            // Border entries 0 and 2 are taken along the width, 1 and 3 along the height. A pair
            // may add up to exactly the sprite's size, which leaves no middle part.
            const auto& b = r.at("border");
            EXPECT_TRUE(b.at(0).get<int>() + b.at(2).get<int>() <= sw &&
                        b.at(1).get<int>() + b.at(3).get<int>() <= sh)
                << name << "/" << sprite << " has a nine-slice border wider than itself";
            // Two rectangles overlap only if they do so on both axes. The comparisons are strict,
            // so neighbours may touch: with one at x 0 and width 10 and the next at x 10, 10 < 10
            // is false and they count as apart.
            for (const auto& o : placed)
                EXPECT_FALSE(x < o[0] + o[2] && o[0] < x + sw && y < o[1] + o[3] && o[1] < y + sh)
                    << name << "/" << sprite << " overlaps another sprite";
            placed.push_back({x, y, sw, sh});
            int opaque = 0;
            for (int py = y; py < y + sh; ++py)
                for (int px = x; px < x + sw; ++px)
                    opaque += AlphaAt(sheet, px, py) > 16;  // faint decorations count
            // More than a fiftieth of the area must be visible. A 64 by 64 sprite has 4096 pixels,
            // and 4096 / 50 is 81 in whole numbers, so it needs at least 82. Below 50 pixels of
            // area the limit is 0 and one visible pixel is enough.
            EXPECT_GT(opaque, sw * sh / 50) << name << "/" << sprite << " is (nearly) blank";
        }
        cairo_surface_destroy(sheet);
    }
}

// Every "SA_Atlas/name" a screen template or the game code spells out names a sprite the
// atlases hold.
TEST(GeneratedAtlas, HoldsEverySpriteTheTemplatesAndTheCodeName) {
    // The first group is the atlas and the second the sprite, so "SA_Battle/guai-2" gives
    // SA_Battle and guai-2. Atlas names may not contain digits here, while sprite names may
    // contain digits and hyphens.
    const std::regex ref(R"(\b(SA_[A-Za-z_]+)/([A-Za-z0-9_\-]+)\b)");
    int checked = 0;
    for (const char* folder : {"assets/ui", "src"}) {
        for (const auto& e : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".json" && ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(e.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator it(text.begin(), text.end(), ref), end; it != end; ++it) {
                const std::string atlas = (*it)[1], sprite = (*it)[2];
                if (!Atlas(atlas).is_object()) continue;  // a prefix the code completes, e.g. "SA_UI/" + name
                ++checked;
                EXPECT_TRUE(HasSprite(atlas, sprite)) << e.path().lexically_relative(kSource) << " names "
                                                      << atlas << "/" << sprite << ", which no atlas holds";
            }
        }
    }
    // Guards against a scan that finds next to nothing, for example after a change to the pattern
    // or to how names are written; without it the test would pass unchecked.
    EXPECT_GT(checked, 50);
}

// Distinct fully opaque colours of a sprite that are clearly coloured (not white, black or grey).
int ChromaticColours(cairo_surface_t* sheet, const json& r) {
    // A set, because the number of different colours matters and not the coloured area: a large
    // patch of one flat colour counts once.
    std::set<std::uint32_t> colours;
    const int x0 = r.at("x"), y0 = r.at("y"), w = r.at("w"), h = r.at("h");
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned char* row =
                cairo_image_surface_get_data(sheet) + y * cairo_image_surface_get_stride(sheet);
            const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(row)[x];
            const int a = px >> 24, red = (px >> 16) & 0xFF, green = (px >> 8) & 0xFF, blue = px & 0xFF;
            // Cairo stores colours multiplied by alpha, so only fully opaque pixels carry their
            // true channels. The spread between the strongest and weakest channel tells colour
            // from grey: #C8463C is 200, 70, 60 with a spread of 140 and counts, while #808080 has
            // a spread of 0 and does not.
            if (a == 255 && std::max({red, green, blue}) - std::min({red, green, blue}) > 40)
                colours.insert(px);
        }
    return static_cast<int>(colours.size());
}

// A white character on a grey disc has no coloured pixel at all; the pictures have hundreds.
TEST(GeneratedAtlas, MonsterAndEquipmentSpritesArePicturesNotGlyphs) {
    const std::pair<const char*, const char*> sprites[] = {
        {"SA_Battle", "guai-2"}, {"SA_Equip", "101"}, {"SA_Equip", "102"}};
    for (const auto& [atlas, sprite] : sprites) {
        ASSERT_TRUE(HasSprite(atlas, sprite)) << atlas << "/" << sprite;
        cairo_surface_t* sheet =
            cairo_image_surface_create_from_png((kAssets / "atlas" / (std::string(atlas) + ".png")).c_str());
        ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS);
        EXPECT_GT(ChromaticColours(sheet, Atlas(atlas).at("sprites").at(sprite)), 100)
            << atlas << "/" << sprite;
        cairo_surface_destroy(sheet);
    }
}

// The zero defaults double as the sign of a failed read: ReadWav returns an untouched Wav when the
// header is not what it expects, and the test's check for one channel then fails.
struct Wav {
    int channels = 0, bits = 0, rate = 0;
    std::vector<std::int16_t> samples;
    // Loudness as a fraction of full scale: samples that are all 16384 or -16384 give 0.5. No
    // samples give 0, which avoids a division by zero and reads as silence.
    double Rms() const {
        double sum = 0;
        for (auto s : samples) sum += static_cast<double>(s) * s;
        return samples.empty() ? 0 : std::sqrt(sum / samples.size()) / 32768.0;
    }
};

// Reads just the plain layout with a 44-byte header: the format chunk comes directly after "WAVE"
// and the samples start at byte 44. Other chunks are not looked for, so one placed before the
// samples would be read as sound.
Wav ReadWav(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF" ||
        std::string(bytes.data() + 8, 8) != "WAVEfmt ")
        return wav;
    // Reads two bytes, low one first. The casts to unsigned char stop bytes from 0x80 up from
    // being sign-extended: 0x44, 0xAC gives 0xAC44, which is 44100.
    auto u16 = [&](size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) |
                                (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    wav.channels = u16(22);
    wav.rate = u16(24) | (u16(26) << 16);
    wav.bits = u16(34);
    // Samples are read as 16-bit whatever the bits field says, so the caller checks that field.
    // The bound i + 1 drops a lone byte at the end.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(u16(i)));
    return wav;
}

TEST(GeneratedSound, EveryClipExistsIsAudibleAndEffectsStayBelowTheMusic) {
    // A missing list leaves clips empty, and then each required name below is reported as lacking.
    std::ifstream list(kSource / "tools" / "sfxgen" / "clips.txt");
    std::vector<std::string> clips;
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) clips.push_back(line);
    // The game's clip names (sound table) and the two music loops.
    for (const char* must : {"sanLianChuFaJiNeng",
                             "gongJianGongJi",
                             "kuLouWangGongJi",
                             "fuWangGongJi",
                             "yongShiGongJi",
                             "ciKeGongJi",
                             "yingXiongShengJi",
                             "zhanDouKaiShi",
                             "btn_",
                             "fuHuo",
                             "yingXiongJieSuo",
                             "diTuJieSuo",
                             "diuGeChuiZi",
                             "huaDongDaoXiaYiGe",
                             "jinRuXiaYiCeng",
                             "rengGeFeiBiao",
                             "guaiWuGongJi",
                             "zhuLeiSiWang",
                             "zhiZhuLeiSiWang",
                             "langLeiSiWang",
                             "chengJiuJiangLi",
                             "bgm_lobby",
                             "bgm_battle"})
        EXPECT_NE(std::find(clips.begin(), clips.end(), must), clips.end()) << "clip list lacks " << must;
    // Starts at 1, the highest value Rms can return, so the first music file replaces it. A music
    // file that cannot be read gives 0, and every audible effect then fails the comparison as
    // well.
    double quietestMusic = 1;
    for (const char* music : {"bgm_lobby", "bgm_battle"})
        quietestMusic =
            std::min(quietestMusic, ReadWav(kAssets / "audio" / (std::string(music) + ".wav")).Rms());
    for (const auto& clip : clips) {
        Wav wav = ReadWav(kAssets / "audio" / (clip + ".wav"));
        ASSERT_EQ(wav.channels, 1) << clip << ".wav missing or not mono";
        EXPECT_EQ(wav.bits, 16) << clip;
        EXPECT_GT(wav.Rms(), 0.01) << clip << " is silent";
        // rfind with position 0 tests for a prefix. The music is left out because the louder loop
        // would otherwise fail against the quieter one.
        if (clip.rfind("bgm_", 0) != 0) {
            EXPECT_LE(wav.Rms(), quietestMusic) << clip << " is louder than the music";
        }
    }
}

}  // namespace

namespace {
// The browser build's data is the resource root made smaller: every file the game reads is
// there (sound as OGG Vorbis, atlases recompressed without loss), nothing it never reads.
TEST(WebData, HoldsWhatTheGameReadsAndNothingElse) {
    const fs::path web = fs::path(LC_BINARY_DIR) / "web-data";
    // The marker must be there before anything is compared, so a web-data folder that was never
    // built gives one clear failure instead of one per file.
    ASSERT_TRUE(fs::exists(web / ".built"));
    size_t files = 0;
    std::uintmax_t wavBytes = 0, oggBytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(kAssets)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), kAssets);
        // The first path component, such as "audio" for audio/x.wav. For a file directly in the
        // root it is the file's own name.
        const std::string top = rel.begin()->string();
        // Files skipped here are neither required in the web data nor counted. The loop at the end
        // separately refuses some of them, the README files and the art folder, if they turn up
        // there.
        if (top == "art" || top == "testdata" || rel.filename() == "README.md" ||
            rel.string().find(".cache") != std::string::npos || rel.extension() == ".key" ||
            rel.filename() == ".built")
            continue;
        SCOPED_TRACE(rel.string());
        if (rel.extension() == ".wav") {
            fs::path ogg = web / rel;
            ogg.replace_extension(".ogg");
            ASSERT_TRUE(fs::exists(ogg));
            std::ifstream in(ogg, std::ios::binary);
            // Zeroed so that an empty or cut-off file compares unequal to "OggS" instead of
            // leaving stray bytes in the buffer.
            char magic[4] = {};
            in.read(magic, 4);
            EXPECT_EQ(std::string(magic, 4), "OggS");
            wavBytes += fs::file_size(e.path());
            oggBytes += fs::file_size(ogg);
            EXPECT_FALSE(fs::exists(web / rel));
        } else if (rel.extension() == ".png") {
            ASSERT_TRUE(fs::exists(web / rel));
            EXPECT_LE(fs::file_size(web / rel), fs::file_size(e.path()));
        } else {
            ASSERT_TRUE(fs::exists(web / rel));
            // For files copied as they are only the size is compared, not the content.
            EXPECT_EQ(fs::file_size(web / rel), fs::file_size(e.path()));
        }
        ++files;
    }
    EXPECT_GT(files, 100u);
    // The limit is on the totals: 4,000,000 bytes of WAV allow just under 1,000,000 bytes of OGG.
    EXPECT_LT(oggBytes, wavBytes / 4);  // per clip, the Vorbis headers outweigh the shortest ones
    // The first loop starts from the assets and cannot see extra files, so this one walks the web
    // data itself.
    for (const auto& e : fs::recursive_directory_iterator(web)) {
        const fs::path rel = fs::relative(e.path(), web);
        EXPECT_NE(rel.filename(), "README.md") << rel;
        EXPECT_NE(rel.extension(), ".wav") << rel;
        EXPECT_NE(rel.begin()->string(), "art") << rel;
    }
}

// Recompressed losslessly: the pictures decode to the very pixels the desktop draws.
TEST(WebData, AtlasesDecodeToTheSamePixels) {
    const fs::path web = fs::path(LC_BINARY_DIR) / "web-data" / "atlas";
    for (const auto& e : fs::directory_iterator(kAssets / "atlas")) {
        if (e.path().extension() != ".png") continue;
        SCOPED_TRACE(e.path().filename().string());
        cairo_surface_t* a = cairo_image_surface_create_from_png(e.path().c_str());
        // Cairo does not return null for a missing or broken file but a surface in an error state,
        // so the status checks below also cover a picture absent from the web data.
        cairo_surface_t* b = cairo_image_surface_create_from_png((web / e.path().filename()).c_str());
        ASSERT_EQ(cairo_surface_status(a), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_surface_status(b), CAIRO_STATUS_SUCCESS);
        const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
        ASSERT_EQ(w, cairo_image_surface_get_width(b));
        ASSERT_EQ(h, cairo_image_surface_get_height(b));
        // Cairo asks for a flush before the pixel memory is read directly.
        cairo_surface_flush(a);
        cairo_surface_flush(b);
        const int stride = cairo_image_surface_get_stride(a);
        // Equal height and stride make both buffers the same length, which memcmp relies on; it
        // compares whole rows, including any padding at their ends.
        ASSERT_EQ(stride, cairo_image_surface_get_stride(b));
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                              static_cast<size_t>(stride) * h),
                  0);
        cairo_surface_destroy(a);
        cairo_surface_destroy(b);
    }
}
}  // namespace
