#include "ui/lobby/EquipParamsUI.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/InvariantNumber.h"
#include "core/LocalizationManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "profile/PlayerData_Equip.h"
#include "roles/HeroLobbyData.h"
#include "ui/widgets/UIText.h"

namespace lc {

void EquipParamsUI::InitFind(engine::Node* root) {
    if (!root) return;
    for (int i = 0; i < kRows; ++i) {
        ParamItem& row = rows_[i];
        row.root = root->Child(static_cast<size_t>(i));
        if (!row.root) {
            UIFind::NodeAt(root, "ParamItem" + std::to_string(i + 1));  // reports the missing row
            continue;
        }
        row.text = row.root->GetComponent<UIText>();
        row.stars = UIFind::NodeAt(row.root, "stars");
    }
}

void EquipParamsUI::ClearAllShow() {
    for (ParamItem& row : rows_)
        if (row.root) row.root->SetActive(false);
}

int EquipParamsUI::VisibleRows() const {
    int n = 0;
    for (const ParamItem& row : rows_) n += row.root && row.root->ActiveSelf() ? 1 : 0;
    return n;
}

std::string EquipParamsUI::RowText(const std::vector<float>& effect, bool active) {
    if (effect.size() < 3) return {};
    const Configs::Attribute* attribute = ConfigManager::Attributes.Find(static_cast<int>(effect[0]));
    if (!attribute) return {};
    std::string text = ConfigNames::Attribute(*attribute) + ": +";
    if (effect[1] == 0.0f) {
        text += InvariantNumber::Fixed(static_cast<double>(effect[2]) * 100.0, 2) + "%";
    } else {
        text += InvariantNumber::Format(effect[2]);
    }
    if (!active)
        text += "<color=#03D5E6>" + LocalizationManager::Instance().GetText("equip_inactive") + "</color>";
    return text;
}

void EquipParamsUI::ShowParams(const PlayerData_Equip& equip) {
    ClearAllShow();
    const Configs::Equip* config = equip.GetConfig();
    if (!config || config->quality <= 0) return;
    const Configs::ConfigArray<float>* effects[kRows] = {&config->effect1, &config->effect2, &config->effect3,
                                                         &config->effect4};
    for (int i = 0; i < kRows && i < config->quality; ++i) {
        ParamItem& row = rows_[i];
        if (!row.root || !*effects[i]) continue;
        const std::string text =
            RowText(**effects[i], HeroLobbyData::IsEffectUnlocked(i, config->quality, equip.starLv));
        if (text.empty()) continue;
        if (row.text) row.text->SetText(text);
        if (row.stars)
            for (size_t s = 0; s < row.stars->ChildCount(); ++s)
                row.stars->Child(s)->SetActive(static_cast<int>(s) < i);
        row.root->SetActive(true);
    }
}

}  // namespace lc
