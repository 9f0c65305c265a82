#pragma once

#include <tuple>

namespace lc {

// One saved public field of a record: its JSON member name and where it lives. A record lists
// its saved fields in declaration order through `static constexpr auto SaveMembers()`.
template <typename R, typename T>
struct SaveMember {
    const char* name;
    T R::*member;
};

template <typename R, typename T>
constexpr SaveMember<R, T> Member(const char* name, T R::*member) {
    return {name, member};
}

}  // namespace lc
