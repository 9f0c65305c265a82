/*
 * Checks the hooks through which a platform can take over file exchange and clipboard reads.
 * Without a hook a call is answered on the spot; with one, the hook receives the completion
 * callback and decides when to run it.
 */
#include "engine/platform/UserFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Clipboard.h"

namespace lc::engine {
namespace {

class UserFilesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The hooks are static and the tests install lambdas that capture their locals, so they
        // must be cleared before another test calls them.
        UserFiles::SetBackend({}, {});
        Clipboard::SetBackend({}, {});
        Clipboard::SetRequester({});
    }
};

TEST_F(UserFilesTest, WithoutABackendFilesStayAndABringInGoesOnAtOnce) {
    EXPECT_FALSE(UserFiles::Offer("/tmp/x.json"));
    int done = 0;
    UserFiles::BringIn("/tmp", [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(UserFilesTest, ABackendTakesTheOfferAndDecidesWhenABringInEnds) {
    std::filesystem::path offered, folder;
    std::function<void()> pending;
    UserFiles::SetBackend(
        [&](const std::filesystem::path& f) {
            offered = f;
            return true;
        },
        [&](const std::filesystem::path& f, std::function<void()> done) {
            folder = f;
            // Keeping the callback instead of running it shows that BringIn does not finish on its
            // own.
            pending = std::move(done);
        });
    EXPECT_TRUE(UserFiles::Offer("/a/b.json"));
    EXPECT_EQ(offered, "/a/b.json");
    int done = 0;
    UserFiles::BringIn("/imports", [&] { ++done; });
    EXPECT_EQ(folder, "/imports");
    EXPECT_EQ(done, 0);
    pending();
    EXPECT_EQ(done, 1);
}

TEST_F(UserFilesTest, ARequestedClipboardTextComesAtOnceOrWhenTheRequesterAnswers) {
    ASSERT_TRUE(Clipboard::SetText("code"));
    std::optional<std::string> got;
    // No requester is set yet, so the stored text arrives before the call returns.
    Clipboard::RequestText([&](std::optional<std::string> t) { got = t; });
    EXPECT_EQ(got, "code");

    Clipboard::Received pending;
    Clipboard::SetRequester([&](Clipboard::Received done) { pending = std::move(done); });
    got.reset();
    // Turning "no text" into "none" separates an empty answer from no answer yet, which leaves the
    // variable unset.
    Clipboard::RequestText([&](std::optional<std::string> t) { got = t.value_or("none"); });
    EXPECT_FALSE(got);
    pending(std::nullopt);
    EXPECT_EQ(got, "none");
}

}  // namespace
}  // namespace lc::engine
