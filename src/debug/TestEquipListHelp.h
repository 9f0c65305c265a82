#pragma once

#include <functional>
#include <memory>

#include "config/ConfigsEquip.h"
#include "engine/scene/Component.h"
#include "ui/widgets/ItemAry.h"
#include "ui/widgets/ItemBase.h"

namespace lc {

class UIEquipList;
class UIText;

// Developer panel inside the equipment bag (Debug only): the bag's test hooks as buttons, and
// one row per equipment of the table that adds that piece to the bag.
class TestEquipListHelp : public engine::Component {
  public:
    static constexpr size_t kMinRows = 14;

    // One equipment of the table; pressing it adds one piece at star 0.
    class ParamItem : public ItemBase {
      public:
        UIText* textName = nullptr;
        std::shared_ptr<const Configs::Equip> equipConfig;
        std::function<void(ParamItem&)> onClick;

        void InitFind(engine::Node* root) override;
        void SetData(std::shared_ptr<const Configs::Equip> equip);
    };

    engine::Node* paramParent = nullptr;
    std::unique_ptr<ItemAry<ParamItem>> itemAry;
    UIEquipList* equipList = nullptr;

    TestEquipListHelp() = default;
    TestEquipListHelp(const TestEquipListHelp& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void Open();
    void Close();

  protected:
    // Outside Debug the panel removes itself; in Debug it binds its buttons.
    void Awake() override;
    void Start() override;

  private:
    void BindHooks();
    void BuildRows();
};

}  // namespace lc
