#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GameStateGuard.h"

namespace {

// A restore point around every test suite (its SetUpTestSuite may load shared data) and one
// around every test, fixture or not: no test sees what an earlier one left behind.
class StateGuardListener : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { suite_.emplace(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { suite_.reset(); }
    void OnTestStart(const ::testing::TestInfo&) override { test_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { test_.reset(); }

    std::optional<lc::test::GameStateGuard> suite_;
    std::optional<lc::test::GameStateGuard> test_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateGuardListener);
    return RUN_ALL_TESTS();
}
