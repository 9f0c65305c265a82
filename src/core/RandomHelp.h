#pragma once

#include <span>
#include <vector>

#include "engine/platform/RandomService.h"

namespace lc {

// Uniform picks over the one random service.
class RandomHelp {
  public:
    // An element drawn uniformly; 0 for an empty array.
    static int RandomItem(std::span<const int> items) {
        return items.empty() ? 0 : items[Index(items.size())];
    }
    // An element drawn uniformly; a default (empty) value for an empty list.
    template <typename T>
    static T RandomItem(const std::vector<T>& items) {
        return items.empty() ? T{} : items[Index(items.size())];
    }
    // The element's address, or nullptr for an empty list.
    template <typename T>
    static const T* RandomItemOrNull(const std::vector<T>& items) {
        return items.empty() ? nullptr : &items[Index(items.size())];
    }

  private:
    static std::size_t Index(std::size_t count) {
        return static_cast<std::size_t>(engine::RandomService::Instance().Range(0, static_cast<int>(count)));
    }
};

}  // namespace lc
