#include "ui/battle/BattleChoiceCard.h"

#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIText.h"

namespace lc {

void BattleChoiceCard::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    textSkill_Info = Find<UIText>(root, "textSkill_Info");
    imgSkill_Icon = Find<engine::Image>(root, "imgSkill_Icon");
    btnSelectGet = Find<engine::Button>(root, "btnSelectGet");
    if (btnSelectGet) {
        btnSelectGet->onClick.RemoveAllListeners();
        btnSelectGet->onClick.AddListener([this] {
            if (onClickItem) onClickItem();
        });
    }
}

void BattleChoiceCard::ShowCard(const std::string& info, const std::optional<std::string>& iconSprite) {
    if (textSkill_Info) textSkill_Info->SetText(info);
    if (imgSkill_Icon) {
        imgSkill_Icon->sprite = iconSprite.value_or("");
        imgSkill_Icon->SetNativeSize();
    }
    SetActive(true);
}

}  // namespace lc
