#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/AppMain.h"
#include "engine/platform/WorkerPool.h"

namespace lc::test {
namespace {

// A first save of the day starts the daily backup on a worker thread; a command that ends right
// after it must still leave the copy made.
TEST(AppMainTest, ACommandThatMakesANewPlayerEndsWithTheDaysBackupMade) {
    const auto dir = std::filesystem::temp_directory_path() / ("lc_app_main_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string folder = dir.string();
    std::string name = "layercrawl", command = "profile-dump", option = "--data-dir";
    char* argv[] = {name.data(), command.data(), option.data(), folder.data(), nullptr};

    // Every worker busy for a while first, so the copy is still waiting when the command is done.
    engine::WorkerPool& pool = engine::WorkerPool::Instance();
    for (std::size_t i = 0; i < pool.ThreadCount(); ++i)
        pool.Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });

    std::ostringstream printed;
    std::streambuf* cout = std::cout.rdbuf(printed.rdbuf());
    const int code = app::AppMain(4, argv);
    std::cout.rdbuf(cout);

    EXPECT_EQ(code, 0);
    EXPECT_NE(printed.str().find("\"isNewPlayer\": true"), std::string::npos) << printed.str();
    int daily = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "backups", ec))
        daily += entry.path().filename().string().rfind("daily-", 0) == 0;
    EXPECT_EQ(daily, 1) << "the day's copy was cut off when the command ended";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lc::test
