#pragma once

#include "engine/ui/Color.h"

#include "profile/AchievementRow.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Image;
class Node;
}  // namespace lc::engine

namespace lc {

class UIAchievement;
class UIButton;
class UIText;

// One row of the achievement screen: the next task of a type's chain with its progress bar and
// claim button, or the finished state of the chain.
class ItemObject : public ItemBaseUI {
  public:
    UIButton* btnGet = nullptr;
    UIText* text_btnGet = nullptr;
    engine::Node* redDot = nullptr;
    engine::Node* lightBg = nullptr;
    UIText* textTaskTitle = nullptr;
    engine::Image* imgTaskIcon = nullptr;
    engine::Node* progressBg = nullptr;
    engine::Image* imgProgressBar = nullptr;
    UIText* textProgressValue = nullptr;
    UIText* textTaskInfo = nullptr;

    const Configs::Task* taskConfigData = nullptr;
    int currentCount = 0;
    float taskProgress = 0;
    bool isCanGet = false;
    UIAchievement* owner = nullptr;

    void InitFind(engine::Node* root) override;
    void SetIcon(const std::string& sprite);
    void SetData(const AchievementRow& row);
    void SetFinished(const std::string& name);
    void OnClick_btnGet();
    static void ShowFill(engine::Image& bar, float fraction);
    static int ShownCount(int current, int target);  // the progress text's count, capped at the goal

  private:
    static constexpr engine::Color kClaimText{0x2A / 255.0f, 0x16 / 255.0f, 0, 1};  // on the primary button
    static constexpr engine::Color kNotYetText{0xB8 / 255.0f, 0xC1 / 255.0f, 0xDC / 255.0f, 1};
    void ShowClaim(bool broken);
};

}  // namespace lc
