#include <gtest/gtest.h>

#include "core/InvariantNumber.h"

namespace lc {
namespace {

TEST(InvariantNumberTest, FixedRoundsExactHalvesAwayFromZero) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {28.25, 1, "28.3"},                   // exact half: away from zero (printf gives 28.2)
        {-28.25, 1, "-28.3"},                 //
        {0.5, 0, "1"},                        //
        {2.5, 0, "3"},                        //
        {1.125, 2, "1.13"},                   //
        {0.15, 1, "0.1"},                     // 0.1499999... is below the half: not a tie
        {28.26, 1, "28.3"},                   //
        {28.24, 1, "28.2"},                   //
        {505.7, 1, "505.7"},                  //
        {1e20, 0, "100000000000000000000"},   // large values keep every digit
        {0.0, 3, "0.000"},                    // trailing zeros are kept
        {-0.04, 1, "-0.0"},                   // as %.1f: the sign stays
        {123456.789, 6, "123456.789000"},     //
        {0.1, 20, "0.10000000000000000555"},  // the exact binary value, digit by digit
    };
    for (const auto& c : cases) EXPECT_EQ(InvariantNumber::Fixed(c.v, c.decimals), c.text) << c.v;
}

TEST(InvariantNumberTest, TrimmedDropsNoiseAndTrailingZeros) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {29.40000002086162567, "29.4"},  // 28 x (1 + 0.05f)
        {42.0000000298023, "42"},        //
        {520.0, "520"},                  // whole numbers stay whole
        {5.125, "5.13"},                 // exact half away from zero
        {-0.001, "0"},                   // no "-0"
        {-3.5, "-3.5"},                  //
        {1e6, "1000000"},                //
    };
    for (const auto& c : cases) EXPECT_EQ(InvariantNumber::Trimmed(c.v, 2), c.text) << c.v;
}

}  // namespace
}  // namespace lc
