#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace lc::engine {
class Image;
}

namespace lc {

struct PlayerData_Equip;
struct PlayerData_Item;

enum class EquipSlotType { HeroEquip = 0, HeroEquipSelect = 1, LobbyEquipUI = 2 };
enum class PlayerAssetType { Equip = 0, Item = 1 };

// The picture of one piece of equipment or one item (template "ui/Equip/equipBaseUI"): icon,
// quality frame and badge, stars. Presses scale it and report to the owner's callbacks.
class EquipBaseUI : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerClickHandler {
  public:
    static constexpr const char* kTemplate = "ui/Equip/equipBaseUI";
    using Callback = std::function<void(EquipBaseUI&)>;

    engine::Vec2 startLocalPosition{0, 0};
    engine::Vec2 startLocalScale{1, 1};
    Callback onClickDown;
    Callback onClickUp;
    PlayerAssetType assetType = PlayerAssetType::Equip;
    const PlayerData_Equip* playerEquipData = nullptr;
    const PlayerData_Item* playerItemData = nullptr;
    EquipSlotType equipSlotType = EquipSlotType::LobbyEquipUI;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // The picture under parent (made from the template on first use, reused after), bound to
    // the piece; null when the template is missing.
    static EquipBaseUI* CreateEquipBaseUI(const PlayerData_Equip& piece, engine::Node* parent, Callback down,
                                          Callback up);
    static EquipBaseUI* CreateEquipBaseUI(const PlayerData_Item& piece, engine::Node* parent, Callback down,
                                          Callback up);
    void ShowEquip(const PlayerData_Equip& piece);
    void ShowItem(const PlayerData_Item& piece);
    // The last visible star grows to 3 and back: a star was just gained.
    void LastStarScaleAnm();
    int VisibleStars() const;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

  protected:
    void Awake() override;

  private:
    static EquipBaseUI* Attach(engine::Node* parent, Callback down, Callback up);
    void InitFind();
    void ShowStars(int count);

    // Lookups into the picture's own children. A copy (a slot list growing by copying its first
    // slot) finds its own; copied, they would point into the original and draw there.
    struct Parts {
        engine::Image* frame = nullptr;
        engine::Image* icon = nullptr;
        engine::Image* quality = nullptr;
        engine::Node* stars = nullptr;
        bool found = false;
        Parts() = default;
        Parts(const Parts&) {}
        Parts& operator=(const Parts& other) {
            if (this == &other) return *this;
            frame = icon = quality = nullptr;
            stars = nullptr;
            found = false;
            return *this;
        }
    };
    Parts parts_;
};

}  // namespace lc
