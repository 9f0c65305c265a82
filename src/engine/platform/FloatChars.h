#pragma once

#include <charconv>
#include <system_error>
#include <type_traits>

namespace lc::engine {

// Floating-point std::to_chars / std::from_chars, also for a standard library that lacks them
// (the browser build's). Where the library has them they are used as they are; the portable
// forms print and read through the C library, which rounds correctly both ways, and give the
// very bytes libstdc++ gives, so a save or a table written in the browser matches the desktop's.
class FloatChars {
  public:
    // Shortest text that reads back exactly, fixed or scientific, whichever is shorter.
    static std::to_chars_result ToChars(char* first, char* last, double v);
    static std::to_chars_result ToChars(char* first, char* last, float v);
    // `format` is fixed or scientific: shortest round trip in that notation.
    static std::to_chars_result ToChars(char* first, char* last, double v, std::chars_format format);
    static std::to_chars_result ToChars(char* first, char* last, float v, std::chars_format format);
    // `format` is fixed or scientific, with `precision` digits after the point.
    static std::to_chars_result ToChars(char* first, char* last, double v, std::chars_format format,
                                        int precision);
    static std::from_chars_result FromChars(const char* first, const char* last, double& v);
    static std::from_chars_result FromChars(const char* first, const char* last, float& v);

    // The portable forms, whatever the library has (the tests hold them to the library's).
    static std::to_chars_result PortableToChars(char* first, char* last, double v);
    static std::to_chars_result PortableToChars(char* first, char* last, float v);
    static std::to_chars_result PortableToChars(char* first, char* last, double v, std::chars_format format);
    static std::to_chars_result PortableToChars(char* first, char* last, float v, std::chars_format format);
    static std::to_chars_result PortableToChars(char* first, char* last, double v, std::chars_format format,
                                                int precision);
    static std::from_chars_result PortableFromChars(const char* first, const char* last, double& v);
    static std::from_chars_result PortableFromChars(const char* first, const char* last, float& v);

    // Any number: floating-point ones as above, integers through the library.
    template <class T>
    static std::to_chars_result Write(char* first, char* last, T v) {
        if constexpr (std::is_floating_point_v<T>)
            return ToChars(first, last, v);
        else
            return std::to_chars(first, last, v);
    }
    template <class T>
    static std::from_chars_result Read(const char* first, const char* last, T& v) {
        if constexpr (std::is_floating_point_v<T>)
            return FromChars(first, last, v);
        else
            return std::from_chars(first, last, v);
    }

    // True when ToChars and FromChars are the standard library's own.
    static constexpr bool kLibrary =
#if defined(__cpp_lib_to_chars)
        true;
#else
        false;
#endif
};

}  // namespace lc::engine
