#include "battle/map/board/GridItem.h"

#include <algorithm>

#include "battle/combat/actors/FightText.h"
#include "battle/map/board/MonsterTriggerArea.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/UIFind.h"
#include "engine/res/AtlasRegistry.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Skill_IconHelp.h"

namespace lc {

const std::map<int, std::string> GridItem::dicCombineAwardIconNames = {
    {1, "1"}, {2, "104"}, {3, "106"}, {4, "2"}, {5, "3"}, {6, "105"}, {7, "1"}, {8, "113"}, {9, "jingyanA"}};

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kBossArtHeight = 136.0f;
constexpr float kFinalBossRaise = 8.0f;
constexpr engine::Color kWrongStep{224 / 255.0f, 69 / 255.0f, 69 / 255.0f, 1.0f};  // #E04545

void Show(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void Hide(engine::Image* image) {
    if (image) image->GetNode()->SetActive(false);
}

void SetSprite(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

}  // namespace

bool GridItem::Bind(engine::Node* cell) {
    node = cell->Ref();
    const size_t misses = UIFind::Misses().size();
    button = cell->GetComponent<engine::Button>();
    imgGridBG = Find<engine::Image>(cell, "imgGridBG");
    battleGridEnemy = UIFind::NodeAt(cell, "battleGridEnemy");
    enemyIcon = Find<engine::Image>(cell, "battleGridEnemy/enemyIcon");
    enemyBg = Find<engine::Image>(cell, "battleGridEnemy/enemyBg");
    monsterAttributes = UIFind::NodeAt(cell, "battleGridEnemy/params");
    textAtkSpeed = Find<engine::Text>(cell, "battleGridEnemy/params/textAtkSpeed");
    textAtk = Find<engine::Text>(cell, "battleGridEnemy/params/textAtk");
    textDef = Find<engine::Text>(cell, "battleGridEnemy/params/textDef");
    textHp = Find<engine::Text>(cell, "battleGridEnemy/params/textHp");
    battleGridAward = UIFind::NodeAt(cell, "battleGridAward");
    textAwardInfo = Find<engine::Text>(cell, "battleGridAward/textAwardInfo");
    awardIcon = Find<engine::Image>(cell, "battleGridAward/awardIcon");
    promptTargetPathWay = UIFind::NodeAt(cell, "promptTargetPathWay");
    gridLight = Find<engine::Image>(cell, "imgGridBG/gridLight");
    gridRedLight = Find<engine::Image>(cell, "imgGridBG/gridRedLight");
    rightUpDecorate = UIFind::NodeAt(cell, "imgGridBG/rightUpDecorate");
    if (button) {
        button->onClick.AddListener([this] {
            if (onClickItem) onClickItem(this);
        });
    }
    return UIFind::Misses().size() == misses;
}

void GridItem::SetData(std::shared_ptr<BattleMapGridData> data, bool showAttributes) {
    gridData = std::move(data);
    enemyData.reset();
    hasGridAward = false;
    needClearGrids.clear();
    isShowAnm = false;
    isCorrectTargetPathway = false;
    Hide(gridLight);
    Hide(gridRedLight);
    Show(battleGridEnemy, false);
    Show(battleGridAward, false);
    Show(promptTargetPathWay, false);
    if (textAwardInfo) textAwardInfo->SetText("");
    if (!gridData) return;
    const bool monsterBlock = gridData->indexX < 3 && gridData->indexY < 3;
    Show(rightUpDecorate, monsterBlock);
    if (imgGridBG) {
        const bool bossCell = gridData->indexX == 3 && gridData->indexY == 3;
        imgGridBG->sprite = Sprite(monsterBlock                     ? "grid_bg"
                                   : bossCell && gridData->bossData ? "grid_bg_boss"
                                                                    : "grid_bg_award");
    }
    if (gridData->enemyData) {
        ShowMonster();
    } else if (gridData->bossData) {
        ShowBoss();
    } else if (gridData->combineAwards) {
        ShowAward();
    }
    ShowAttributes(showAttributes);
}

void GridItem::AddTriggerArea() {
    if (!battleGridEnemy) return;
    if (auto* old = battleGridEnemy->GetComponent<MonsterTriggerArea>()) old->Destroy();
    monsterTriggerArea = battleGridEnemy->AddComponent<MonsterTriggerArea>();
    monsterTriggerArea->onEnterArea = [this](bool isEnter) {
        if (onToucheEnterMonsterArea) onToucheEnterMonsterArea(isEnter, this);
    };
}

void GridItem::ShowMonster() {
    AddTriggerArea();
    enemyData = gridData->enemyData;
    SetSprite(enemyIcon, Sprite(gridData->getEnemyIconSpriteName()));
    SetSprite(enemyBg, Sprite(gridData->getEnemyBgSpriteName()));
    if (enemyBg) enemyBg->GetNode()->SetActive(true);
    if (enemyIcon) enemyIcon->GetNode()->Rect().SetAnchoredPosition({0.0f, 0.0f});
    iconBaseScale = 1.0f;
    RefreshNumbers();
    enemyData->iconSprite = enemyIcon ? enemyIcon->sprite : std::string();
    Show(battleGridEnemy, true);
}

void GridItem::ShowBoss() {
    AddTriggerArea();
    std::string sprite = Sprite(gridData->getBossIconSpriteName());
    if (!engine::AtlasRegistry::Instance().HasSprite(sprite)) sprite = Sprite("boss_1");
    const auto& config = gridData->bossData->bossConfig;
    const bool finalBoss = config && config->bossType >= 3;
    if (enemyBg) enemyBg->GetNode()->SetActive(false);
    SetSprite(enemyIcon, sprite);
    if (enemyIcon) {
        // Big and final boss art is taller than a cell: it is fitted into the cell, the final
        // boss raised a little so its crown shows above the numbers.
        engine::RectTransform& r = enemyIcon->GetNode()->Rect();
        const float fit = std::min(1.0f, kBossArtHeight / std::max(1.0f, r.Size().y));
        iconBaseScale = fit;
        r.SetLocalScale({fit, fit});
        r.SetAnchoredPosition({0.0f, finalBoss ? kFinalBossRaise : 0.0f});
    }
    enemyData = gridData->bossData;
    enemyData->isBoss = true;
    enemyData->iconSprite = sprite;
    RefreshNumbers();
    Show(battleGridEnemy, true);
}

void GridItem::ShowAward() {
    hasGridAward = !gridData->combineAwards->empty();
    if (!hasGridAward) return;
    if (textAwardInfo && gridData->combineAward_Rrandom)
        textAwardInfo->SetText(AwardText(*gridData->combineAward_Rrandom));
    const auto& first = gridData->combineAwards->front();
    auto icon = dicCombineAwardIconNames.find(first ? first->combineId : 0);
    if (awardIcon && icon != dicCombineAwardIconNames.end()) {
        if (auto sprite = Skill_IconHelp::GetSprite(icon->second)) SetSprite(awardIcon, *sprite);
    }
    Show(battleGridAward, false);
}

std::string GridItem::AwardText(const CombineAward_Rrandom& award) {
    if (!award.combineAward_Config) return "";
    const Configs::CombineAward& config = *award.combineAward_Config;
    const Configs::Attribute* attribute = ConfigManager::Attributes.Find(config.addAttrType);
    std::string text = (attribute ? ConfigNames::Attribute(*attribute) : std::string()) + "\n+";
    const double v = award.combineAward_LastValue;
    if (config.addAttrType <= 98) {
        text += config.isAttrNum != 1 ? FightText::Fixed(v * 100.0, 2) + "%" : FightText::Fixed(v, 2);
    } else {
        text += config.isAttrNum != 1 ? FightText::Number(award.combineAward_LastValue * 100.0f) + "%"
                                      : FightText::Number(award.combineAward_LastValue);
    }
    return text;
}

void GridItem::RefreshNumbers() {
    if (!enemyData) return;
    const auto& d = enemyData->lastEnemyData;
    if (textHp) textHp->SetText(FightText::Fixed(d.HP, 0));
    if (textDef) textDef->SetText(FightText::Fixed(d.def, 0));
    if (textAtk) textAtk->SetText(FightText::Fixed(d.atk, 0));
    if (textAtkSpeed) textAtkSpeed->SetText(FightText::Fixed(d.atkSpeed, 0));
}

void GridItem::ShowAttributes(bool show) {
    Show(monsterAttributes, show);
}

void GridItem::Set_isCorrectTargetPathway(bool correct) {
    isCorrectTargetPathway = correct;
    if (!promptTargetPathWay) return;
    if (auto* image = promptTargetPathWay->GetComponent<engine::Image>())
        image->color = correct ? engine::Color::White() : kWrongStep;
}

void GridItem::SetActive_promptTargetPathWay(bool show) {
    Show(promptTargetPathWay, show);
}

void GridItem::StopIconPulse() {
    if (iconPulse) iconPulse->Kill();
    iconPulse.reset();
    if (enemyIcon) enemyIcon->GetNode()->Rect().SetLocalScale({iconBaseScale, iconBaseScale});
}

void GridItem::StartIconPulse() {
    StopIconPulse();
    if (!enemyIcon) return;
    iconPulse = engine::Tweens::Scale(enemyIcon->GetNode(), kPulseScale * iconBaseScale, kPulseSeconds);
    iconPulse->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetVisual();
}

void GridItem::StopRedLight() {
    if (redLightPulse) redLightPulse->Kill();
    redLightPulse.reset();
    Hide(gridRedLight);
}

void GridItem::StartRedLight() {
    StopRedLight();
    if (!gridRedLight) return;
    gridRedLight->SetAlpha(1.0f);
    gridRedLight->GetNode()->SetActive(true);
    redLightPulse = engine::Tweens::Fade(gridRedLight, 0.5f, 0.5f);
    redLightPulse->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetVisual();
}

}  // namespace lc
