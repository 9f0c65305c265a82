#pragma once

#include <tuple>

#include "config/ConfigField.h"

namespace lc {

// One saved public field of a record: its JSON member name and where it lives (the same shape
// as a configuration field). A record lists its saved fields in declaration order through
// `static constexpr auto SaveMembers()`.
template <typename R, typename T>
using SaveMember = Configs::Field<R, T>;

template <typename R, typename T>
constexpr SaveMember<R, T> Member(const char* name, T R::*member) {
    return Configs::MakeField(name, member);
}

}  // namespace lc
