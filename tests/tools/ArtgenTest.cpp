// The art tool run on small recipes: pictures from the npm sets, the sprite cache that keeps
// rebuilds incremental, and the errors that must stop a build instead of drawing glyphs.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// The status is what pclose returns, a wait status and not the bare exit code: 0 still means a
// normal exit with 0, but exit code 1 shows as 256 on Linux. Compare it with 0 only.
struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr
};

// Each test works in a temporary folder named by the process id, so test processes running side by
// side do not share recipes or output. SetUp empties the folder first, in case an earlier process
// with the same id left one behind.
class ArtgenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lc_artgen_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "recipes");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Takes the sprite objects separated by commas, without the enclosing brackets. A second call
    // overwrites the recipe, and the temporary stream closes at the end of the statement, so the
    // file is complete before Run starts the tool.
    void WriteRecipe(const std::string& sprites) {
        std::ofstream(dir_ / "recipes" / "SA_Test.json")
            << R"({"atlas": "SA_Test", "sprites": [)" << sprites << "]}";
    }
    // Runs the tool through the shell with every path in single quotes. Leak detection is off so
    // that a leak report cannot change the exit status, and 2>&1 puts error messages into the
    // output the tests search.
    RunResult Run(const std::string& pictures = LC_PICTURE_DIR) {
        const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + LC_ARTGEN + "' --recipes '" +
                                (dir_ / "recipes").string() + "' --config '" + (dir_ / "noconfig").string() +
                                "' --font '" + LC_FONT_DIR + "/NotoSansCJK-Bold.ttc' --pictures '" +
                                pictures + "' --out '" + (dir_ / "out").string() + "' --credits '" +
                                (dir_ / "credits.json").string() + "' 2>&1";
        RunResult r;
        FILE* pipe = ::popen(cmd.c_str(), "r");
        std::array<char, 512> buf{};
        while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.output.append(buf.data(), n);
        r.status = ::pclose(pipe);
        return r;
    }
    fs::path Sheet() const { return dir_ / "out" / "SA_Test.png"; }

    fs::path dir_;
};

// There is no comma at the end, so a test can append ", {...}" to add a sprite while these two
// stay the same text.
const char* kTwoPictures =
    R"({"name": "wolf", "size": [64, 64], "layers": [{"emoji": "1f43a", "rim": "#10101A"}]},
       {"name": "axe", "size": [64, 64], "layers": [{"icon": "battle-axe", "fg": "#FFFFFF", "bg": "#C8463C"}]})";

// The three runs share one output folder, which is what lets the later ones reuse sprites. The
// counts go from 2 drawn of 2, to an unchanged sheet, to 1 drawn of 3.
TEST_F(ArtgenTest, RedrawsOnlyTheSpritesWhoseRecipeChanged) {
    WriteRecipe(kTwoPictures);
    RunResult first = Run();
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("2 sprites (2 drawn)"), std::string::npos) << first.output;
    const auto written = fs::last_write_time(Sheet());

    RunResult again = Run();
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("SA_Test: unchanged"), std::string::npos) << again.output;
    // An equal modification time shows that the sheet was not written again, which the message
    // alone would not prove.
    EXPECT_EQ(fs::last_write_time(Sheet()), written);

    WriteRecipe(std::string(kTwoPictures) +
                R"(, {"name": "dot", "size": [16, 16], "layers": [{"type": "circle", "fill": "#FFFFFF"}]})");
    RunResult grown = Run();
    ASSERT_EQ(grown.status, 0) << grown.output;
    EXPECT_NE(grown.output.find("3 sprites (1 drawn)"), std::string::npos) << grown.output;
}

TEST_F(ArtgenTest, WritesTheCreditsOfBothPictureSets) {
    WriteRecipe(kTwoPictures);
    ASSERT_EQ(Run().status, 0);
    std::ifstream in(dir_ / "credits.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* must :
         {"@twemoji/svg", "CC-BY 4.0", "@iconify-json/game-icons", "CC BY 3.0", "\"version\""})
        EXPECT_NE(text.find(must), std::string::npos) << must << " missing from " << text;
}

struct Refusal {
    const char* name;
    const char* sprites;
    const char* pictures;  // nullptr: the installed sets
    const char* message;
};

// The parameter interface is added by itself because ArtgenTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class ArtgenRefuses : public ArtgenTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ArtgenRefuses, FailsNamingTheCause) {
    WriteRecipe(GetParam().sprites);
    // A given picture folder is resolved inside the test's own folder, where nothing creates it,
    // so the sets are sure to be missing.
    RunResult r = GetParam().pictures ? Run((dir_ / GetParam().pictures).string()) : Run();
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(Sheet()));
}

// Each recipe has one cause of failure, so the expected message can only come from that cause. The
// last argument turns the name field into the test name, which GoogleTest requires to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtgenRefuses,
    ::testing::Values(
        Refusal{"MissingPictureSets", R"({"name": "a", "size": [32, 32], "layers": [{"emoji": "1f43a"}]})",
                "no_node_modules", "run scripts/setup"},
        Refusal{"UnknownEmoji", R"({"name": "a", "size": [32, 32], "layers": [{"emoji": "fffff"}]})", nullptr,
                "no emoji fffff"},
        Refusal{"PathAsEmojiCode",
                R"({"name": "a", "size": [32, 32], "layers": [{"emoji": "../../etc/passwd"}]})", nullptr,
                "bad emoji code"},
        Refusal{"UnknownIcon", R"({"name": "a", "size": [32, 32], "layers": [{"icon": "no-such-icon"}]})",
                nullptr, "no icon 'no-such-icon'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
