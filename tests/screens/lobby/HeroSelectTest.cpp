#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HeroScreenSupport.h"
#include "core/LocalizationManager.h"
#include "core/scene/TextSizeSetting.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Image.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/HeroSkillText.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/lobby/UIHeroSelect.h"
#include "ui/lobby/UIHeroSelectAttributeDesc.h"

namespace lc::test {
namespace {

class HeroSelectTest : public HeroScreenFixture {};

TEST_F(HeroSelectTest, AnOwnedCardBecomesTheCurrentHeroAtOnceALockedOneIsPreviewed) {
    PlayerData::allHero.AddHero(3);
    OpenHeroes();
    ASSERT_TRUE(Shown(Panel("btnUpgrade")));
    EXPECT_TRUE(Shown(Card(1) + "/selectedStyle"));
    EXPECT_TRUE(Shown(Card(2) + "/lockStyle"));
    ClickAt(Card(3));
    Frames(20);
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 3);
    EXPECT_EQ(At("UIMain/center/HeroIconBg/imgHeroIcon")->GetComponent<engine::Image>()->sprite,
              "SA_MapAndHero/" + ConfigManager::Heros.At(3).heroActorName);
    EXPECT_TRUE(Shown(Card(3) + "/selectedStyle"));
    EXPECT_FALSE(Shown(Card(1) + "/selectedStyle"));
    // Nothing left for the select button to do.
    ClickAt(kHero + std::string("bottom/btnSelectHero"));
    Frames(5);
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 3);

    ClickAt(Card(2));
    Frames(20);
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 3);
    EXPECT_EQ(TextAt(Panel("textHeroLv")), "Lv:1");
    EXPECT_EQ(TextAt(Panel("textHeroName")), ConfigManager::Heros.At(2).heroName);
    EXPECT_EQ(TextAt(Panel("costLayout/textUnlockDiamond")),
              std::to_string(ConfigManager::Heros.At(2).unlockCostDiamond));
    EXPECT_TRUE(Shown(Panel("btnUnlock")));
    for (const char* hidden :
         {"btnUpgrade", "btnDetails", "equipPoints", "costLayout/textExp", "costLayout/textCoin"})
        EXPECT_FALSE(Shown(Panel(hidden))) << hidden;
    EXPECT_FALSE(Shown(kHero + std::string("bottom/btnSelectHero")));
    // The preview has no equipment: level-1 numbers of the table.
    HeroLvData level1;
    level1.UpdateLastData(2, 1);
    EXPECT_EQ(TextAt(Panel("textHp")),
              "生命：" + std::to_string(static_cast<int>(level1.lastHeroLvData.HPMax)));
}

// A worn piece's rate bonus is a float: 40 x (1 + 0.05f) is 42.0000000298023, shown as 42.
TEST_F(HeroSelectTest, StatLinesShowAtMostTwoPlaces) {
    PlayerData::allHero.GetHero(1)->heroEquips->push_back(PlayerData_Equip(201, 1, 1, 0, 1));
    PlayerData::runtime_heroLobbyDatas.clear();
    OpenHeroes();
    EXPECT_EQ(TextAt(Panel("textAtk")), "攻击：42");
    for (const char* line : {"textHp", "textDef", "textDodge", "textAtkSpeed", "textCrit"}) {
        const std::string text = TextAt(Panel(line));
        const size_t point = text.find('.');
        EXPECT_TRUE(point == std::string::npos || text.size() - point - 1 <= 2) << text;
    }
}

// An empty slot shows the mark of the type it takes; a worn piece covers it.
TEST_F(HeroSelectTest, EmptySlotsShowWhatTheyTake) {
    PlayerData::allHero.GetHero(1)->heroEquips->push_back(PlayerData_Equip(101, 1, 0, 0, 1));
    PlayerData::runtime_heroLobbyDatas.clear();
    OpenHeroes();
    EXPECT_FALSE(Shown(Panel("equipPoints/slot1/emptyFrame/typeMark")));
    for (int type = 2; type <= 6; ++type) {
        const std::string mark = Panel("equipPoints/slot" + std::to_string(type) + "/emptyFrame/typeMark");
        ASSERT_TRUE(Shown(mark)) << mark;
        EXPECT_EQ(Locate(mark)->GetComponent<engine::Image>()->sprite,
                  "SA_Equip/slot_" + std::to_string(type));
    }
}

// The arrows bring the card they select into the strip's view, both ways round.
TEST_F(HeroSelectTest, ArrowsBringTheSelectedCardIntoView) {
    OpenHeroes();
    auto* screen = dynamic_cast<UIHeroSelect*>(AssetManager::Instance().GetUI("UIHeroSelect"));
    ASSERT_NE(screen, nullptr);
    const engine::Rect view = Locate(kHero + std::string("bottom/Scroll View"))->Rect().WorldRect();
    for (const char* arrow : {"btnRight", "btnRight", "btnRight", "btnRight", "btnRight", "btnLeft"}) {
        ClickAt(kHero + std::string(arrow));
        Frames(30);
        ASSERT_NE(screen->currentCard, nullptr);
        const engine::Rect card = screen->currentCard->gameObject->Rect().WorldRect();
        const float centre = card.x + 0.5f * card.w;
        EXPECT_GT(centre, view.x) << arrow << " to hero " << screen->currentCard->HeroId();
        EXPECT_LT(centre, view.Max().x) << arrow << " to hero " << screen->currentCard->HeroId();
    }
}

TEST_F(HeroSelectTest, HeldUpgradeLevelsUpUntilTheCapAndStops) {
    const int maxLv = ConfigManager::HeroQualitys.At(ConfigManager::Heros.At(1).quality).maxLv;
    PlayerData::allHero.GetHero(1)->heroLv = maxLv - 2;
    const auto& a = ConfigManager::HeroLvs.At(maxLv - 2);
    const auto& b = ConfigManager::HeroLvs.At(maxLv - 1);
    OpenHeroes();
    Hold(Panel("btnUpgrade"), 1.5);
    EXPECT_EQ(PlayerData::allHero.GetHero(1)->heroLv, maxLv);
    EXPECT_EQ(PlayerData::exp.value, 100000 - a.upgradeCostExp - b.upgradeCostExp);
    EXPECT_EQ(PlayerData::coin.value, 100000 - a.upgradeCostCoin - b.upgradeCostCoin);
    EXPECT_EQ(TextAt(Panel("textHeroLv")),
              "Lv:" + std::to_string(maxLv) + "\n<color=yellow>【已满级】</color>");
    EXPECT_FALSE(Shown(Panel("btnUpgrade")));
    EXPECT_FALSE(Shown(Panel("costLayout/textCoin")));
    // The release saved it.
    EXPECT_TRUE(engine::PrefsStore::Instance().Flush());
    PlayerData::allHero = {};
    ASSERT_TRUE(PlayerData::Load());
    EXPECT_EQ(PlayerData::allHero.GetHero(1)->heroLv, maxLv);
}

// A game closed by the system while the finger is still on the button keeps every level the
// panel already showed, and the costs paid for them.
TEST_F(HeroSelectTest, EachHeldLevelIsOnDiskBeforeTheRelease) {
    OpenHeroes();
    engine::Node* button = Locate(Panel("btnUpgrade"));
    ASSERT_NE(button, nullptr);
    std::string why;
    ASSERT_TRUE(input.Press(button, 1.0, &why)) << why;
    Seconds(0.5);
    const int shown = PlayerData::allHero.GetHero(1)->heroLv;
    ASSERT_GT(shown, 2);
    EXPECT_EQ(TextAt(Panel("textHeroLv")), "Lv:" + std::to_string(shown));
    EXPECT_FALSE(engine::PrefsStore::Instance().HasPendingChanges());
    // What a restart would read (the panel still holds the profile's hero, so it stays loaded).
    const engine::PrefsStore& store = engine::PrefsStore::Instance();
    const auto heroes = nlohmann::json::parse(store.GetString("save_allHero"));
    EXPECT_EQ(heroes["heros"][0]["heroLv"], shown) << heroes;
    EXPECT_EQ(nlohmann::json::parse(store.GetString("save_coin"))["value"], PlayerData::coin.value);
    Seconds(0.6);
}

TEST_F(HeroSelectTest, TheChosenHeroIsOnDiskWhileTheScreenIsStillOpen) {
    PlayerData::allHero.AddHero(3);
    PlayerData::Save(true);
    OpenHeroes();
    ClickAt(Card(3));
    Frames(20);
    ASSERT_EQ(PlayerData::currentSelectedHeroID, 3);
    EXPECT_TRUE(Shown(Card(3) + "/selectedStyle"));
    EXPECT_FALSE(engine::PrefsStore::Instance().HasPendingChanges());
    EXPECT_EQ(engine::PrefsStore::Instance().GetString("save_currentSelectedHeroID"), "3");
}

TEST_F(HeroSelectTest, CostsAreScaledByTheQualityAndTruncated) {
    // Hero 3's quality scales by 1.5: a level priced 7 coins costs 10.
    ASSERT_FLOAT_EQ(ConfigManager::HeroQualitys.At(ConfigManager::Heros.At(3).quality).upgradeCostRate, 1.5f);
    EditRecord(ConfigManager::HeroLvs, 1, [](Configs::HeroLv& lv) { lv.upgradeCostCoin = 7; });
    PlayerData::allHero.AddHero(3);
    PlayerData::currentSelectedHeroID = 3;
    OpenHeroes();
    EXPECT_EQ(TextAt(Panel("costLayout/textCoin")), "10");
    Hold(Panel("btnUpgrade"), 0.1);
    EXPECT_EQ(PlayerData::allHero.GetHero(3)->heroLv, 2);
    EXPECT_EQ(PlayerData::coin.value, 100000 - 10);
    EXPECT_NE(PromptText().find("升级成功！"), std::string::npos) << PromptText();
}

TEST_F(HeroSelectTest, UpgradeWithoutTheMaterialsIsRefusedInRed) {
    Purse(0, 100000, 0);
    OpenHeroes();
    EXPECT_EQ(ColorAt(Panel("costLayout/textExp")), LobbyStyle::kRefusal);
    EXPECT_EQ(ColorAt(Panel("costLayout/textCoin")), LobbyStyle::kEnough);
    Hold(Panel("btnUpgrade"), 0.1);
    EXPECT_EQ(PlayerData::allHero.GetHero(1)->heroLv, 1);
    EXPECT_EQ(PlayerData::coin.value, 100000);
    EXPECT_NE(PromptText().find("升级材料不足！"), std::string::npos) << PromptText();
}

// A level in use without its price: no cost, no button, a log line; nothing is charged.
TEST_F(HeroSelectTest, AMissingLevelRecordShowsNoCostAndNoUpgrade) {
    RemoveRecord(ConfigManager::HeroLvs, 1);
    OpenHeroes();
    EXPECT_EQ(TextAt(Panel("textHeroLv")), "Lv:1");
    EXPECT_FALSE(Shown(Panel("btnUpgrade")));
    EXPECT_FALSE(Shown(Panel("costLayout/textCoin")));
    EXPECT_TRUE(Shown(Panel("btnDetails")));
    EXPECT_GE(Count("hero level table lacks level 1"), 1);
    EXPECT_EQ(PlayerData::coin.value, 100000);
}

TEST_F(HeroSelectTest, UnlockAsksThenPaysAndMakesTheHeroCurrent) {
    const int price = ConfigManager::Heros.At(2).unlockCostDiamond;
    OpenHeroes();
    Purse(0, 0, price - 1);
    ClickAt(Card(2));
    Frames(20);
    ClickAt(Panel("btnUnlock"));
    Frames(5);
    EXPECT_FALSE(Shown("UIPromptBool"));
    EXPECT_NE(PromptText().find("钻石不足！"), std::string::npos);
    Purse(0, 0, price + 5);
    Frames(60);
    ClickAt(Panel("btnUnlock"));
    Frames(20);
    EXPECT_NE(VisibleTexts("UIPromptBool").find("确定消耗钻石x" + std::to_string(price) + "解锁该英雄吗？"),
              std::string::npos);
    ClickAt("UIPromptBool/bg/btnConfirm");
    Frames(20);
    ASSERT_NE(PlayerData::allHero.GetHero(2), nullptr);
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 2);
    EXPECT_EQ(PlayerData::diamond.value, 5);
    EXPECT_FALSE(Shown("UIPromptBool"));
    EXPECT_NE(PromptText().find("解锁英雄成功~"), std::string::npos);
    EXPECT_TRUE(Shown(Panel("btnUpgrade")));
    EXPECT_TRUE(Shown(Card(2) + "/selectedStyle"));
    EXPECT_FALSE(Shown(Card(2) + "/lockStyle"));
}

TEST_F(HeroSelectTest, SkillRowsShowTheLevelTheNextRequirementAndTheDescription) {
    const int maxSkill = HeroSkillText::SkillMaxLv();
    ASSERT_GT(maxSkill, 1);
    // The hero level that gives skill 1 its top level.
    const int topAt = PlayerData::GetSkillLvNeedHeroLv(1, 1, maxSkill);
    const int skill1 = (*ConfigManager::Heros.At(1).inbornSkills)[0];
    const int level1 = PlayerData::GetSkillLv(1, 1);
    const std::string atStart = HeroSkillText::Build(skill1, 1, 1);
    if (level1 == 0) {
        EXPECT_NE(atStart.find("未解锁"), std::string::npos) << atStart;
    } else {
        EXPECT_NE(atStart.find("LV" + std::to_string(level1) + "</size>"), std::string::npos) << atStart;
    }
    EXPECT_NE(atStart.find("LV" + std::to_string(level1 + 1) + " 需要英雄等级 " +
                           std::to_string(PlayerData::GetSkillLvNeedHeroLv(1, 1, level1 + 1))),
              std::string::npos)
        << atStart;
    EXPECT_NE(atStart.find("#628fda"), std::string::npos);
    const std::string atTop = HeroSkillText::Build(skill1, 1, topAt);
    EXPECT_NE(atTop.find("<color=yellow><size=24>(已满级)"), std::string::npos) << atTop;
    // A description with only {1} still gets the duration there.
    Configs::Desc desc;
    desc.Id = "test_only_seconds";
    desc.cn = "眩晕{1}秒";
    ConfigManager::Descs.Add(desc.Id, desc);
    Configs::Skill skill = ConfigManager::Skills.At(skill1);
    skill.skillId = 99001;
    skill.desc = desc.Id;
    skill.status = std::vector<float>{1001, 2.5f};
    ConfigManager::Skills.Add(skill.skillId, skill);
    EXPECT_NE(HeroSkillText::Build(99001, 1, 1).find("眩晕2.5秒"), std::string::npos)
        << HeroSkillText::Build(99001, 1, 1);
    // On the panel: one row per inborn skill, the first as built here.
    OpenHeroes();
    EXPECT_NE(VisibleTexts("UIMain").find(ConfigManager::Skills.At(skill1).skillName), std::string::npos);
}

// The skill box shows whole rows, icons included, and nothing of the row after the last one
// shown, in both languages and text sizes; the standard Chinese panel has room for two.
TEST_F(HeroSelectTest, TheSkillBoxShowsWholeRows) {
    engine::SdlTextMeasurer::Install();
    struct Case {
        LocalizationLanguage language;
        TextSize size;
        size_t atLeast;
    };
    for (const Case c : {Case{LocalizationLanguage::ChineseSimplified, TextSize::Standard, 2},
                         Case{LocalizationLanguage::ChineseSimplified, TextSize::Large, 1},
                         Case{LocalizationLanguage::English, TextSize::Standard, 1},
                         Case{LocalizationLanguage::English, TextSize::Large, 1}}) {
        SCOPED_TRACE(std::string(c.language == LocalizationLanguage::English ? "English" : "Chinese") +
                     (c.size == TextSize::Large ? " large" : ""));
        LocalizationManager::Instance().SetLanguage(c.language);
        TextSizeSetting::Set(c.size);
        OpenHeroes();
        const std::string box = std::string(kPanel) + "skillDescBg";
        const engine::Rect view = At(box + "/Scroll View/Viewport")->Rect().WorldRect();
        const engine::Node* rows = At(box + "/Scroll View/Viewport/skillDescParent");
        size_t whole = 0;
        for (size_t i = 0; i < rows->ChildCount(); ++i) {
            const engine::Node* row = rows->Child(i);
            if (!row->ActiveSelf()) continue;
            const engine::Rect text = row->Rect().WorldRect();
            const engine::Rect icon = row->Find("imgIcon")->Rect().WorldRect();
            const float top = text.Max().y, bottom = std::min(text.y, icon.y);
            if (top <= view.y + 0.5f) continue;  // below the box: scrolled to
            EXPECT_GE(bottom, view.y - 0.5f) << row->Name() << " is cut by the box's bottom";
            whole += bottom >= view.y - 0.5f;
        }
        EXPECT_GE(whole, c.atLeast);
        ClickAt("UIMain/bottom/btnCampsite");
        Frames(5);
    }
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
    TextSizeSetting::Set(TextSize::Standard);
}

TEST_F(HeroSelectTest, AttributeScreenListsEveryAttributeOfTheCurrentHero) {
    OpenHeroes();
    ClickAt(Panel("btnDetails"));
    Frames(10);
    auto* screen = ui().GetUI<UIHeroSelectAttributeDesc>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ShownRows(), 13);
    const double hpMax = PlayerData::GetHeroLobbyData(1)->lastData.HPMax;
    EXPECT_EQ(
        TextAt("UIHeroSelectAttributeDesc/view/heroInfoParent/attr/textAttribute"),
        ConfigManager::Attributes.At(1).attributeName + ":" + std::to_string(static_cast<long long>(hpMax)));
    EXPECT_EQ(TextAt("UIHeroSelectAttributeDesc/view/textHeroName"), ConfigManager::Heros.At(1).heroName);
    ClickAt("UIHeroSelectAttributeDesc/btnClose");
    Frames(5);
    EXPECT_FALSE(Shown("UIHeroSelectAttributeDesc"));
    // Without an owned current hero: the note and no rows.
    PlayerData::currentSelectedHeroID = 99;
    ui().Open("UIHeroSelectAttributeDesc");
    Frames(5);
    EXPECT_EQ(screen->ShownRows(), 0);
    EXPECT_EQ(TextAt("UIHeroSelectAttributeDesc/view/textHeroName"), "暂无英雄信息");
}

// The skill tab lists every inborn skill at the hero's level in place of the attributes; the
// attribute tab brings them back, and the open tab is the one drawn orange.
TEST_F(HeroSelectTest, AttributeScreenSkillTabListsTheHerosSkills) {
    PlayerData::allHero.GetHero(1)->heroLv = 8;
    OpenHeroes();
    ClickAt(Panel("btnDetails"));
    Frames(10);
    const std::string view = "UIHeroSelectAttributeDesc/view/";
    auto tabSprite = [&](const char* tab) { return At(view + tab)->GetComponent<engine::Image>()->sprite; };
    EXPECT_FALSE(Shown(view + "skillView"));
    EXPECT_EQ(tabSprite("btnOpenAttributeView"), "SA_UI/btn_primary");

    ClickAt(view + "btnOpenSkillView");
    Frames(5);
    EXPECT_TRUE(Shown(view + "skillView"));
    EXPECT_FALSE(Shown(view + "heroInfoParent"));
    EXPECT_EQ(tabSprite("btnOpenSkillView"), "SA_UI/btn_primary");
    EXPECT_EQ(tabSprite("btnOpenAttributeView"), "SA_UI/btn_secondary");
    const std::vector<int>& skills = *ConfigManager::Heros.At(1).inbornSkills;
    const std::string shown = VisibleTexts("UIHeroSelectAttributeDesc");
    for (size_t i = 0; i < skills.size(); ++i)
        EXPECT_NE(shown.find(ConfigManager::Skills.At(skills[i]).skillName), std::string::npos) << skills[i];
    EXPECT_EQ(TextAt(view + "skillView/Scroll View/Viewport/skillDescParent/skillRow"),
              HeroSkillText::Build(skills[0], 1, 8));

    ClickAt(view + "btnOpenAttributeView");
    Frames(5);
    EXPECT_TRUE(Shown(view + "heroInfoParent"));
    EXPECT_FALSE(Shown(view + "skillView"));
    EXPECT_EQ(tabSprite("btnOpenSkillView"), "SA_UI/btn_secondary");
}

TEST_F(HeroSelectTest, UnknownHeroAndEquipmentInTheProfileAreSkippedAndKept) {
    PlayerData::allHero.AddHero(99);
    PlayerData::allHero.GetHero(1)->heroEquips->push_back(PlayerData_Equip(999, 1, 0, 0, 1));
    PlayerData::allEquips.equips.push_back(PlayerData_Equip(998, 2, 0, 0, 3));
    PlayerData::allEquips.AddEquip(101, 0, 0);
    OpenHeroes();
    auto* screen = ui().GetUI<UIHeroSelect>();
    ASSERT_NE(screen, nullptr);
    int cards = 0;
    for (const auto& c : screen->itemCards->items) cards += c->gameObject->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(cards, static_cast<int>(ConfigManager::Heros.size()));
    EXPECT_TRUE(Shown(Panel("btnUpgrade")));
    EXPECT_GE(Count("999"), 1);  // the worn unknown piece is named in the log
    OpenBag();
    EXPECT_GE(Count("998"), 1);
    PlayerData::Save(true);
    PlayerData::allHero = {};
    PlayerData::allEquips = {};
    ASSERT_TRUE(PlayerData::Load());
    EXPECT_NE(PlayerData::allHero.GetHero(99), nullptr);
    EXPECT_EQ(PlayerData::allHero.GetHero(1)->heroEquips->size(), 1u);
    EXPECT_EQ(PlayerData::allEquips.equips.front().equipID, 998);
}

}  // namespace
}  // namespace lc::test
