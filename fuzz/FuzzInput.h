#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

// Several targets take "NAME\nTEXT": the name picks what to feed (a table, a saved field) and
// the rest is the text. Seed files are written in the same form.
inline std::pair<std::string_view, std::string_view> SplitNameAndText(const std::uint8_t* data,
                                                                      std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t eol = all.find('\n');
    if (eol == std::string_view::npos) return {all, {}};
    return {all.substr(0, eol), all.substr(eol + 1)};
}

// A broken property: stop as a crash so libFuzzer keeps the input.
#define FUZZ_CHECK(cond)               \
    do {                               \
        if (!(cond)) __builtin_trap(); \
    } while (0)
