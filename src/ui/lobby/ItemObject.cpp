#include "ui/lobby/ItemObject.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/lobby/LobbyText.h"
#include "ui/lobby/UIAchievement.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

void ItemObject::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    btnGet = Find<UIButton>(root, "btnGet");
    text_btnGet = Find<UIText>(root, "btnGet/text_btnGet");
    redDot = UIFind::NodeAt(root, "btnGet/redDot");
    lightBg = UIFind::NodeAt(root, "lightBg");
    textTaskTitle = Find<UIText>(root, "TitleBg/textTaskTitle");
    imgTaskIcon = Find<engine::Image>(root, "TitleBg/imgTaskIcon");
    progressBg = UIFind::NodeAt(root, "progressBg");
    imgProgressBar = Find<engine::Image>(root, "progressBg/imgProgressBar");
    textProgressValue = Find<UIText>(root, "progressBg/textProgressValue");
    textTaskInfo = Find<UIText>(root, "textTaskInfo");
    if (btnGet) btnGet->onClick.AddListener([this] { OnClick_btnGet(); });
}

// The bar is a sliced picture whose right edge follows the fraction (a stretched fill would
// squash its rounded ends).
void ItemObject::ShowFill(engine::Image& bar, float fraction) {
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    bar.fillAmount = f;
    engine::RectTransform& rt = bar.GetNode()->Rect();
    rt.SetAnchorMax({f, rt.AnchorMax().y});
    bar.SetEnabled(f > 0);
}

// Past the goal the text reads "5/5", not "19/5"; the count itself and the claim keep the real value.
int ItemObject::ShownCount(int current, int target) {
    return target > 0 ? std::min(current, target) : current;
}

void ItemObject::SetIcon(const std::string& sprite) {
    if (imgTaskIcon) imgTaskIcon->sprite = sprite;
}

void ItemObject::SetData(const AchievementRow& row) {
    const Configs::Task& task = *row.task;
    taskConfigData = &task;
    currentCount = row.current;
    taskProgress = row.taskProgress;
    const bool broken = row.unavailable;
    isCanGet = row.isCanGet;
    const std::string desc = ConfigManager::LanguageMag.Get(task.desc);
    if (textTaskInfo) {
        if (row.type == 1 || row.type == 5)
            textTaskInfo->SetText(desc, {task.param1, task.param2});
        else if (row.type >= 2 && row.type <= 6)
            textTaskInfo->SetText(desc, {task.param1});
        else
            textTaskInfo->SetText(desc);
    }
    if (imgProgressBar) ShowFill(*imgProgressBar, taskProgress);
    if (textProgressValue)
        textProgressValue->SetKey("task_progress", {ShownCount(currentCount, task.param1), task.param1});
    if (textTaskTitle) textTaskTitle->SetText(ConfigNames::Task(task));
    ShowClaim(broken);
    if (lightBg) lightBg->SetActive(isCanGet);
    if (redDot) redDot->SetActive(isCanGet);
    if (progressBg) progressBg->SetActive(true);
}

// Only a claimable task shows a button; before that the place says so in plain secondary text,
// so nothing that cannot be pressed looks like a control.
void ItemObject::ShowClaim(bool broken) {
    if (!btnGet) return;
    btnGet->GetNode()->SetActive(true);
    btnGet->SetInteractable(isCanGet);
    if (auto* face = btnGet->GetComponent<engine::Image>()) face->SetEnabled(isCanGet);
    if (!text_btnGet) return;
    text_btnGet->SetKey(broken ? "shop_unavailable" : isCanGet ? "task_get" : "task_not_reached");
    text_btnGet->color = isCanGet ? kClaimText : kNotYetText;
    text_btnGet->bold = isCanGet;
}

void ItemObject::SetFinished(const std::string& name) {
    taskConfigData = nullptr;
    isCanGet = false;
    if (lightBg) lightBg->SetActive(false);
    if (textTaskTitle) textTaskTitle->SetText(name);
    if (btnGet) btnGet->GetNode()->SetActive(false);
    if (progressBg) progressBg->SetActive(false);
    if (textTaskInfo) textTaskInfo->SetKey("task_all_done");
}

void ItemObject::OnClick_btnGet() {
    if (isCanGet && owner && taskConfigData) owner->Claim(*taskConfigData);
}

}  // namespace lc
