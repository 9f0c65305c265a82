#include "ui/lobby/UIAchievementGetResult.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIAchievementGetResult)

void UIAchievementGetResult::OnShow(const UIArgs& args) {
    if (!found_) {
        found_ = true;
        view_.InitFind(GetNode(), {"imgLight", "bg", "bg/equipSlotParent"});
        if (view_.slotParent) slotBaseY_ = view_.slotParent->Rect().AnchoredPosition().y;
        Find<UIText>(GetNode(), "bg/textTitle");
        LobbyButtons::Wire(GetNode(), "bg/btnOk", [this] { OnClick_btnOk(); });
    }
    const Configs::Task* task = args.empty() ? nullptr : args[0].Pointer<const Configs::Task>();
    if (!task) {
        AssetManager::Instance().Close("UIAchievementGetResult");
        return;
    }
    const bool anyCurrency = task->awardExp > 0 || task->awardCoin > 0 || task->awardDiamond > 0;
    view_.ShowPanels(task->awardExp > 0, task->awardCoin > 0, task->awardDiamond > 0,
                     task->awardEquip > 0 || task->awardStone > 0);
    if (view_.slotParent)
        view_.slotParent->Rect().SetAnchoredPosition(
            {view_.slotParent->Rect().AnchoredPosition().x, slotBaseY_ - (anyCurrency ? kSlotDrop : 0.0f)});
    view_.ShowMultiplier(1);
    view_.ShowAmounts(task->awardExp, task->awardCoin, task->awardDiamond);
    std::vector<int> equips;
    if (task->awardEquip > 0) equips.push_back(task->awardEquip);
    const size_t pieces = view_.FillSlots(equips, task->awardStone);
    view_.Reveal(pieces, false);
}

void UIAchievementGetResult::OnDisable() {
    view_.Stop();
}

void UIAchievementGetResult::OnClick_btnOk() {
    AssetManager::Instance().Close("UIAchievementGetResult");
}

}  // namespace lc
