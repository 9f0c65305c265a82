#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace lc {

// A floating developer window that sets the game's time scale from a grid of speeds. Its
// position (and whether it is expanded) is kept in the preference store as "x_y_1" / "x_y_0".
class ChangeTimeScaleOnGUI : public engine::Component {
  public:
    static constexpr const char* KEY_ChangeTimeScale_Position = "ChangeTimeScale_Position";
    static constexpr const char* kDefaultPosition = "32_32";
    static constexpr std::array<float, 12> runSpeedAry = {0.01f, 0.25f, 0.5f, 0.75f, 1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr int kNormalIndex = 4;
    static constexpr float kDragAreaHeight = 40;  // the title bar, which drags the window
    // Collapsed, the window shows the title bar and the expand button only.
    static constexpr float kCollapsedHeight = 2 * kDragAreaHeight + 16;

    int fontSize = 24;
    int windowID = 11;
    int selectedIndex = kNormalIndex;
    engine::Rect windowRect{32, 32, 440, 330};  // window pixels from the top left
    std::vector<std::string> runSpeedStrs;
    bool isShowMore = false;
    float runSpeed = 1;
    std::string btnContent;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // What the window's controls do.
    void ToggleShowMore();
    void SelectSpeed(int index);
    void ResetSpeed() { SelectSpeed(kNormalIndex); }
    // Keeps the whole window on a screen of this many pixels.
    void ClampToScreen(float screenWidth, float screenHeight);
    void ReadPosition();
    void SavePosition() const;
    std::string PositionText() const;
    // The texts the window shows.
    std::string ToggleText() const;
    std::string ScaleLabel() const;
    float WindowHeight() const;

    // One interface pass (Dear ImGui).
    void OnGUI();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void DrawSpeedGrid();

    int pass_ = 0;
    bool placeWindow_ = false;   // the next pass puts the window at windowRect
    bool changedScale_ = false;  // this window set the game's time scale
};

}  // namespace lc
