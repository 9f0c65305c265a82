#pragma once

#include <array>
#include <map>
#include <string>

#include "ui/battle/BattleAttributeLine.h"
#include "ui/widgets/ItemBase.h"

namespace lc::engine {
class Image;
}

namespace lc {

class UIText;

// One attribute row of the hero's attribute screen: icon and "name:value".
class ItemAttribute : public ItemBase {
  public:
    // Icon name per attribute index 0..13 (index 12 shares 11's icon).
    static constexpr const auto& idAndIcnoNames = BattleAttributeLine::idAndIcnoNames;
    // Loaded icons by index.
    static inline std::map<int, std::string> dicIconSprites;

    engine::Image* imgIcon = nullptr;
    UIText* textAttribute = nullptr;

    void InitFind(engine::Node* root) override;
    void Show(int index, double value);
    // Max HP as a whole number, stun time (ms) in seconds, the rest with two decimals.
    static std::string Text(int index, double value);
};

}  // namespace lc
