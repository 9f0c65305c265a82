/*
 * Checks the conversion between floating-point numbers and text against fixed tables and, where
 * the standard library offers std::to_chars for them, against the library itself. The tables pin
 * exact texts, the number of characters read and the error codes through ToChars and FromChars.
 * The comparison at the end feeds thousands of sample values to the Portable forms and to the
 * library and demands identical results. It reuses the parse table, so a case added there is
 * checked both ways.
 */
#include "engine/platform/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using lc::engine::FloatChars;

namespace {

// Nothing writes a terminating zero, so the end pointer in the result is what bounds the text.
std::string Text(std::to_chars_result r, char* buf) {
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

std::string Plain(double v) {
    // The longest text asked of these helpers is 5e-324 in fixed notation, 326 characters, so 400
    // is enough.
    char buf[400];
    return Text(FloatChars::ToChars(buf, buf + sizeof buf, v), buf);
}
// The float overload matters: widened to double, 0.1f would need many more digits than "0.1" to be
// read back exactly.
std::string Plain(float v) {
    char buf[400];
    return Text(FloatChars::ToChars(buf, buf + sizeof buf, v), buf);
}
std::string In(double v, std::chars_format format) {
    char buf[400];
    return Text(FloatChars::ToChars(buf, buf + sizeof buf, v, format), buf);
}
std::string In(double v, std::chars_format format, int precision) {
    char buf[400];
    return Text(FloatChars::ToChars(buf, buf + sizeof buf, v, format, precision), buf);
}

struct DoubleCase {
    double value;
    const char* plain;
    const char* scientific;
    // A null here or in the next field means that the form is not checked for this value.
    const char* fixed;
    const char* fixed3;
};

// The texts libstdc++ writes. Whole numbers in fixed notation are exact (2^60), shortest texts
// pick the shorter notation (1e-04 over 0.0001), subnormals and the extremes round-trip.
const std::vector<DoubleCase> kDoubles = {
    {0.0, "0", "0e+00", "0", "0.000"},
    {-0.0, "-0", "-0e+00", "-0", "-0.000"},
    {1.0, "1", "1e+00", "1", "1.000"},
    {0.1, "0.1", "1e-01", "0.1", "0.100"},
    {-2.5, "-2.5", "-2.5e+00", "-2.5", "-2.500"},
    {1e22, "1e+22", "1e+22", "10000000000000000000000", "10000000000000000000000.000"},
    {123456.0, "123456", "1.23456e+05", "123456", "123456.000"},
    {1e-5, "1e-05", "1e-05", "0.00001", "0.000"},
    {0.0001, "1e-04", "1e-04", "0.0001", "0.000"},
    {0.001, "0.001", "1e-03", "0.001", "0.001"},
    {0x1p+60, "1152921504606846976", "1.152921504606847e+18", "1152921504606846976",
     "1152921504606846976.000"},
    {12345678901234567890.0, "12345678901234567168", "1.2345678901234567e+19", "12345678901234567168",
     "12345678901234567168.000"},
    {5e-324, "5e-324", "5e-324", nullptr, "0.000"},
    {2.2250738585072014e-308, "2.2250738585072014e-308", "2.2250738585072014e-308", nullptr, "0.000"},
    {1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e+308", nullptr, nullptr},
    {1.0 / 3.0, "0.3333333333333333", "3.333333333333333e-01", "0.3333333333333333", "0.333"},
    {350.5, "350.5", "3.505e+02", "350.5", "350.500"},
    {0x1p-20, "9.5367431640625e-07", "9.5367431640625e-07", "0.00000095367431640625", "0.000"},
    {100.0, "100", "1e+02", "100", "100.000"},
    {1e16, "1e+16", "1e+16", "10000000000000000", "10000000000000000.000"},
    {123456789012.25, "123456789012.25", "1.2345678901225e+11", "123456789012.25", "123456789012.250"},
    {2.0625, "2.0625", "2.0625e+00", "2.0625", "2.062"},  // a tie goes to the even digit
};

struct FloatCase {
    float value;
    const char* plain;
};

// A float's text needs only enough digits to single it out among floats, so 1/3 stops at
// 0.33333334 where the double runs to sixteen digits.
const std::vector<FloatCase> kFloats = {
    {0.1f, "0.1"},
    {0x1p-149f, "1e-45"},
    {0x1p-126f, "1.1754944e-38"},
    {0x1.fffffep+127f, "3.4028235e+38"},
    {16777216.0f, "16777216"},
    {1.0f / 3.0f, "0.33333334"},
    {1e10f, "1e+10"},
    {2.5e-5f, "2.5e-05"},
    {7.0f, "7"},
    {-0.0f, "-0"},
};

}  // namespace

TEST(FloatChars, WritesTheLibrarysTexts) {
    for (const DoubleCase& c : kDoubles) {
        EXPECT_EQ(Plain(c.value), c.plain) << c.plain;
        EXPECT_EQ(In(c.value, std::chars_format::scientific), c.scientific) << c.plain;
        if (c.fixed) {
            EXPECT_EQ(In(c.value, std::chars_format::fixed), c.fixed) << c.plain;
        }
        if (c.fixed3) {
            EXPECT_EQ(In(c.value, std::chars_format::fixed, 3), c.fixed3) << c.plain;
        }
    }
    for (const FloatCase& c : kFloats) EXPECT_EQ(Plain(c.value), c.plain) << c.plain;
    EXPECT_EQ(Plain(5e-324).size(), 6u);
    // The smallest double is about 4.94e-324, and the single digit 5 is enough to identify it. It
    // stands in the 324th decimal place, after 323 zeros.
    EXPECT_EQ(In(5e-324, std::chars_format::fixed), "0." + std::string(323, '0') + "5");
    EXPECT_EQ(Plain(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(Plain(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(Plain(std::numeric_limits<double>::quiet_NaN()), "nan");
    // The sign bit of a NaN is written too.
    EXPECT_EQ(Plain(-std::numeric_limits<double>::quiet_NaN()), "-nan");
    // A given precision pads with zeros, so 2.5 becomes 2.50.
    EXPECT_EQ(In(2.5, std::chars_format::scientific, 2), "2.50e+00");
}

// "0.125" needs five characters and is refused with the pointer at the end of the buffer; "0.25"
// fills all four and fits, since no terminator is added.
TEST(FloatChars, ShortBufferIsRefused) {
    char buf[4];
    const auto r = FloatChars::ToChars(buf, buf + sizeof buf, 0.125);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
    EXPECT_EQ(FloatChars::ToChars(buf, buf + sizeof buf, 0.25).ec, std::errc());
}

namespace {

struct ParseCase {
    const char* text;
    int used;      // characters read
    bool ok;       // else the value is left as it was
    double value;  // for double
    // Tells the two failures apart: a number too large or too small is still consumed in full,
    // while text that is no number consumes nothing.
    bool outOfRange = false;
};

// An exponent without digits is not consumed, so "1e+" reads as 1 with one character used, and
// "0x10" reads only its leading zero. Blanks and a plus sign in front are refused. The
// 2.4703282292062328e-324 case lies just above half the smallest double, so it rounds up to that
// instead of falling to zero.
const std::vector<ParseCase> kParses = {
    {"1e", 1, true, 1.0},
    {"1e+", 1, true, 1.0},
    {"1.5e-3x", 6, true, 1.5e-3},
    {".5", 2, true, 0.5},
    {"5.", 2, true, 5.0},
    {".", 0, false, 0},
    {" 1", 0, false, 0},
    {"+1", 0, false, 0},
    {"-", 0, false, 0},
    {"1e400", 5, false, 0, true},
    {"-1e400", 6, false, 0, true},
    {"1e-400", 6, false, 0, true},
    {"4e-324", 6, true, 5e-324},
    {"2.4703282292062328e-324", 23, true, 5e-324},
    {"infinity", 8, true, std::numeric_limits<double>::infinity()},
    {"INFx", 3, true, std::numeric_limits<double>::infinity()},
    {"0x10", 1, true, 0.0},
    {"12abc", 2, true, 12.0},
    {"-0", 2, true, -0.0},
    {"1E5", 3, true, 1e5},
    {"0.30000000000000004", 19, true, 0.30000000000000004},
};

}  // namespace

TEST(FloatChars, ReadsAsTheLibraryReads) {
    for (const ParseCase& c : kParses) {
        // No case expects -7, so finding it afterwards proves that a failed read wrote nothing.
        double v = -7.0;
        const auto r = FloatChars::FromChars(c.text, c.text + std::strlen(c.text), v);
        EXPECT_EQ(r.ptr - c.text, c.used) << c.text;
        if (c.ok) {
            EXPECT_EQ(r.ec, std::errc()) << c.text;
            EXPECT_EQ(v, c.value) << c.text;
            // -0.0 compares equal to 0.0, so only the sign bit shows that "-0" kept its sign.
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
        } else {
            EXPECT_EQ(r.ec, c.outOfRange ? std::errc::result_out_of_range : std::errc::invalid_argument)
                << c.text;
            EXPECT_EQ(v, -7.0) << c.text;
        }
    }
    double nan = 0;
    const char* text = "-nan(12ab)";
    // The bracketed part belongs to the NaN, so all ten characters are consumed.
    EXPECT_EQ(FloatChars::FromChars(text, text + 10, nan).ptr, text + 10);
    EXPECT_TRUE(std::isnan(nan) && std::signbit(nan));
    // A float reads its own rounding, not the double's: 4e-324 is out of a float's range.
    float f = -7.0f;
    text = "4e-324";
    EXPECT_EQ(FloatChars::FromChars(text, text + 6, f).ec, std::errc::result_out_of_range);
    text = "0.1";
    EXPECT_EQ(FloatChars::FromChars(text, text + 3, f).ec, std::errc());
    EXPECT_EQ(f, 0.1f);
}

#if defined(__cpp_lib_to_chars)

namespace {

// Random bit patterns, every power of two (where the gap below a value is half the gap above),
// and short decimals such as game numbers.
std::vector<double> SampleDoubles() {
    std::vector<double> values;
    // The fixed seed gives the same samples in every run, so a failure can be repeated.
    std::mt19937_64 bits(20270103);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t b = bits();
        double d;
        // Copying the bytes reinterprets the bits as a double without breaking the aliasing rules.
        std::memcpy(&d, &b, sizeof d);
        // Patterns with all exponent bits set are infinities or NaNs and are left out.
        if (std::isfinite(d)) values.push_back(d);
    }
    // From the smallest subnormal, 2^-1074, to the largest power of two a double can hold.
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
    // Covers -30.00 to 30.00 in steps of 0.01.
    for (int k = -3000; k <= 3000; ++k) values.push_back(k / 100.0);
    return values;
}

std::vector<float> SampleFloats() {
    std::vector<float> values;
    std::mt19937 bits(20270103);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t b = bits();
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
    }
    // The same span for floats: 2^-149 is the smallest subnormal and 2^127 the largest power of
    // two.
    for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));
    for (int k = -3000; k <= 3000; ++k) values.push_back(static_cast<float>(k) / 100.0f);
    return values;
}

// The format pack may be empty, a notation, or a notation with a precision, and goes unchanged to
// both sides. The return type must be void because the ASSERT macros return from the function.
template <class T, class... Format>
void ExpectSameText(T v, Format... format) {
    char mine[1200], theirs[1200];
    const auto a = FloatChars::PortableToChars(mine, mine + sizeof mine, v, format...);
    const auto b = std::to_chars(theirs, theirs + sizeof theirs, v, format...);
    ASSERT_EQ(std::string(mine, a.ptr), std::string(theirs, b.ptr)) << std::hexfloat << v;
}

template <class T>
void ExpectSameReading(const std::string& text) {
    // Both sides start from the same value, so when both refuse the text, the untouched results
    // still compare equal.
    T mine = -7, theirs = -7;
    const auto a = FloatChars::PortableFromChars(text.data(), text.data() + text.size(), mine);
    const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
    ASSERT_EQ(a.ptr, b.ptr) << text;
    ASSERT_EQ(a.ec, b.ec) << text;
    // Comparing bytes also tells -0 from 0, which == would not.
    ASSERT_EQ(std::memcmp(&mine, &theirs, sizeof(T)), 0) << text;
}

}  // namespace

TEST(FloatChars, PortableFormsMatchTheLibrary) {
    for (double d : SampleDoubles()) {
        // A failed ASSERT only leaves the helper, so the loop has to stop itself or it would go on
        // through the remaining samples.
        if (HasFatalFailure()) return;
        ExpectSameText(d);
        ExpectSameText(d, std::chars_format::scientific);
        ExpectSameText(d, std::chars_format::fixed);
        ExpectSameText(d, std::chars_format::fixed, 4);
        char buf[1200];
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        ExpectSameReading<double>(std::string(buf, r.ptr));
        // Reading a double's text as a float covers values beyond a float's range and digits that
        // a float has to round.
        ExpectSameReading<float>(std::string(buf, r.ptr));
    }
    for (float f : SampleFloats()) {
        if (HasFatalFailure()) return;
        ExpectSameText(f);
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, f);
        ExpectSameReading<float>(std::string(buf, r.ptr));
    }
    for (const ParseCase& c : kParses) {
        ExpectSameReading<double>(c.text);
        // Read as a float, "4e-324" fails where the double succeeds, so the table exercises
        // different paths for the two types.
        ExpectSameReading<float>(c.text);
    }
}

#endif
