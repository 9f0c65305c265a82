#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lc::engine {
namespace {

TEST(Application, OpensOnlyHttpAddresses) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://community.layercrawl.example.com/group", true},
        {"http://example.com", true},
        {"HTTPS://example.com/a?b=1&c=%20#x", true},
        {"http://127.0.0.1:8080/x", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user:pw@example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/\n", false},
        {"https://例子.com", false},
        {"", false},
    };
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    size_t expected = 0;
    for (const auto& [url, ok] : cases) {
        EXPECT_EQ(Application::IsOpenableUrl(url), ok) << url;
        EXPECT_EQ(Application::OpenURL(url), ok) << url;
        if (ok) ++expected;
    }
    Application::SetUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), expected);
    EXPECT_EQ(opened[0], "https://community.layercrawl.example.com/group");
}

TEST(Application, QuitAndVersion) {
    Application::ClearQuit();
    EXPECT_FALSE(Application::QuitRequested());
    Application::RequestQuit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ClearQuit();
    EXPECT_GT(std::strlen(Application::Version()), 0u);
    EXPECT_NE(std::string(Application::Version()).find('.'), std::string::npos);
}

}  // namespace
}  // namespace lc::engine
