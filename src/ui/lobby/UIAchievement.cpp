#include "ui/lobby/UIAchievement.h"

#include "config/ConfigNames.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "profile/AchievementTasks.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/lobby/MainBottomArea.h"
#include "ui/widgets/UIButton.h"

namespace lc {

LC_REGISTER_SCREEN(UIAchievement,
                   {{"canvasGroup", TemplateProps::Ref(&UIAchievement::canvasGroup)},
                    {"itemParent", TemplateProps::Ref(&UIAchievement::itemParent)},
                    {"btnClose", TemplateProps::Ref(&UIAchievement::btnClose)},
                    {"btnTestAddLookAd", TemplateProps::Ref(&UIAchievement::btnTestAddLookAd)},
                    {"defTypeIconSprite", TemplateProps::Str(&UIAchievement::defTypeIconSprite)},
                    {"typeIconSprites", TemplateProps::Strs(&UIAchievement::typeIconSprites)}})

void UIAchievement::InitFind() {
    if (found_) return;
    found_ = true;
    // The bottom bar reads the recount through its hook.
    MainBottomArea::claimableTaskCount = [] { return static_cast<int>(UIAchievement::canGetAwardCount); };
    itemAry = std::make_shared<ItemAry<ItemObject>>(itemParent.Get());
    const std::pair<engine::NodeRef*, void (UIAchievement::*)()> buttons[] = {
        {&btnClose, &UIAchievement::OnClick_btnClose},
        {&btnTestAddLookAd, &UIAchievement::Test_AddLookAd},
    };
    for (const auto& [ref, handler] : buttons)
        LobbyButtons::Wire(*ref, [this, h = handler] { (this->*h)(); });
}

void UIAchievement::OnShow(const UIArgs& args) {
    InitFind();
    ShowCanvas(!args.empty() && args[0].AsBool());
    Refresh();
}

void UIAchievement::ShowCanvas(bool visible) {
    isCanvasGroupShow = visible;
    engine::Node* n = canvasGroup.Get();
    auto* group = n ? n->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->alpha = visible ? 1.0f : 0.0f;
    group->SetInteractable(visible);
    group->blocksRaycasts = visible;
}

const std::string& UIAchievement::IconOf(int type) const {
    if (type >= 1 && type <= static_cast<int>(typeIconSprites.size())) return typeIconSprites[type - 1];
    return defTypeIconSprite;
}

void UIAchievement::Refresh() {
    canGetAwardCount = 0;
    cacheNoTaskItems.clear();
    if (!itemAry) return;
    const std::vector<AchievementTasks::Group> groups = AchievementTasks::Groups();
    itemAry->UpdateItemCount(groups.size());
    itemAry->SetActiveAll(false);
    for (size_t i = 0; i < groups.size(); ++i) {
        ItemObject* row = itemAry->GetItem(i);
        if (!row) break;
        row->owner = this;
        row->SetIcon(IconOf(groups[i].type));
        const AchievementRow state = AchievementTasks::RowOf(groups[i]);
        if (state.finished) {
            row->SetFinished(state.lastTask ? ConfigNames::Task(*state.lastTask) : std::string());
            row->SetActive(true);
            cacheNoTaskItems.push_back(row);
        } else if (state.task) {
            row->SetData(state);
            row->SetActive(true);
            if (row->isCanGet) ++canGetAwardCount;
        }
    }
}

void UIAchievement::Claim(const Configs::Task& task) {
    if (!AchievementTasks::Claim(task)) return;
    AssetManager::Instance().Open("UIAchievementGetResult", {&task});
    Refresh();
    Msg::Lobby_Update_btnAchievement_RedDot.Broadcast();
    PlayerData::Save(true);
}

void UIAchievement::Test_AddLookAd() {
    PlayerData::lookAdCount += kLookAdTestStep;
    Refresh();
}

void UIAchievement::OnClick_btnClose() {
    AssetManager::Instance().Close("UIAchievement");
}

}  // namespace lc
