#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// profile-dump runs in the game binary; the test drives it like a designer at the shell.
std::filesystem::path Binary() {
    for (const char* rel : {"/src/layercrawl", "/layercrawl"}) {
        std::filesystem::path p = std::string(LC_BINARY_DIR) + rel;
        if (std::filesystem::exists(p)) return p;
    }
    return {};
}

int RunShell(const std::string& command, std::string& out) {
    out.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    return WEXITSTATUS(pclose(pipe));
}

TEST(ProfileDumpTest, CreatesThenLoadsThePlayerOfTheDataFolder) {
    const std::filesystem::path bin = Binary();
    if (bin.empty()) GTEST_SKIP() << "layercrawl is not built in " << LC_BINARY_DIR;
    const auto dir = std::filesystem::temp_directory_path() / ("lc_profile_dump_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + bin.string() +
                            "' profile-dump --data-dir '" + dir.string() + "' 2>'" + dir.string() + ".err'";
    // What the command said on stderr, for a failure message.
    const auto said = [&dir] {
        std::ifstream in(dir.string() + ".err");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    std::string out;
    ASSERT_EQ(RunShell(cmd, out), 0) << out << said();
    auto first = nlohmann::ordered_json::parse(out, nullptr, false);
    ASSERT_FALSE(first.is_discarded()) << out;
    EXPECT_EQ(first["isNewPlayer"], true);
    EXPECT_EQ(first["coin"]["value"], 200);
    EXPECT_EQ(first["diamond"]["value"], 10);
    EXPECT_EQ(first["currentSelectedMapID"], 0);
    EXPECT_EQ(first["StringValue"], "DefaultStringValue");
    EXPECT_FALSE(first["allHero"]["heros"].empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));

    ASSERT_EQ(RunShell(cmd, out), 0) << out << said();
    auto second = nlohmann::ordered_json::parse(out, nullptr, false);
    ASSERT_FALSE(second.is_discarded()) << out;
    EXPECT_EQ(second["isNewPlayer"], false);
    second["isNewPlayer"] = true;
    EXPECT_EQ(second, first) << "the stored new player loads back unchanged";

    // A language entry that names no number is set aside; the profile beside it still loads.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES('localization_language', 1, 'en')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_EQ(RunShell(cmd, out), 0) << out << said();
    auto third = nlohmann::ordered_json::parse(out, nullptr, false);
    ASSERT_FALSE(third.is_discarded()) << out;
    EXPECT_EQ(third["isNewPlayer"], false);
    EXPECT_EQ(third["coin"], first["coin"]);

    const std::string bad = "SDL_VIDEODRIVER=dummy '" + bin.string() + "' profile-dump --data-dir '" +
                            dir.string() + "' --settings /nonexistent/settings.json 2>&1";
    EXPECT_EQ(RunShell(bad, out), 2) << out;
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir.string() + ".err");
}

}  // namespace
