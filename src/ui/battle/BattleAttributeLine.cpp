#include "ui/battle/BattleAttributeLine.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/battle/BattleText.h"
#include "ui/widgets/Skill_IconHelp.h"
#include "ui/widgets/UIText.h"

namespace lc {

void BattleAttributeLine::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    imgIcon = Find<engine::Image>(root, "imgIcon");
    textAttribute = Find<UIText>(root, "textAttribute");
}

std::string BattleAttributeLine::Text(int attributeId, double value) {
    // The maximum (id 1) is shown under the name of HP itself (id 0).
    const int named = attributeId == 1 ? 0 : attributeId;
    const Configs::Attribute* a = ConfigManager::Attributes.Find(named);
    const std::string label = a ? ConfigNames::Attribute(*a) : "";
    if (attributeId == 12) value *= 0.001;
    return Util::LangText("attribute_value_line",
                          {label, BattleText::Fixed(value, attributeId == 1 ? 1 : 2)});
}

void BattleAttributeLine::Show(int attributeId, double value) {
    if (imgIcon && attributeId >= 0 && attributeId < static_cast<int>(idAndIcnoNames.size())) {
        imgIcon->sprite = Skill_IconHelp::GetSprite(idAndIcnoNames[attributeId]).value_or("");
        imgIcon->SetNativeSize();
    }
    if (textAttribute) textAttribute->SetText(Text(attributeId, value));
    SetActive(true);
}

}  // namespace lc
