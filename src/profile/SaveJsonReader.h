#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lc {

// Ordered, so a dictionary reads back in the order it was written.
using SaveJson = nlohmann::ordered_json;

// Parses a stored text into ordered JSON in time linear in its size, under the shared limits
// (nesting depth, no NUL byte). The library's own ordered parse looks up every member among
// the ones before it, so a dictionary of 100k entries took seconds. A repeated member replaces
// the earlier value in its place, as the library does. False with `error` when it is not JSON.
class SaveJsonReader {
  public:
    [[nodiscard]] static bool Parse(std::string_view text, SaveJson& out, std::string* error);
};

}  // namespace lc
