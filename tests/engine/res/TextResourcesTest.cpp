#include "engine/res/TextResources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace lc::engine {
namespace {

TEST(TextResources, ReadsOnceAndReportsMissingFiles) {
    auto dir = std::filesystem::temp_directory_path() / ("lc_text_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "lang");
    std::ofstream(dir / "lang/t.tsv") << "key\t中文\tEnglish\n";
    TextResources& texts = TextResources::Instance();
    texts.SetRoot(dir);
    const std::string* t = texts.Get("lang/t.tsv");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(*t, "key\t中文\tEnglish\n");
    std::ofstream(dir / "lang/t.tsv") << "changed";
    EXPECT_EQ(*texts.Get("lang/t.tsv"), "key\t中文\tEnglish\n");  // cached
    EXPECT_EQ(texts.Get("lang/none.tsv"), nullptr);
    EXPECT_EQ(texts.Get("lang"), nullptr);  // a folder is not a text
    texts.SetRoot({});
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lc::engine
