// The shipped data must keep the difficulty curve inside its bands (assets/config/README.md,
// "Balance targets"). A small seeded sample of the campaigns that `scripts/balance` plays in
// full: a data change that moves a band out of range fails here and needs a designer's look,
// and the README's table moves with it.
#include "app/BalanceTargets.h"

#include <gtest/gtest.h>

#include <string>

#include "ShippedDataSuite.h"

namespace lc::app {
namespace {

using BalanceTargetsTest = ShippedDataSuite<>;

TEST_F(BalanceTargetsTest, TheShippedDataKeepsMapOneInItsBands) {
    BalanceSample sample;
    sample.players = 2;
    sample.runs = 12;
    sample.noSpendRuns = 3;
    sample.lastMap = 1;
    sample.jobs = 2;
    sample.seed = 1;
    std::string error;
    const std::vector<BalanceBand> bands = BalanceTargets::Measure(sample, &error);
    ASSERT_EQ(error, "");
    int banded = 0;
    for (const BalanceBand& b : bands) {
        banded += b.hasBand;
        EXPECT_TRUE(b.Pass()) << b.what << ": " << b.figure << " outside " << b.low << ".." << b.high;
    }
    EXPECT_EQ(banded, 3);  // first boss, map 1's first clear, no clear without spending
}

}  // namespace
}  // namespace lc::app
