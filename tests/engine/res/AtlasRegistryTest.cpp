#include "engine/res/AtlasRegistry.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace lc::engine {
namespace {

class AtlasRegistryTest : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lc_atlas_test_" + std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Write("SA_Test.json",
              R"({"name":"SA_Test","width":64,"height":32,"sprites":{
                 "dot":{"x":0,"y":0,"w":16,"h":16,"border":[0,0,0,0]},
                 "panel":{"x":16,"y":0,"w":48,"h":32,"border":[8,6,8,6]}}})");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 10, 10, 255));
        IMG_SavePNG(s, (dir / "SA_Test.png").string().c_str());
        SDL_FreeSurface(s);
        Write("SA_Broken.json",
              R"({"name":"SA_Broken","width":8,"height":8,"sprites":{"a":{"x":4,"y":0,"w":8,"h":8}}})");
        AtlasRegistry::Instance().SetFolder(dir);
    }
    void TearDown() override {
        AtlasRegistry::Instance().SetFolder({});
        AtlasRegistry::Instance().Clear();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(AtlasRegistryTest, FindsSpritesWithTheirSlices) {
    auto found = AtlasRegistry::Instance().FindSprite("SA_Test/panel");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->rect->x, 16);
    EXPECT_EQ(found->rect->w, 48);
    EXPECT_EQ(found->rect->border[1], 6);
    EXPECT_TRUE(found->rect->IsSliced());
    EXPECT_FALSE(AtlasRegistry::Instance().FindSprite("SA_Test/dot")->rect->IsSliced());
    // Read once: the same atlas object every time.
    EXPECT_EQ(found->atlas, AtlasRegistry::Instance().Atlas("SA_Test"));
    SDL_Surface* pixels = found->atlas->Surface();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 64);
    EXPECT_EQ(pixels->h, 32);
}

TEST_F(AtlasRegistryTest, ValidationNamesWhatIsMissing) {
    struct Case {
        std::string ref;
        std::string why;  // substring
    };
    const std::vector<Case> cases = {
        {"SA_Test/dot", ""},
        {"SA_Test/nope", "no sprite \"nope\" in atlas SA_Test"},
        {"SA_None/dot", "no atlas SA_None"},
        {"SA_Broken/a", "lies outside the sheet"},
        {"dot", "not of the form Atlas/name"},
        {"SA_Test/", "not of the form Atlas/name"},
    };
    for (const auto& c : cases) {
        std::string why;
        bool ok = AtlasRegistry::Instance().HasSprite(c.ref, &why);
        EXPECT_EQ(ok, c.why.empty()) << c.ref;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.ref << ": " << why;
    }
}

TEST_F(AtlasRegistryTest, SpriteNamesMayHoldSlashes) {
    Write("SA_Deep.json",
          R"({"name":"SA_Deep","width":8,"height":8,"sprites":{"a/b":{"x":0,"y":0,"w":8,"h":8}}})");
    EXPECT_TRUE(AtlasRegistry::Instance().HasSprite("SA_Deep/a/b"));
}

}  // namespace
}  // namespace lc::engine
