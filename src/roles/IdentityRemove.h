#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace lc {

// Removes the given record object (not an equal one) from a list of shared records.
template <class T>
bool RemoveByIdentity(std::vector<std::shared_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace lc
