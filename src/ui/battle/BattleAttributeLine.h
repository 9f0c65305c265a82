#pragma once

#include <array>
#include <string>

#include "ui/widgets/ItemBase.h"

namespace lc::engine {
class Image;
}

namespace lc {

class UIText;

// One attribute of a fighter: its icon and "name:value".
class BattleAttributeLine : public ItemBase {
  public:
    // Icon name per attribute id 0..13.
    static constexpr std::array<const char*, 14> idAndIcnoNames = {
        "101", "101", "102", "103", "104", "105", "106", "107", "108", "109", "110", "111", "111", "113"};

    engine::Image* imgIcon = nullptr;
    UIText* textAttribute = nullptr;

    void InitFind(engine::Node* root) override;
    void Show(int attributeId, double value);
    // "生命:120.0", "攻击:12.50"; id 12 (stun time, ms) is shown in seconds.
    static std::string Text(int attributeId, double value);
};

}  // namespace lc
