#pragma once

#include <string>
#include <vector>

namespace lc {

// The equipment types the game has (`equipType` of the equipment table): the bag's tabs, the
// hero's slots and their marks all come from this one list, so a name never filters another type.
struct EquipTypeInfo {
    int type = 0;
    const char* nameKey = "";  // language key of the type's name
    const char* mark = "";     // faded picture of the type (tabs, empty slots)
};

class EquipTypes {
  public:
    static const std::vector<EquipTypeInfo>& All();
    // Null for a type the game does not have.
    static const EquipTypeInfo* Find(int type);
    // The mark sprite of a known type, else empty.
    static std::string MarkSprite(int type);
};

}  // namespace lc
