#pragma once

#include <string>
#include <typeinfo>

namespace lc {

// A readable name of a type for logs and error texts ("int", "std::string", "lc::Foo").
std::string DemangledTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}

}  // namespace lc
