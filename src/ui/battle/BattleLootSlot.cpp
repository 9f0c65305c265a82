#include "ui/battle/BattleLootSlot.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Item.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
constexpr int kGameOverEquipMode = 3;  // the details screen's mode for loot
const char* kEquipAtlas = "SA_Equip/";
}  // namespace

void BattleLootSlot::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    equipPointOffset = UIFind::NodeAt(root, "equipPointOffset");
    imgEquipFrame = Find<engine::Image>(root, "equipPointOffset");
    imgEquipIcon = Find<engine::Image>(root, "equipPointOffset/imgEquipIcon");
    textEquipCount = Find<UIText>(root, "textEquipCount");
    textName = root->Find<UIText>("textName");
}

void BattleLootSlot::Clear() {
    equip = nullptr;
    item = nullptr;
    if (equipPointOffset) equipPointOffset->SetActive(false);
    if (textEquipCount) textEquipCount->GetNode()->SetActive(false);
    ShowName("");
}

void BattleLootSlot::ShowName(const std::string& name) {
    if (!textName) return;
    textName->SetText(name);
    textName->GetNode()->SetActive(!name.empty());
}

void BattleLootSlot::ShowPicture(const std::string& frame, const std::string& icon, int count) {
    if (imgEquipFrame) imgEquipFrame->sprite = frame;
    if (imgEquipIcon) imgEquipIcon->sprite = icon;
    if (equipPointOffset) equipPointOffset->SetActive(true);
    if (textEquipCount) {
        textEquipCount->SetText(std::to_string(count));
        textEquipCount->GetNode()->SetActive(true);
    }
    SetActive(true);
}

void BattleLootSlot::ShowEquip(const PlayerData_Equip& piece) {
    Clear();
    equip = &piece;
    const Configs::Equip* cfg = ConfigManager::Equips.Find(piece.equipID);
    int quality = cfg && cfg->quality > 0 ? cfg->quality : 1;
    ShowPicture(kEquipAtlas + std::string("zhuangbeige-") + std::to_string(quality),
                kEquipAtlas + std::to_string(piece.equipID), piece.equipCount);
    if (cfg) ShowName(ConfigNames::Equip(*cfg));
}

void BattleLootSlot::ShowItem(const PlayerData_Item& piece) {
    Clear();
    item = &piece;
    ShowPicture(kEquipAtlas + std::string("zhuangbeige-1"), kEquipAtlas + std::string("qianghuashi"),
                piece.itemCount);
    if (const Configs::Item* cfg = ConfigManager::Items.Find(piece.itemID)) ShowName(ConfigNames::Item(*cfg));
}

void BattleLootSlot::OnClick_btnItem() {
    if (!equip && !item) return;
    // The details screen belongs to the equipment pages; without it a press shows nothing.
    if (!ScreenRegistry::Instance().Has("UIEquipInfo")) return;
    if (equip)
        AssetManager::Instance().Open("UIEquipInfo", {equip, kGameOverEquipMode});
    else
        AssetManager::Instance().Open("UIEquipInfo", {item, kGameOverEquipMode});
}

}  // namespace lc
