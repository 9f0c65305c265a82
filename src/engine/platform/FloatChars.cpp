#include "engine/platform/FloatChars.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace lc::engine {

namespace {

// Significant digits d0 d1 ... and the exponent of d0: the value is d0.d1d2... x 10^exponent.
struct Decimal {
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
};

// Appends to [at, last) and remembers whether everything fitted.
class Output {
  public:
    Output(char* first, char* last) : at_(first), last_(last) {}
    void Put(char c) { Put(&c, 1); }
    void Put(const char* text, std::size_t n) {
        if (!fits_ || static_cast<std::size_t>(last_ - at_) < n) {
            fits_ = false;
            return;
        }
        std::memcpy(at_, text, n);
        at_ += n;
    }
    void Put(const std::string& text) { Put(text.data(), text.size()); }
    void Zeros(int n) {
        for (int i = 0; i < n; ++i) Put('0');
    }
    std::to_chars_result Result() const {
        if (!fits_) return {last_, std::errc::value_too_large};
        return {at_, std::errc()};
    }

  private:
    char* at_;
    char* last_;
    bool fits_ = true;
};

double ReadBack(const char* text, double) {
    return std::strtod(text, nullptr);
}
float ReadBack(const char* text, float) {
    return std::strtof(text, nullptr);
}

// printf's "%.Ne" text ("d.ddde+XX") as digits and exponent, zeros kept.
Decimal FromScientific(const char* text) {
    Decimal d;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits[d.count++] = *p;
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

void TrimZeros(Decimal& d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// The next decimal of as many digits up: 1.29 -> 1.30, 9.99 -> 10.0.
Decimal NextUp(Decimal d) {
    int i = d.count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
        d.digits[0] = '1';
        ++d.exponent;
    } else {
        ++d.digits[i];
    }
    return d;
}

std::string ScientificText(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.count > 1) {
        text += '.';
        text.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

// The fewest significant digits that read back as v (finite, above 0); of those, the nearest.
template <class T>
Decimal Shortest(T v) {
    char text[48];
    for (int p = 1;; ++p) {
        std::snprintf(text, sizeof text, "%.*e", p - 1, static_cast<double>(v));
        Decimal d = FromScientific(text);
        if (ReadBack(text, v) == v || p == std::numeric_limits<T>::max_digits10) {
            TrimZeros(d);
            return d;
        }
        // At a power of two the gap below is half the gap above, so the nearest p digits can
        // fall out below while the next p-digit number above still reads back.
        Decimal up = NextUp(d);
        if (ReadBack(ScientificText(up).c_str(), v) == v) {
            TrimZeros(up);
            return up;
        }
    }
}

bool IsWhole(const Decimal& d) {
    return d.exponent >= d.count - 1;
}

int FixedLength(const Decimal& d) {
    if (IsWhole(d)) return d.exponent + 1;
    if (d.exponent >= 0) return d.count + 1;
    return d.count + 1 - d.exponent;
}

int ScientificLength(const Decimal& d) {
    const int e = std::abs(d.exponent);
    return d.count + (d.count > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2);
}

std::string Printf(const char* format, int precision, double v) {
    const int n = std::snprintf(nullptr, 0, format, precision, v);
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, v);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// A whole number is written out exactly, as printf's %f does, which may take more digits than
// the shortest form (2^60 is 1152921504606846976, not 1152921504606847000).
void PutFixed(Output& out, const Decimal& d, double v) {
    if (IsWhole(d)) {
        out.Put(Printf("%.*f", 0, v));
    } else if (d.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.exponent) + 1;  // exponent >= 0 here
        out.Put(d.digits, whole);
        out.Put('.');
        out.Put(d.digits + whole, static_cast<std::size_t>(d.count) - whole);
    } else {
        out.Put("0.", 2);
        out.Zeros(-d.exponent - 1);
        out.Put(d.digits, static_cast<std::size_t>(d.count));
    }
}

// Sign, infinities and NaN as the library writes them; true when nothing more is to be written.
bool PutSpecial(Output& out, double v) {
    if (std::signbit(v)) out.Put('-');
    if (std::isnan(v)) {
        out.Put("nan", 3);
        return true;
    }
    if (std::isinf(v)) {
        out.Put("inf", 3);
        return true;
    }
    return false;
}

enum class Notation { Plain, Fixed, Scientific };

template <class T>
std::to_chars_result Shortest(char* first, char* last, T v, Notation notation) {
    Output out(first, last);
    if (PutSpecial(out, v)) return out.Result();
    const T magnitude = std::fabs(v);
    if (magnitude == 0) {
        out.Put(notation == Notation::Scientific ? "0e+00" : "0");
        return out.Result();
    }
    const Decimal d = Shortest(magnitude);
    if (notation == Notation::Plain)
        notation = FixedLength(d) <= ScientificLength(d) ? Notation::Fixed : Notation::Scientific;
    if (notation == Notation::Fixed)
        PutFixed(out, d, static_cast<double>(magnitude));
    else
        out.Put(ScientificText(d));
    return out.Result();
}

Notation NotationOf(std::chars_format format) {
    return format == std::chars_format::scientific ? Notation::Scientific : Notation::Fixed;
}

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p) {
        if (p == last || (*p | 0x20) != *word) return false;
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Past the digits from p; `nonzero` is set when one of them is not 0.
const char* SkipDigits(const char* p, const char* last, bool& nonzero) {
    for (; p != last && IsDigit(*p); ++p) nonzero = nonzero || *p != '0';
    return p;
}

// The end of "inf", "infinity", "nan" or "nan(chars)" at p, or nullptr.
const char* SpecialEnd(const char* p, const char* last) {
    if (StartsWithNoCase(p, last, "inf")) return p + (StartsWithNoCase(p + 3, last, "inity") ? 8 : 3);
    if (!StartsWithNoCase(p, last, "nan")) return nullptr;
    const char* end = p + 3;
    if (end == last || *end != '(') return end;
    const char* q = end + 1;
    while (q != last && (IsDigit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
    return q != last && *q == ')' ? q + 1 : end;
}

// The general format: [-]digits[.digits][e[+|-]digits], at least one digit, or inf / nan.
template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (const char* end = SpecialEnd(p, last)) {
        const T special =
            (*p | 0x20) == 'n' ? std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::infinity();
        value = negative ? -special : special;
        return {end, std::errc()};
    }
    bool nonzero = false;
    const char* digits = p;
    p = SkipDigits(p, last, nonzero);
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        p = SkipDigits(p, last, nonzero);
        any = any || p != fraction;
    }
    if (!any) return {first, std::errc::invalid_argument};
    const char* end = p;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        bool ignored = false;
        if (q != last && IsDigit(*q)) end = SkipDigits(q, last, ignored);
    }
    const std::string text(first, end);
    const T read = ReadBack(text.c_str(), T{});
    // Too large, or too small to be told from zero: the value is left as it was.
    if (std::isinf(read) || (read == 0 && nonzero)) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

}  // namespace

std::to_chars_result FloatChars::PortableToChars(char* first, char* last, double v) {
    return Shortest(first, last, v, Notation::Plain);
}

std::to_chars_result FloatChars::PortableToChars(char* first, char* last, float v) {
    return Shortest(first, last, v, Notation::Plain);
}

std::to_chars_result FloatChars::PortableToChars(char* first, char* last, double v,
                                                 std::chars_format format) {
    return Shortest(first, last, v, NotationOf(format));
}

std::to_chars_result FloatChars::PortableToChars(char* first, char* last, float v, std::chars_format format) {
    return Shortest(first, last, v, NotationOf(format));
}

std::to_chars_result FloatChars::PortableToChars(char* first, char* last, double v, std::chars_format format,
                                                 int precision) {
    Output out(first, last);
    if (!std::isfinite(v)) {
        PutSpecial(out, v);
        return out.Result();
    }
    if (precision < 0) precision = 6;
    out.Put(Printf(format == std::chars_format::scientific ? "%.*e" : "%.*f", precision, v));
    return out.Result();
}

std::from_chars_result FloatChars::PortableFromChars(const char* first, const char* last, double& v) {
    return Parse(first, last, v);
}

std::from_chars_result FloatChars::PortableFromChars(const char* first, const char* last, float& v) {
    return Parse(first, last, v);
}

#if defined(__cpp_lib_to_chars)

std::to_chars_result FloatChars::ToChars(char* first, char* last, double v) {
    return std::to_chars(first, last, v);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, float v) {
    return std::to_chars(first, last, v);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, double v, std::chars_format format) {
    return std::to_chars(first, last, v, format);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, float v, std::chars_format format) {
    return std::to_chars(first, last, v, format);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, double v, std::chars_format format,
                                         int precision) {
    return std::to_chars(first, last, v, format, precision);
}
std::from_chars_result FloatChars::FromChars(const char* first, const char* last, double& v) {
    return std::from_chars(first, last, v);
}
std::from_chars_result FloatChars::FromChars(const char* first, const char* last, float& v) {
    return std::from_chars(first, last, v);
}

#else

std::to_chars_result FloatChars::ToChars(char* first, char* last, double v) {
    return PortableToChars(first, last, v);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, float v) {
    return PortableToChars(first, last, v);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, double v, std::chars_format format) {
    return PortableToChars(first, last, v, format);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, float v, std::chars_format format) {
    return PortableToChars(first, last, v, format);
}
std::to_chars_result FloatChars::ToChars(char* first, char* last, double v, std::chars_format format,
                                         int precision) {
    return PortableToChars(first, last, v, format, precision);
}
std::from_chars_result FloatChars::FromChars(const char* first, const char* last, double& v) {
    return PortableFromChars(first, last, v);
}
std::from_chars_result FloatChars::FromChars(const char* first, const char* last, float& v) {
    return PortableFromChars(first, last, v);
}

#endif

}  // namespace lc::engine
