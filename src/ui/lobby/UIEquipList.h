#pragma once

#include <memory>
#include <vector>

#include "core/scene/UIBase.h"
#include "engine/scene/NodeRef.h"
#include "ui/lobby/EquipSlot.h"
#include "ui/lobby/UIEquipInfo.h"
#include "ui/widgets/ItemAry.h"

namespace lc::engine {
class CanvasGroup;
class Toggle;
}  // namespace lc::engine

namespace lc {

// The equipment bag: type tabs and one slot per stack. From the bottom bar it browses and
// enhances; from an empty hero slot it lists what that hero can wear of the slot's type.
class UIEquipList : public UIBase {
  public:
    // Mode handed to the information screen; each opener sets it before opening.
    static inline UIEquipInfo::ShowMode equipInfoShowMode = UIEquipInfo::ShowMode::EquipIntensifyOnly;

    // Bound by the template.
    engine::NodeRef equipSlotParent, btnClose, btnEquipClassify, btnEquipClassifyCancel, bottom;

    UIArgs cacheShowParams;
    int current_equipType = 0;
    int current_HeroID = 0;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    // [type] or [type, hero]; type 0 lists every type and the items.
    void UpdateShow(const UIArgs& args);
    int ShownSlots() const;
    EquipSlot* SlotAt(size_t index);

    // Test hooks (the Debug panel's buttons, TestEquipListHelp), each followed by a refresh.
    void TestClearAllEquip();
    void TestGetAllEquip();
    void TestAddEquip(int equipID);
    void TestAddEquip();
    void TestAddItem();
    void TestUpdateShow();
    void TestSaveData();

    // Registers the bottom bar's preparation of the bag (clears the info hook, browse mode).
    static bool InstallBagPreparation();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static constexpr const char* kBagEmptyKey = "equip_bag_empty";
    static constexpr const char* kTypeEmptyKey = "equip_type_empty";
    void InitFind();
    static void LabelTab(engine::Node* tab, int type);
    void OnPieceUp(EquipBaseUI& picture);
    void Refresh() { UpdateShow(cacheShowParams); }
    bool Listed(const PlayerData_Equip& stack) const;
    void ShowEmptyHint(bool empty);

    bool found_ = false;
    std::shared_ptr<ItemAry<EquipSlot>> itemAry_EquipSlots;
    std::vector<engine::Toggle*> tabs_;
    engine::CanvasGroup* tabGroup_ = nullptr;
};

}  // namespace lc
