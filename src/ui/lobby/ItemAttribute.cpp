#include "ui/lobby/ItemAttribute.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/InvariantNumber.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Skill_IconHelp.h"
#include "ui/widgets/UIText.h"

namespace lc {

void ItemAttribute::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    imgIcon = Find<engine::Image>(root, "imgIcon");
    textAttribute = Find<UIText>(root, "textAttribute");
}

std::string ItemAttribute::Text(int index, double value) {
    const Configs::Attribute* a = ConfigManager::Attributes.Find(index);
    std::string number;
    if (index == 1) {
        number = std::to_string(static_cast<long long>(value));
    } else {
        number = InvariantNumber::Fixed(index == 12 ? value * 0.001 : value, 2);
    }
    return Util::LangText("attribute_value_line", {a ? ConfigNames::Attribute(*a) : "", number});
}

void ItemAttribute::Show(int index, double value) {
    if (imgIcon && index >= 0 && index < static_cast<int>(idAndIcnoNames.size())) {
        auto it = dicIconSprites.find(index);
        if (it == dicIconSprites.end())
            it = dicIconSprites.emplace(index, Skill_IconHelp::GetSprite(idAndIcnoNames[index]).value_or(""))
                     .first;
        imgIcon->sprite = it->second;
    }
    if (textAttribute) textAttribute->SetText(Text(index, value));
    SetActive(true);
}

}  // namespace lc
