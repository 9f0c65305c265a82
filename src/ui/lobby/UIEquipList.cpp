#include "ui/lobby/UIEquipList.h"

#include "config/ConfigManager.h"
#include "core/LocalizationManager.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "profile/PlayerData.h"
#include "ui/lobby/EquipTypes.h"
#include "ui/lobby/MainBottomArea.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIEquipList,
                   {{"equipSlotParent", TemplateProps::Ref(&UIEquipList::equipSlotParent)},
                    {"btnClose", TemplateProps::Ref(&UIEquipList::btnClose)},
                    {"btnEquipClassify", TemplateProps::Ref(&UIEquipList::btnEquipClassify)},
                    {"btnEquipClassifyCancel", TemplateProps::Ref(&UIEquipList::btnEquipClassifyCancel)},
                    {"bottom", TemplateProps::Ref(&UIEquipList::bottom)}})

namespace {
constexpr int kStoneItemId = 1;
constexpr int kTestItemCount = 10;

void ShowNode(const engine::NodeRef& ref, bool on) {
    if (engine::Node* n = ref.Get()) n->SetActive(on);
}
}  // namespace

bool UIEquipList::InstallBagPreparation() {
    MainBottomArea::prepareEquipBag = [] {
        UIEquipInfo::onClickEvent = {};
        equipInfoShowMode = UIEquipInfo::ShowMode::EquipIntensifyOnly;
    };
    return true;
}

namespace {
[[maybe_unused]] const bool bagPrepared = UIEquipList::InstallBagPreparation();
}

void UIEquipList::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    if (engine::Node* tabParent = UIFind::NodeAt(root, "bottom/tabParent")) {
        tabGroup_ = Find<engine::CanvasGroup>(root, "bottom/tabParent");
        for (size_t i = 0; i < tabParent->ChildCount(); ++i) {
            auto* tab = tabParent->Child(i)->GetComponent<engine::Toggle>();
            if (!tab) continue;
            const int type = static_cast<int>(tabs_.size());
            LabelTab(tabParent->Child(i), type);
            // Only the tab switched on refreshes: the group switching the others off would loop.
            tab->onValueChanged.AddListener([this, type](bool on) {
                if (on) UpdateShow({type});
            });
            tabs_.push_back(tab);
        }
    }
    // The Debug template's developer panel (it removes itself in other build modes).
    if (auto* b = root->Find<UIButton>("view/debugTools/btnDebug")) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([root] {
            if (engine::Node* panel = root->Find("debugPanel")) panel->SetActive(true);
        });
    }
    itemAry_EquipSlots = std::make_shared<ItemAry<EquipSlot>>(equipSlotParent.Get());
    if (engine::Node* n = btnClose.Get()) {
        if (auto* b = n->GetComponent<UIButton>()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([] { AssetManager::Instance().Close("UIEquipList"); });
        }
    }
}

// A tab's position is the type it filters; its name and mark come from the same table, and a
// tab for a type the game does not have is hidden.
void UIEquipList::LabelTab(engine::Node* tab, int type) {
    if (type == 0) return;
    const EquipTypeInfo* info = EquipTypes::Find(type);
    tab->SetActive(info != nullptr);
    if (!info) return;
    if (auto* label = tab->Find<engine::Text>("label")) UIText::ShowKey(label, info->nameKey);
    if (auto* mark = tab->Find<engine::Image>("icon")) mark->sprite = EquipTypes::MarkSprite(type);
}

void UIEquipList::OnEnable() {
    Msg::Lobby_OnClose_UIEquipIntensify.AddListener(this, &UIEquipList::Refresh);
}

void UIEquipList::OnDisable() {
    Msg::Lobby_OnClose_UIEquipIntensify.RemoveListener(this, &UIEquipList::Refresh);
}

void UIEquipList::OnShow(const UIArgs& args) {
    InitFind();
    cacheShowParams = args;
    const bool browsing = equipInfoShowMode == UIEquipInfo::ShowMode::EquipIntensifyOnly;
    if (tabGroup_) tabGroup_->SetInteractable(browsing);
    ShowNode(btnEquipClassify, browsing);
    ShowNode(btnEquipClassifyCancel, false);
    ShowNode(btnClose, !browsing);
    ShowNode(bottom, !browsing);
    UpdateShow(args);
}

bool UIEquipList::Listed(const PlayerData_Equip& stack) const {
    if (stack.equipCount <= 0) return false;
    if (current_equipType > 0 && stack.equipType != current_equipType) return false;
    const Configs::Equip* config = stack.GetConfig();
    if (!config) {
        LC_LOG_ERROR(Ui, "equipment not in the equipment table: " + std::to_string(stack.equipID));
        return false;
    }
    return config->heroId <= 0 || config->heroId == current_HeroID;
}

void UIEquipList::UpdateShow(const UIArgs& args) {
    cacheShowParams = args;
    current_equipType = args.size() > 0 ? static_cast<int>(args[0].AsInt()) : 0;
    current_HeroID = args.size() > 1 ? static_cast<int>(args[1].AsInt()) : 0;
    if (current_equipType >= 0 && current_equipType < static_cast<int>(tabs_.size()))
        tabs_[static_cast<size_t>(current_equipType)]->SetIsOnWithoutNotify(true);
    if (!itemAry_EquipSlots) return;
    auto& equips = PlayerData::allEquips.equips;
    auto& items = PlayerData::allItems.items;
    itemAry_EquipSlots->UpdateItemCount(equips.size() + items.size());
    for (auto& slot : itemAry_EquipSlots->items) {
        slot->Clear();
        slot->SetActive(true);
        slot->SetIsCanClickEquip(true);
    }
    size_t next = 0;
    auto up = [this](EquipBaseUI& picture) { OnPieceUp(picture); };
    for (PlayerData_Equip& stack : equips) {
        if (!Listed(stack)) continue;
        itemAry_EquipSlots->GetItem(next++)->UpdateEquipUI(stack, {}, up);
    }
    if (current_equipType == 0) {
        for (PlayerData_Item& stack : items) {
            if (stack.itemCount <= 0) continue;
            if (!stack.GetConfig()) {
                LC_LOG_ERROR(Ui, "item not in the item table: " + std::to_string(stack.itemID));
                continue;
            }
            itemAry_EquipSlots->GetItem(next++)->UpdateEquipUI(stack, {}, up);
        }
    }
    // A stack the filter leaves out leaves no blank frame behind.
    for (size_t i = next; i < itemAry_EquipSlots->Count(); ++i)
        itemAry_EquipSlots->items[i]->SetActive(false);
    ShowEmptyHint(next == 0);
}

// An empty bag says so instead of showing one bare frame.
void UIEquipList::ShowEmptyHint(bool empty) {
    if (empty)
        for (auto& slot : itemAry_EquipSlots->items) slot->SetActive(false);
    engine::Node* hint = GetNode()->Find("view/emptyHint");
    if (!hint) return;
    hint->SetActive(empty);
    // One type listed: the hint names it (the bag may well hold other pieces).
    const EquipTypeInfo* type = EquipTypes::Find(current_equipType);
    if (auto* text = empty ? hint->GetComponent<engine::Text>() : nullptr) {
        if (type)
            UIText::ShowKey(text, kTypeEmptyKey, {LocalizationManager::Instance().GetText(type->nameKey)});
        else
            UIText::ShowKey(text, kBagEmptyKey);
    }
}

namespace {

// The bag's own entry behind a picture (a picture shows its piece read-only); null when the
// bag no longer holds it.
template <class T>
T* BagEntry(std::vector<T>& bag, const T* shown) {
    for (T& entry : bag)
        if (&entry == shown) return &entry;
    return nullptr;
}

}  // namespace

void UIEquipList::OnPieceUp(EquipBaseUI& picture) {
    if (equipInfoShowMode == UIEquipInfo::ShowMode::EquipIntensifyOnly) ShowNode(bottom, false);
    const int mode = static_cast<int>(equipInfoShowMode);
    if (picture.playerEquipData) {
        PlayerData_Equip* piece = BagEntry(PlayerData::allEquips.equips, picture.playerEquipData);
        if (!piece) return;
        if (const Configs::Equip* config = piece->GetConfig()) LC_LOG_INFO(Ui, config->equipName);
        AssetManager::Instance().Open("UIEquipInfo", {piece, mode});
    } else if (PlayerData_Item* item = BagEntry(PlayerData::allItems.items, picture.playerItemData)) {
        AssetManager::Instance().Open("UIEquipInfo", {item, mode});
    }
}

int UIEquipList::ShownSlots() const {
    int n = 0;
    if (itemAry_EquipSlots)
        for (const auto& slot : itemAry_EquipSlots->items) n += slot->HasPicture() ? 1 : 0;
    return n;
}

EquipSlot* UIEquipList::SlotAt(size_t index) {
    return itemAry_EquipSlots && index < itemAry_EquipSlots->Count() ? itemAry_EquipSlots->items[index].get()
                                                                     : nullptr;
}

void UIEquipList::TestClearAllEquip() {
    PlayerData::allEquips.ClearAllEquips();
    Refresh();
}

void UIEquipList::TestGetAllEquip() {
    for (const auto& [id, equip] : ConfigManager::Equips) PlayerData::allEquips.AddEquip(id, 0, 0);
    Refresh();
}

void UIEquipList::TestAddEquip(int equipID) {
    PlayerData::allEquips.AddEquip(equipID, 0, 0);
    Refresh();
}

void UIEquipList::TestAddEquip() {
    // The first piece of the table: the ids start at 101, there is no equipment 1.
    if (ConfigManager::Equips.size() > 0) TestAddEquip(ConfigManager::Equips.begin()->key);
}

void UIEquipList::TestAddItem() {
    PlayerData::allItems.AddItem(kStoneItemId, kTestItemCount);
    Refresh();
}

void UIEquipList::TestUpdateShow() {
    Refresh();
}

void UIEquipList::TestSaveData() {
    PlayerData::Save(true);
    Refresh();
}

}  // namespace lc
