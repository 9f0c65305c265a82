#include "engine/res/FontCache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace lc::engine {
namespace {

TEST(FontCache, OpensTheSimplifiedChineseFaceOnce) {
    FontCache& fonts = FontCache::Instance();
    fonts.SetFontFiles({}, {});
    TTF_Font* body = fonts.Get(28, false);
    ASSERT_NE(body, nullptr) << fonts.Error();
    EXPECT_STREQ(TTF_FontFaceFamilyName(body), "Noto Sans CJK SC");
    EXPECT_EQ(fonts.Get(28, false), body);
    TTF_Font* bold = fonts.Get(28, true, 2);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(bold, body);
    EXPECT_EQ(TTF_GetFontOutline(bold), 2);
    EXPECT_EQ(TTF_GlyphIsProvided32(body, U'层') != 0, true);
}

// The build's subset is a one-face file found in the resource root; the system collections hold
// the same face third, and a setting's face index picks the face in its file.
TEST(FontCache, OpensTheFaceTheFileHolds) {
    FontCache& fonts = FontCache::Instance();
    fonts.SetFontFiles({}, {});
    EXPECT_EQ(fonts.FontFile(false).filename(), FontCache::kRegularFile);
    EXPECT_EQ(fonts.FontFile(true).filename(), FontCache::kBoldFile);
    EXPECT_EQ(fonts.FaceIndex(), FontCache::kSubsetFace);
    const std::filesystem::path system = "/usr/share/fonts/opentype/noto";
    struct Case {
        std::filesystem::path regular, bold;
        int face;
        const char* family;
    };
    const Case cases[] = {
        {{}, {}, 0, "Noto Sans CJK SC"},
        {system / FontCache::kSystemRegularFile, system / FontCache::kSystemBoldFile,
         FontCache::kCollectionFace, "Noto Sans CJK SC"},
        {system / FontCache::kSystemRegularFile, system / FontCache::kSystemBoldFile, 0, "Noto Sans CJK JP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regular.string() + " face " + std::to_string(c.face));
        fonts.SetFontFiles(c.regular, c.bold, c.face);
        EXPECT_EQ(fonts.FaceIndex(), c.face);
        for (bool bold : {false, true}) {
            TTF_Font* font = fonts.Get(28, bold);
            ASSERT_NE(font, nullptr) << fonts.Error();
            EXPECT_STREQ(TTF_FontFaceFamilyName(font), c.family);
        }
    }
    fonts.SetFontFiles({}, {});
}

struct Metrics {
    int height = 0, ascent = 0, descent = 0, width = 0, lineHeight = 0;
    bool operator==(const Metrics&) const = default;
};

Metrics Measure(TTF_Font* font) {
    Metrics m{TTF_FontHeight(font), TTF_FontAscent(font), TTF_FontDescent(font), 0, 0};
    TTF_SizeUTF8(font, "层级 Crawl 12", &m.width, &m.lineHeight);
    return m;
}

// One face per weight serves every size and outline, measuring as a face opened for it would.
TEST(FontCache, OneFacePerWeightMeasuresLikeAFaceOpenedPerSize) {
    FontCache& fonts = FontCache::Instance();
    fonts.SetFontFiles({}, {});
    struct Case {
        int size;
        bool bold;
        int outline;
    };
    const Case cases[] = {{28, false, 0}, {12, false, 0}, {40, true, 0}, {40, true, 3},
                          {28, false, 2}, {64, false, 0}, {12, true, 1}, {28, false, 0}};
    TTF_Font* faces[2] = {nullptr, nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.bold ? " bold" : "") << " outline " << c.outline);
        TTF_Font* shared = fonts.Get(c.size, c.bold, c.outline);
        ASSERT_NE(shared, nullptr) << fonts.Error();
        if (!faces[c.bold]) faces[c.bold] = shared;
        EXPECT_EQ(shared, faces[c.bold]);
        EXPECT_EQ(TTF_GetFontOutline(shared), c.outline);
        TTF_Font* own = TTF_OpenFontIndex(fonts.FontFile(c.bold).string().c_str(), c.size, fonts.FaceIndex());
        ASSERT_NE(own, nullptr);
        TTF_SetFontHinting(own, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(own, c.outline);
        EXPECT_EQ(Measure(shared), Measure(own));
        TTF_CloseFont(own);
    }
    EXPECT_NE(faces[0], faces[1]);
    EXPECT_EQ(fonts.OpenFaceCount(), 2);
}

// The every-frame check that the font exists leaves the face at the size last asked for.
TEST(FontCache, AvailableKeepsTheSizeInUse) {
    FontCache& fonts = FontCache::Instance();
    fonts.SetFontFiles({}, {});
    TTF_Font* font = fonts.Get(50, false);
    ASSERT_NE(font, nullptr) << fonts.Error();
    const int height = TTF_FontHeight(font);
    EXPECT_TRUE(fonts.Available());
    EXPECT_EQ(TTF_FontHeight(font), height);
    EXPECT_GT(height, TTF_FontHeight(fonts.Get(FontCache::kOpenSize, false)));
}

TEST(FontCache, MissingFontIsAClearErrorLoggedOnce) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    FontCache& fonts = FontCache::Instance();
    fonts.SetFontFiles("/nonexistent/NotoSansCJK-Regular.ttc", "/nonexistent/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(fonts.Get(28, false), nullptr);
    EXPECT_EQ(fonts.Get(36, true), nullptr);
    EXPECT_FALSE(fonts.Available());
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/NotoSansCJK-Regular.ttc"), std::string::npos) << errors[0];
    EXPECT_NE(fonts.Error().find("CJK font"), std::string::npos);
    fonts.SetFontFiles({}, {});
    EXPECT_TRUE(fonts.Available());
}

}  // namespace
}  // namespace lc::engine
