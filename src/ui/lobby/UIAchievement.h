#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIBase.h"
#include "engine/scene/NodeRef.h"
#include "ui/lobby/ItemObject.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

// The achievements: one row per task type with the next task of its chain. Opened visible
// from the bottom bar, and hidden ([false]) by screens whose actions may complete a task, to
// recount the claimable rows behind the bottom bar's red dot.
class UIAchievement : public UIBase {
  public:
    static constexpr int kLookAdTestStep = 10;

    // Bound by the template.
    engine::NodeRef canvasGroup;
    engine::NodeRef itemParent;
    engine::NodeRef btnClose;
    engine::NodeRef btnTestAddLookAd;  // developer button, shown in Debug
    std::string defTypeIconSprite;
    std::vector<std::string> typeIconSprites;  // index = type - 1

    std::shared_ptr<ItemAry<ItemObject>> itemAry;
    std::vector<ItemObject*> cacheNoTaskItems;  // rows of finished chains
    bool isCanvasGroupShow = false;
    static inline std::int16_t canGetAwardCount = 0;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void Refresh();
    void Claim(const Configs::Task& task);
    void Test_AddLookAd();
    void OnClick_btnClose();

  private:
    void InitFind();
    void ShowCanvas(bool visible);
    const std::string& IconOf(int type) const;
    bool found_ = false;
};

}  // namespace lc
