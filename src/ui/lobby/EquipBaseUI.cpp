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
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    frame_ = root->GetComponent<engine::Image>();
    icon_ = Find<engine::Image>(root, "equipMask/imgEquipIcon");
    quality_ = Find<engine::Image>(root, "imgEquipQuality");
    stars_ = UIFind::NodeAt(root, "stars");
    startLocalPosition = root->Rect().anchoredPosition;
    startLocalScale = root->Rect().localScale;
}

EquipBaseUI* EquipBaseUI::Attach(engine::Node* parent, Callback down, Callback up) {
    if (!parent) return nullptr;
    engine::Node* node = parent->FirstChild();
    if (!node) {
        TemplateProps::ApplyPending();
        auto made = engine::ResourceCache::Instance().Instantiate(kTemplate);
        if (!made) {
            engine::Log::Error("没加载到装备UI Preafb");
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
    if (icon_) icon_->sprite = LobbySprites::Equip(std::to_string(piece.equipID));
    if (frame_) frame_->sprite = LobbySprites::EquipFrame(quality);
    if (quality_) {
        quality_->sprite = LobbySprites::Quality(quality);
        quality_->SetNativeSize();
        quality_->GetNode()->SetActive(true);
    }
    ShowStars(piece.starLv);
}

void EquipBaseUI::ShowItem(const PlayerData_Item& piece) {
    assetType = PlayerAssetType::Item;
    playerItemData = &piece;
    playerEquipData = nullptr;
    if (icon_) icon_->sprite = LobbySprites::Equip("qianghuashi");
    if (frame_) frame_->sprite = LobbySprites::EquipFrame(1);
    if (quality_) quality_->GetNode()->SetActive(false);
    ShowStars(0);
}

void EquipBaseUI::ShowStars(int count) {
    if (!stars_) return;
    for (size_t i = 0; i < stars_->ChildCount(); ++i)
        stars_->Child(i)->SetActive(static_cast<int>(i) < count);
}

int EquipBaseUI::VisibleStars() const {
    int n = 0;
    if (stars_)
        for (size_t i = 0; i < stars_->ChildCount(); ++i) n += stars_->Child(i)->ActiveSelf() ? 1 : 0;
    return n;
}

void EquipBaseUI::LastStarScaleAnm() {
    const int n = VisibleStars();
    if (n == 0) return;
    engine::Node* star = stars_->Child(static_cast<size_t>(n - 1));
    engine::TweenManager::Instance().KillTarget(star, false, true);
    star->Rect().localScale = {1, 1};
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
