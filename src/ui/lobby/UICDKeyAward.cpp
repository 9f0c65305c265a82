#include "ui/lobby/UICDKeyAward.h"

#include <cstdlib>

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/AssetManager.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UICDKeyAward)

void UICDKeyAward::InitFind() {
    engine::Node* root = GetNode();
    textTitle_ = Find<UIText>(root, "bg/textTitle");
    Find<UIText>(root, "bg/textPrompt");
    loot_.InitFind(root);
    LobbyButtons::Wire(root, "bg/btnReceiveAward", [this] { OnClick_btnReceiveAward(); });
    for (const char* path : {"btnCloseBg", "bg/btnClose"})
        LobbyButtons::Wire(root, path, [this] { OnClick_btnCloseBg(); });
}

void UICDKeyAward::OnShow(const UIArgs& args) {
    if (!found_) {
        found_ = true;
        InitFind();
    }
    cdkeyDatas = args.empty() ? nullptr : args[0].Pointer<const Configs::Cdkey>();
    if (textTitle_) {
        if (cdkeyDatas)
            textTitle_->SetKey("cdkey_award_named", {ConfigNames::Gift(*cdkeyDatas)});
        else
            textTitle_->SetKey("cdkey_award_title");
    }
    if (!cdkeyDatas) {
        AssetManager::Instance().Close("UICDKeyAward");
        return;
    }
    // The amounts were added as absolute values.
    last_coin = std::abs(cdkeyDatas->awardCoin);
    last_exp = std::abs(cdkeyDatas->awardExp);
    last_diamond = std::abs(cdkeyDatas->awardDiamond);
    loot_.ShowAmounts(last_coin, last_exp, last_diamond);
    shownEquips_ = {};
    shownItems_ = {};
    if (cdkeyDatas->awardEquip)
        for (int id : *cdkeyDatas->awardEquip)
            if (ConfigManager::Equips.Contains(id)) shownEquips_.equips.emplace_back(id, 0, 0, 0, 1);
    if (cdkeyDatas->awardStone > 0) shownItems_.AddItem(kStoneItemId, cdkeyDatas->awardStone);
    loot_.ClearSlots(kSlotCount);
    loot_.FillSlots(shownEquips_, shownItems_);
    loot_.ShowEmptyFrames(kSlotCount);
    SoundManager::Instance().PlaySound(AudioPaths::chengJiuJiangLi);
}

void UICDKeyAward::OnClick_btnReceiveAward() {
    AssetManager::Instance().Close("UICDKeyAward");
}

void UICDKeyAward::OnClick_btnCloseBg() {
    AssetManager::Instance().Close("UICDKeyAward");
    if (onClose) onClose();
}

}  // namespace lc
