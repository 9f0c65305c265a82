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
