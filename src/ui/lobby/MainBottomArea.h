#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/scene/UIArg.h"
#include "engine/scene/Component.h"

namespace lc {

class UIMain;

// The lobby's bottom bar: switches the centre screens and carries the achievement red dot.
class MainBottomArea : public engine::Component {
  public:
    // Hooks for the screens behind the tabs, filled by their owners when those screens exist:
    // the achievement screen's count of claimable tasks (canGetAwardCount), and the equipment
    // list's preparation before the bag opens (clear UIEquipInfo.onClickEvent, set
    // UIEquipList.equipInfoShowMode to EquipIntensifyOnly).
    static inline std::function<int()> claimableTaskCount;
    static inline std::function<void()> prepareEquipBag;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnClick_btnCampsite();
    void OnClick_btnEquip();
    void OnClick_btnBattle();
    void OnClick_btnHero();
    void OnClick_btnAchievement();
    void UpdateAchievementRedDot();
    void SelectTab(const std::string& tab);  // "btnBattle", ...: drawn as the open tab

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void CloseCenterScreens();
    // Opens a centre screen and places it in the lobby's centre view.
    void OpenInCenter(const std::string& name, const UIArgs& args);
    UIMain* Lobby() const;
};

}  // namespace lc
