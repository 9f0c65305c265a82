#include "ui/battle/UIBattleSelectLayerAward.h"
#include "core/LocalizationManager.h"

#include "battle/combat/actors/FightEvents.h"
#include "battle/map/BattleDataManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "ui/battle/BattleText.h"
#include "ui/widgets/Skill_IconHelp.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleSelectLayerAward)

namespace {
constexpr int kReviveType = 13;

std::shared_ptr<BattleLayerAwardData> Award(int type, bool isRate, const char* icon, const char* info) {
    auto a = std::make_shared<BattleLayerAwardData>();
    a->type = type;
    a->isRate = isRate;
    a->iconName = icon;
    a->info = info;
    return a;
}
}  // namespace

const std::vector<std::shared_ptr<BattleLayerAwardData>>& UIBattleSelectLayerAward::configLayerAwardDatas() {
    static const std::vector<std::shared_ptr<BattleLayerAwardData>> table = {
        Award(1, true, "1", "layer_award_1"),      Award(2, true, "2", "layer_award_2"),
        Award(3, true, "3", "layer_award_3"),      Award(4, false, "104", "layer_award_4"),
        Award(5, false, "105", "layer_award_5"),   Award(6, false, "106", "layer_award_6"),
        Award(13, false, "113", "layer_award_13"),
    };
    return table;
}

std::string UIBattleSelectLayerAward::CardText(const BattleLayerAwardData& award) {
    // The table's text is a language key.
    return Util::LangText(award.info, {BattleText::General(award.value)});
}

float UIBattleSelectLayerAward::RollValue(const BattleLayerAwardData& award, float from, float to) {
    float v = BattleText::Round2(engine::RandomService::Instance().Range(from, to));
    // A revive is worth far more than a point of any other attribute.
    if (award.type == kReviveType) v = BattleText::Round2(v / 20.0);
    return v;
}

void UIBattleSelectLayerAward::AwardItemUI::Show(std::shared_ptr<BattleLayerAwardData> award) {
    layerAwardData = std::move(award);
    if (!layerAwardData) return;
    ShowCard(CardText(*layerAwardData), Skill_IconHelp::GetSprite(layerAwardData->iconName));
}

const std::vector<std::unique_ptr<UIBattleSelectLayerAward::AwardItemUI>>&
UIBattleSelectLayerAward::AwardItems() const {
    static const std::vector<std::unique_ptr<AwardItemUI>> none;
    return awardItems_ ? awardItems_->items : none;
}

void UIBattleSelectLayerAward::InitFind() {
    engine::Node* root = GetNode();
    Find<UIText>(root, "bg/textTitle1");
    Find<UIText>(root, "bg/textTitle2");
    awardItems_ = std::make_shared<ItemAry<AwardItemUI>>(UIFind::NodeAt(root, "bg/skillLayout"));
    FindShared("bg/btnADRandom");
}

void UIBattleSelectLayerAward::RandomAwards() {
    listRandomIndexs.clear();
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(configLayerAwardDatas().size()); ++i) left.push_back(i);
    auto& random = engine::RandomService::Instance();
    while (static_cast<int>(listRandomIndexs.size()) < randomSkillMaxCount && !left.empty()) {
        int at = random.Range(0, static_cast<int>(left.size()));
        listRandomIndexs.push_back(left[at]);
        left.erase(left.begin() + at);
    }
}

void UIBattleSelectLayerAward::UpdateShowAwardItems() {
    if (!awardItems_) return;
    awardItems_->SetActiveAll(false);
    float from = 0.0f, to = 0.0f;
    const auto& run = BattleDataManager::Instance;
    if (run && run->mapConfig && run->mapConfig->layerAddRandAttr &&
        run->mapConfig->layerAddRandAttr->size() >= 2) {
        from = (*run->mapConfig->layerAddRandAttr)[0];
        to = (*run->mapConfig->layerAddRandAttr)[1];
    }
    for (size_t i = 0; i < listRandomIndexs.size(); ++i) {
        AwardItemUI* card = awardItems_->GetItem(i);
        if (!card) break;
        const auto& award = configLayerAwardDatas()[listRandomIndexs[i]];
        award->value = RollValue(*award, from, to);
        card->onClickItem = [this, card] { OnSelectAward(card->layerAwardData); };
        card->Show(award);
    }
}

void UIBattleSelectLayerAward::DrawAndFill() {
    RandomAwards();
    UpdateShowAwardItems();
}

BattleChoiceCard* UIBattleSelectLayerAward::Card(int index) const {
    const auto& items = AwardItems();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index].get() : nullptr;
}

void UIBattleSelectLayerAward::OnSelectAward(std::shared_ptr<BattleLayerAwardData> award) {
    if (!award) return;
    StopAutoSelect();
    Msg::Battle_OnSelectLayerAward.Broadcast(award);
    AssetManager::Instance().Close<UIBattleSelectLayerAward>();
    if (onClose) onClose();
}

}  // namespace lc
