#include "ui/lobby/UIHeroSelectAttributeDesc.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIHeroSelectAttributeDesc)

void UIHeroSelectAttributeDesc::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    rows_ = std::make_shared<ItemAry<ItemAttribute>>(UIFind::NodeAt(root, "view/heroInfoParent"));
    textHeroName_ = Find<UIText>(root, "view/textHeroName");
    // The two view tabs have nothing to switch yet.
    Find<UIButton>(root, "view/btnOpenSkillView");
    Find<UIButton>(root, "view/btnOpenAttributeView");
}

void UIHeroSelectAttributeDesc::OnShow(const UIArgs&) {
    InitFind();
    if (auto* close = Find<UIButton>(GetNode(), "btnClose")) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { OnClick_btnClose(); });
    }
    if (!rows_) return;
    rows_->SetActiveAll(false);
    const int heroId = PlayerData::currentSelectedHeroID;
    std::shared_ptr<HeroLobbyData> data = PlayerData::GetHeroLobbyData(heroId);
    const PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId);
    const Configs::Hero* config = ConfigManager::Heros.Find(heroId);
    if (!data || !hero || !config) {
        if (textHeroName_) textHeroName_->SetText(LobbyStyle::Text("hero_no_info"));
        return;
    }
    data->UpdateLastData(heroId, hero->heroLv);
    if (textHeroName_) textHeroName_->SetText(ConfigNames::Hero(*config));
    rows_->UpdateItemCount(kLastIndex - kFirstIndex + 1);
    for (int k = kFirstIndex; k <= kLastIndex; ++k)
        if (ItemAttribute* row = rows_->GetItem(static_cast<size_t>(k - kFirstIndex)))
            row->Show(k, data->lastData.Item(k));
}

int UIHeroSelectAttributeDesc::ShownRows() const {
    int n = 0;
    if (rows_)
        for (const auto& r : rows_->items) n += r->gameObject->ActiveSelf() ? 1 : 0;
    return n;
}

void UIHeroSelectAttributeDesc::OnClick_btnClose() {
    AssetManager::Instance().Close("UIHeroSelectAttributeDesc");
}

}  // namespace lc
