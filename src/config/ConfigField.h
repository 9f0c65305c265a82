#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace lc::Configs {

// An array member of a record. A JSON object without the member leaves it empty (no value),
// which is not the same as an empty array: consumers that index it rely on the data.
template <typename T>
using ConfigArray = std::optional<std::vector<T>>;

// One record field: its JSON member name and where it lives in the record.
template <typename R, typename T>
struct Field {
    const char* name;
    T R::*member;
};

template <typename R, typename T>
constexpr Field<R, T> MakeField(const char* name, T R::*member) {
    return {name, member};
}

}  // namespace lc::Configs
