#pragma once

#include <array>
#include <string>
#include <vector>

namespace lc::engine {
class Node;
}

namespace lc {

struct PlayerData_Equip;
class UIText;

// Up to four effect lines of a piece of equipment; a line not active yet at the piece's star
// level says so and shows the stars it needs.
class EquipParamsUI {
  public:
    static constexpr int kRows = 4;
    struct ParamItem {
        engine::Node* root = nullptr;
        UIText* text = nullptr;
        engine::Node* stars = nullptr;
    };

    void InitFind(engine::Node* root);
    void ShowParams(const PlayerData_Equip& equip);
    void ClearAllShow();
    int VisibleRows() const;
    const std::array<ParamItem, kRows>& Rows() const { return rows_; }

    // "name: +5" for a flat effect, "name: +5.00%" for a rate ([attribute, mode, value], mode 0
    // = rate); an inactive line ends with the cyan inactive note. Empty when the effect or its
    // attribute is unknown.
    static std::string RowText(const std::vector<float>& effect, bool active);

  private:
    std::array<ParamItem, kRows> rows_{};
};

}  // namespace lc
