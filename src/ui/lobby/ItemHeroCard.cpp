#include "ui/lobby/ItemHeroCard.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbySprites.h"

namespace lc {

void ItemHeroCard::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    lockStyle_ = UIFind::NodeAt(root, "lockStyle");
    selectedStyle_ = UIFind::NodeAt(root, "selectedStyle");
    textSelectedStyle_ = UIFind::NodeAt(root, "textSelectedStyle");
    imgQuality_ = Find<engine::Image>(root, "imgQuality");
    imgHeroCard_ = Find<engine::Image>(root, "imgHeroCard");
    textHeroName_ = Find<engine::Text>(root, "textHeroName");
}

void ItemHeroCard::OnClick_btnItem() {
    if (onClickHeroCard) onClickHeroCard(*this);
}

void ItemHeroCard::UpdateShow(int heroId) {
    heroConfigData = ConfigManager::Heros.Share(heroId);
    const bool owned = PlayerData::allHero.GetHero(heroId) != nullptr;
    isShowSelectedStyle = owned && PlayerData::currentSelectedHeroID == heroId;
    if (lockStyle_) lockStyle_->SetActive(!owned);
    if (selectedStyle_) selectedStyle_->SetActive(isShowSelectedStyle);
    if (textSelectedStyle_) textSelectedStyle_->SetActive(isShowSelectedStyle);
    if (!heroConfigData) return;
    if (imgQuality_) {
        imgQuality_->sprite = LobbySprites::Quality(heroConfigData->quality);
        imgQuality_->SetNativeSize();
    }
    const std::string card = LobbySprites::MapAndHero(heroConfigData->heroCardName);
    if (imgHeroCard_ && LobbySprites::Exists(card)) imgHeroCard_->sprite = card;
    if (textHeroName_) textHeroName_->SetText(ConfigNames::Hero(*heroConfigData));
}

}  // namespace lc
