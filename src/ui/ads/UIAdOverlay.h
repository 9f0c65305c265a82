#pragma once

#include <memory>
#include <optional>

#include "ads/AdPresenter.h"
#include "core/scene/UIBase.h"

namespace lc {

class UIText;

// Our local network's advert: a full-screen card with a countdown and a close button. Only an
// advert that ran its whole time counts as watched; closing it earlier (or anything hiding
// it) reports an early close. Runs on real time, so the game speed does not shorten it.
class UIAdOverlay : public UIBase {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // args: [AdShowInfo, AdPresentation] (as UIArg::Of values).
    void OnShow(const UIArgs& args) override;
    bool Presenting() const { return presenting_; }
    bool Completed() const { return completed_; }
    float Remaining() const { return remaining_; }

    void OnClick_btnClose();
    void OnClick_adContent();

  protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

  private:
    void InitFind();
    void ShowTexts();
    void Finish(bool early);

    UIText* textTitle_ = nullptr;
    UIText* textReward_ = nullptr;
    UIText* textCountdown_ = nullptr;
    UIText* textClose_ = nullptr;
    UIText* textHint_ = nullptr;
    AdShowInfo info_;
    AdPresentation presentation_;
    bool presenting_ = false;
    bool completed_ = false;
    float remaining_ = 0.0f;
    int shownSecond_ = -1;
};

}  // namespace lc
