#include "ui/lobby/EquipBaseUI.h"

#include <string>

#include "config/ConfigManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/res/ResourceCache.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Item.h"
#include "ui/lobby/LobbySprites.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<EquipBaseUI>("EquipBaseUI");
constexpr float kPressScale = 0.96f;
constexpr float kPressTime = 0.15f;
}  // namespace

void EquipBaseUI::Awake() {
    InitFind();
}

void EquipBaseUI::InitFind() {
    if (parts_.found) return;
    parts_.found = true;
    engine::Node* root = GetNode();
    parts_.frame = root->GetComponent<engine::Image>();
    parts_.icon = Find<engine::Image>(root, "equipMask/imgEquipIcon");
    parts_.quality = Find<engine::Image>(root, "imgEquipQuality");
    parts_.stars = UIFind::NodeAt(root, "stars");
    startLocalPosition = root->Rect().AnchoredPosition();
    startLocalScale = root->Rect().LocalScale();
}

EquipBaseUI* EquipBaseUI::Attach(engine::Node* parent, Callback down, Callback up) {
    if (!parent) return nullptr;
    engine::Node* node = parent->FirstChild();
    if (!node) {
        TemplateProps::ApplyPending();
        auto made = engine::ResourceCache::Instance().Instantiate(kTemplate);
        if (!made) {
            LC_LOG_ERROR(Ui, "equipment UI template not loaded");
            return nullptr;
        }
        made->SetName("equipBaseUI");
        node = parent->AddChild(std::move(made));
    }
    auto* picture = node->GetComponent<EquipBaseUI>();
    if (!picture) return nullptr;
    picture->InitFind();
    picture->onClickDown = std::move(down);
    picture->onClickUp = std::move(up);
    return picture;
}

EquipBaseUI* EquipBaseUI::CreateEquipBaseUI(const PlayerData_Equip& piece, engine::Node* parent,
                                            Callback down, Callback up) {
    EquipBaseUI* picture = Attach(parent, std::move(down), std::move(up));
    if (picture) picture->ShowEquip(piece);
    return picture;
}

EquipBaseUI* EquipBaseUI::CreateEquipBaseUI(const PlayerData_Item& piece, engine::Node* parent, Callback down,
                                            Callback up) {
    EquipBaseUI* picture = Attach(parent, std::move(down), std::move(up));
    if (picture) picture->ShowItem(piece);
    return picture;
}

void EquipBaseUI::ShowEquip(const PlayerData_Equip& piece) {
    assetType = PlayerAssetType::Equip;
    playerEquipData = &piece;
    playerItemData = nullptr;
    const Configs::Equip* config = piece.GetConfig();
    const int quality = config ? config->quality : 1;
    if (parts_.icon) parts_.icon->sprite = LobbySprites::Equip(std::to_string(piece.equipID));
    if (parts_.frame) parts_.frame->sprite = LobbySprites::EquipFrame(quality);
    if (parts_.quality) {
        parts_.quality->sprite = LobbySprites::Quality(quality);
        parts_.quality->SetNativeSize();
        parts_.quality->GetNode()->SetActive(true);
    }
    ShowStars(piece.starLv);
}

void EquipBaseUI::ShowItem(const PlayerData_Item& piece) {
    assetType = PlayerAssetType::Item;
    playerItemData = &piece;
    playerEquipData = nullptr;
    if (parts_.icon) parts_.icon->sprite = LobbySprites::Equip("qianghuashi");
    if (parts_.frame) parts_.frame->sprite = LobbySprites::EquipFrame(1);
    if (parts_.quality) parts_.quality->GetNode()->SetActive(false);
    ShowStars(0);
}

void EquipBaseUI::ShowStars(int count) {
    if (!parts_.stars) return;
    for (size_t i = 0; i < parts_.stars->ChildCount(); ++i)
        parts_.stars->Child(i)->SetActive(static_cast<int>(i) < count);
}

int EquipBaseUI::VisibleStars() const {
    int n = 0;
    if (parts_.stars)
        for (size_t i = 0; i < parts_.stars->ChildCount(); ++i)
            n += parts_.stars->Child(i)->ActiveSelf() ? 1 : 0;
    return n;
}

void EquipBaseUI::LastStarScaleAnm() {
    const int n = VisibleStars();
    if (n == 0) return;
    engine::Node* star = parts_.stars->Child(static_cast<size_t>(n - 1));
    engine::TweenManager::Instance().KillTarget(star, false, true);
    star->Rect().SetLocalScale({1, 1});
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::Scale(star, 3.0f, 0.5f));
    seq->Append(engine::Tweens::Scale(star, 1.0f, 0.3f));
    seq->SetTarget(star);
}

void EquipBaseUI::OnPointerDown(engine::PointerEvent&) {
    engine::Tweens::Scale(GetNode(), startLocalScale * kPressScale, kPressTime);
    if (onClickDown) onClickDown(*this);
}

void EquipBaseUI::OnPointerUp(engine::PointerEvent&) {
    engine::Tweens::Scale(GetNode(), startLocalScale, kPressTime);
}

void EquipBaseUI::OnPointerClick(engine::PointerEvent&) {
    SoundManager::Instance().PlaySound("btn_");
    if (onClickUp) onClickUp(*this);
}

}  // namespace lc
