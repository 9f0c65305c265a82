#include "ui/lobby/UIHeroSelectAttributeDesc.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/lobby/ViewHeroDetails.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIHeroSelectAttributeDesc)

namespace {
constexpr const char* kSkillTab = "view/btnOpenSkillView";
constexpr const char* kAttributeTab = "view/btnOpenAttributeView";
}  // namespace

void UIHeroSelectAttributeDesc::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    rows_ = std::make_shared<ItemAry<ItemAttribute>>(UIFind::NodeAt(root, "view/heroInfoParent"));
    textHeroName_ = Find<UIText>(root, "view/textHeroName");
    skillRows_ = std::make_shared<ItemAry<SkillDescItem>>(
        UIFind::NodeAt(root, "view/skillView/Scroll View/Viewport/skillDescParent"));
    for (bool skills : {true, false})
        if (auto* tab = Find<UIButton>(root, skills ? kSkillTab : kAttributeTab)) {
            tab->onClick.RemoveAllListeners();
            tab->onClick.AddListener([this, skills] { ShowView(skills); });
        }
}

void UIHeroSelectAttributeDesc::ShowView(bool skills) {
    engine::Node* root = GetNode();
    if (engine::Node* n = root->Find("view/heroInfoParent")) n->SetActive(!skills);
    if (engine::Node* n = root->Find("view/skillView")) n->SetActive(skills);
    LobbyStyle::ShowTabOpen(root->Find(kSkillTab), skills, "SA_UI/btn_secondary");
    LobbyStyle::ShowTabOpen(root->Find(kAttributeTab), !skills, "SA_UI/btn_secondary");
}

void UIHeroSelectAttributeDesc::OnShow(const UIArgs&) {
    InitFind();
    if (auto* close = Find<UIButton>(GetNode(), "btnClose")) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { OnClick_btnClose(); });
    }
    if (!rows_) return;
    ShowView(false);
    rows_->SetActiveAll(false);
    if (skillRows_) skillRows_->SetActiveAll(false);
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
    if (skillRows_ && config->inbornSkills)
        SkillDescItem::ShowAll(*skillRows_, *config->inbornSkills, hero->heroLv);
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
