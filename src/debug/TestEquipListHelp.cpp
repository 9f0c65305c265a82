#include "debug/TestEquipListHelp.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "config/ConfigManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "debug/DebugOnly.h"
#include "engine/scene/Node.h"
#include "ui/lobby/UIEquipList.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<TestEquipListHelp>("TestEquipListHelp");
}  // namespace

void TestEquipListHelp::ParamItem::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    textName = Find<UIText>(root, "textName");
    DebugOnly::OnClick(root ? root->GetComponent<UIButton>() : nullptr, [this] {
        if (onClick) onClick(*this);
    });
}

void TestEquipListHelp::ParamItem::SetData(std::shared_ptr<const Configs::Equip> equip) {
    equipConfig = std::move(equip);
    if (textName && equipConfig) {
        const std::string key = "equip_name_" + std::to_string(equipConfig->equipId);
        textName->SetText(ConfigManager::LanguageMag.Name(key, equipConfig->equipName));
    }
    SetActive(true);
}

void TestEquipListHelp::Awake() {
    if (DebugOnly::RemoveOutsideDebug(*this)) return;
    paramParent = UIFind::NodeAt(GetNode(), "equips/paramParent");
    itemAry = std::make_unique<ItemAry<ParamItem>>(paramParent);
    engine::Node* bag = GetNode()->Parent();
    equipList = bag ? bag->GetComponentInParent<UIEquipList>() : nullptr;
    BindHooks();
}

void TestEquipListHelp::Start() {
    BuildRows();
}

void TestEquipListHelp::BindHooks() {
    using Hook = std::function<void(UIEquipList&)>;
    const std::pair<const char*, Hook> hooks[] = {
        {"hooks/btnTestClearAllEquip", [](UIEquipList& bag) { bag.TestClearAllEquip(); }},
        {"hooks/btnTestGetAllEquip", [](UIEquipList& bag) { bag.TestGetAllEquip(); }},
        {"hooks/btnTestAddEquip", [](UIEquipList& bag) { bag.TestAddEquip(); }},
        {"hooks/btnTestAddItem", [](UIEquipList& bag) { bag.TestAddItem(); }},
        {"hooks/btnTestUpdateShow", [](UIEquipList& bag) { bag.TestUpdateShow(); }},
        {"hooks/btnTestSaveData", [](UIEquipList& bag) { bag.TestSaveData(); }},
    };
    UIEquipList* bag = equipList;  // the bag holds this panel, so it outlives the buttons
    for (const auto& [path, hook] : hooks) {
        DebugOnly::OnClick(Find<UIButton>(GetNode(), path), [bag, hook = hook] {
            if (bag) hook(*bag);
        });
    }
    DebugOnly::OnClick(Find<UIButton>(GetNode(), "btnClose"), [this] { Close(); });
}

void TestEquipListHelp::BuildRows() {
    if (!itemAry) return;
    itemAry->UpdateItemCount(std::max(kMinRows, ConfigManager::Equips.size()));
    itemAry->SetActiveAll(false);
    size_t next = 0;
    for (const auto& entry : ConfigManager::Equips) {
        ParamItem* row = itemAry->GetItem(next++);
        if (!row) break;
        row->SetData(entry.record);
        row->onClick = [this](ParamItem& r) {
            if (equipList && r.equipConfig) equipList->TestAddEquip(r.equipConfig->equipId);
        };
    }
}

void TestEquipListHelp::Open() {
    GetNode()->SetActive(true);
}

void TestEquipListHelp::Close() {
    GetNode()->SetActive(false);
}

}  // namespace lc
