#pragma once

#include <string>

#include "profile/SaveMember.h"

namespace lc {

// Element of the developer test collections of the profile.
struct CollectionItem {
    int Id = 0;
    std::string Name;

    static constexpr auto SaveMembers() {
        using R = CollectionItem;
        return std::make_tuple(Member("Id", &R::Id), Member("Name", &R::Name));
    }
    bool operator==(const CollectionItem&) const = default;
};

}  // namespace lc
