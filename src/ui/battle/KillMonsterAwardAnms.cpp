#include "ui/battle/KillMonsterAwardAnms.h"

#include "core/MsgKey.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/battle/BattleLootSlot.h"
#include "ui/widgets/UIText.h"

namespace lc {

struct KillMonsterAwardAnms::Slot {
    BattleLootSlot view;
    PlayerData_Equip equip;  // what the slot shows, kept alive while it flies
    PlayerData_Item item;
    engine::Vec2 home;
};

namespace {

[[maybe_unused]] const bool registered = TemplateProps::Register<KillMonsterAwardAnms>(
    "KillMonsterAwardAnms", {{"beginPoint", TemplateProps::Vec(&KillMonsterAwardAnms::beginPoint)},
                             {"endPoint", TemplateProps::Vec(&KillMonsterAwardAnms::endPoint)},
                             {"animationTime", TemplateProps::Num(&KillMonsterAwardAnms::animationTime)},
                             {"endTarget", TemplateProps::Ref(&KillMonsterAwardAnms::endTarget)},
                             {"easeType", TemplateProps::EaseOf(&KillMonsterAwardAnms::easeType)}});

constexpr float kCoinRise = 50.0f;
constexpr float kDiamondRise = 100.0f;
constexpr float kCoinExtra = 0.2f;
constexpr float kDiamondExtra = 0.4f;
constexpr float kSlotExtra = 0.2f;

}  // namespace

KillMonsterAwardAnms::KillMonsterAwardAnms() = default;
KillMonsterAwardAnms::~KillMonsterAwardAnms() = default;

void KillMonsterAwardAnms::FollowTarget() {
    if (engine::Node* target = endTarget.Get())
        GetNode()->Rect().SetWorldPosition(target->Rect().WorldRect().Center());
}

void KillMonsterAwardAnms::Awake() {
    InitFind();
}

void KillMonsterAwardAnms::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    auto label = [root](const char* node, const char* text) {
        return Label{UIFind::NodeAt(root, node), Find<UIText>(root, text)};
    };
    anmCoin_ = label("anmCoin", "anmCoin/textCoin");
    anmExp_ = label("anmExp", "anmExp/textExp");
    anmDiamond_ = label("anmDiamond", "anmDiamond/textDiamond");
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Node* child = root->Child(i);
        if (child->Name() != "equipSlotParent") child->SetActive(false);
    }
    engine::Node* parent = UIFind::NodeAt(root, "equipSlotParent");
    for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
        auto slot = std::make_unique<Slot>();
        slot->view.InitFind(parent->Child(i));
        slot->view.SetActive(false);
        slots_.push_back(std::move(slot));
    }
}

void KillMonsterAwardAnms::OnEnable() {
    if (listening_) return;
    listening_ = true;
    Msg::Battle_OnAddCoin.AddListener(this, &KillMonsterAwardAnms::OnAddCoin);
    Msg::Battle_OnAddExp.AddListener(this, &KillMonsterAwardAnms::OnAddExp);
    Msg::Battle_OnAddDiamond.AddListener(this, &KillMonsterAwardAnms::OnAddDiamond);
    Msg::Battle_OnAdd_Item.AddListener(this, &KillMonsterAwardAnms::OnAddItem);
    Msg::Battle_OnAdd_Equip.AddListener(this, &KillMonsterAwardAnms::OnAddEquip);
}

void KillMonsterAwardAnms::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    Msg::Battle_OnAddCoin.RemoveListener(this, &KillMonsterAwardAnms::OnAddCoin);
    Msg::Battle_OnAddExp.RemoveListener(this, &KillMonsterAwardAnms::OnAddExp);
    Msg::Battle_OnAddDiamond.RemoveListener(this, &KillMonsterAwardAnms::OnAddDiamond);
    Msg::Battle_OnAdd_Item.RemoveListener(this, &KillMonsterAwardAnms::OnAddItem);
    Msg::Battle_OnAdd_Equip.RemoveListener(this, &KillMonsterAwardAnms::OnAddEquip);
}

void KillMonsterAwardAnms::OnAddCoin(int amount) {
    FlyLabel(anmCoin_, tweenerCore_anmCoin, amount, kCoinRise, kCoinExtra);
}

void KillMonsterAwardAnms::OnAddExp(int amount) {
    FlyLabel(anmExp_, tweenerCore_anmExp, amount, 0.0f, 0.0f);
}

void KillMonsterAwardAnms::OnAddDiamond(int amount) {
    FlyLabel(anmDiamond_, tweenerCore_anmDiamond, amount, kDiamondRise, kDiamondExtra);
}

void KillMonsterAwardAnms::FlyLabel(const Label& label, engine::Tween::Ptr& running, int amount, float rise,
                                    float extraTime) {
    if (!label.node) return;
    if (running && running->IsActive()) running->Complete();
    FollowTarget();
    running.reset();
    label.node->Rect().SetAnchoredPosition(beginPoint + engine::Vec2{0.0f, rise});
    label.node->SetActive(true);
    if (label.text) label.text->SetText("+" + std::to_string(amount));
    engine::NodeRef ref = label.node->Ref();
    running = engine::Tweens::AnchorPos(label.node, endPoint, animationTime + extraTime);
    running->SetEase(easeType).SetVisual().OnComplete([ref] {
        if (engine::Node* n = ref.Get()) n->SetActive(false);
    });
}

KillMonsterAwardAnms::Slot* KillMonsterAwardAnms::FreeSlot() {
    for (auto& s : slots_)
        if (s->view.gameObject && !s->view.gameObject->ActiveSelf()) return s.get();
    return nullptr;
}

size_t KillMonsterAwardAnms::FlyingSlots() const {
    size_t n = 0;
    for (const auto& s : slots_)
        if (s->view.gameObject && s->view.gameObject->ActiveSelf()) ++n;
    return n;
}

void KillMonsterAwardAnms::OnAddItem(int itemId, int count) {
    Slot* slot = FreeSlot();
    if (!slot) return;
    slot->item = PlayerData_Item();
    slot->item.itemID = itemId;
    slot->item.itemCount = count;
    slot->view.ShowItem(slot->item);
    FlySlot(*slot);
}

void KillMonsterAwardAnms::OnAddEquip(int equipId) {
    Slot* slot = FreeSlot();
    if (!slot) return;
    slot->equip = PlayerData_Equip(equipId, 0, 0, 0, 1);
    slot->view.ShowEquip(slot->equip);
    if (slot->view.textEquipCount) slot->view.textEquipCount->GetNode()->SetActive(false);
    FlySlot(*slot);
}

void KillMonsterAwardAnms::FlySlot(Slot& slot) {
    engine::Node* node = slot.view.gameObject;
    FollowTarget();
    slot.home = node->Rect().AnchoredPosition();
    engine::Node* parent = node->Parent();
    // endPoint is in this component's space; the slot moves inside its parent.
    const engine::Vec2 endWorld = GetNode()->Rect().WorldPosition() + endPoint;
    const engine::Vec2 offset = parent ? endWorld - parent->Rect().WorldPosition() : endPoint;
    engine::NodeRef ref = node->Ref();
    const engine::Vec2 home = slot.home;
    engine::Tweens::AnchorPos(node, offset, animationTime + kSlotExtra)
        ->SetEase(easeType)
        .SetVisual()
        .OnComplete([ref, home] {
            if (engine::Node* n = ref.Get()) {
                n->SetActive(false);
                n->Rect().SetAnchoredPosition(home);
            }
        });
}

}  // namespace lc
