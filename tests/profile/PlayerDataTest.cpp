#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "ProfileTestEnv.h"
#include "RichProfile.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"

namespace lc::test {
namespace {

using engine::PrefsStore;

class PlayerDataTest : public ProfileTest {
  protected:
    void TearDown() override {
        PlayerData::SetHeroLobbyBuilder(nullptr);
        PlayerData::runtime_heroLobbyDatas.clear();
        ProfileTest::TearDown();
    }

    // HeroLobbyData is built by roles/; here each build is a distinct token whose address is
    // never read through, and the builder records what it was given.
    void InstallRecordingBuilder() {
        PlayerData::SetHeroLobbyBuilder([this](const PlayerData_Hero& hero) {
            built_.push_back({hero.heroId, hero.heroEquips});
            auto token = std::make_shared<int>(hero.heroId);
            return std::shared_ptr<HeroLobbyData>(token, reinterpret_cast<HeroLobbyData*>(token.get()));
        });
    }

    struct Built {
        int heroId;
        std::shared_ptr<EquipList> equips;
    };
    std::vector<Built> built_;
};

TEST_F(PlayerDataTest, NewPlayerOwnsTheFreeHeroesAndOpenMaps) {
    FillRichProfile(2);
    PlayerData::Load();  // empty store
    PlayerData::InitNewPlayerData();
    EXPECT_EQ(PlayerData::coin.value, 200);
    EXPECT_EQ(PlayerData::exp.value, 200);
    EXPECT_EQ(PlayerData::diamond.value, 10);
    ASSERT_EQ(PlayerData::allHero.heros.size(), 2u);
    EXPECT_EQ(PlayerData::allHero.heros[0].heroId, 1);
    EXPECT_EQ(PlayerData::allHero.heros[1].heroId, 3);
    ASSERT_EQ(PlayerData::allMapLevel.maps.size(), 2u);
    EXPECT_EQ(PlayerData::allMapLevel.maps[0].mapId, 1);
    EXPECT_EQ(PlayerData::allMapLevel.maps[1].mapId, 4);
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 1);
    EXPECT_EQ(PlayerData::currentSelectedMapID, 0) << "map 0 until the player picks one";
}

TEST_F(PlayerDataTest, FirstHeroOfTheTableIsSelectedEvenWhenForSale) {
    ConfigManager::Heros.Clear();
    AddHero(9, 300);
    AddHero(4, 0);
    PlayerData::Load();
    PlayerData::InitNewPlayerData();
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 9);
    ASSERT_EQ(PlayerData::allHero.heros.size(), 1u);
    EXPECT_EQ(PlayerData::allHero.heros[0].heroId, 4);
}

TEST_F(PlayerDataTest, LaunchStepLogsInOrder) {
    InitPlayerData();
    ASSERT_GE(lines_.size(), 3u);
    std::vector<std::string> tail(lines_.end() - 3, lines_.end());
    EXPECT_EQ(tail[0], "new player data made");
    EXPECT_EQ(tail[1], "False") << "BoolValue is logged at every start";
    EXPECT_NE(tail[2].find("no builder installed"), std::string::npos)
        << "without a lobby builder the cache cannot be filled";
}

TEST_F(PlayerDataTest, RuntimeCacheSharesEachHerosEquipmentList) {
    InstallRecordingBuilder();
    FillRichProfile(1);
    PlayerData::InitRuntimeData();
    ASSERT_EQ(built_.size(), 2u);
    EXPECT_EQ(built_[0].heroId, 1);
    EXPECT_EQ(built_[1].heroId, 3);
    EXPECT_EQ(built_[0].equips, PlayerData::allHero.heros[0].heroEquips) << "the very list, not a copy";
    EXPECT_EQ(PlayerData::runtime_heroLobbyDatas.size(), 2u);

    auto first = PlayerData::GetHeroLobbyData(3);
    EXPECT_EQ(first, PlayerData::runtime_heroLobbyDatas[3]);
    EXPECT_EQ(built_.size(), 2u) << "served from the cache";

    EXPECT_EQ(PlayerData::GetHeroLobbyData(2), nullptr);
    EXPECT_EQ(PlayerData::runtime_heroLobbyDatas.count(2), 0u) << "a hero not owned is not cached";

    PlayerData::allHero.AddHero(2);
    auto late = PlayerData::GetHeroLobbyData(2);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(built_.size(), 3u);
    EXPECT_EQ(PlayerData::GetHeroLobbyData(2), late);

    PlayerData::InitRuntimeData();  // rebuilt from scratch
    EXPECT_EQ(built_.size(), 6u);
    EXPECT_NE(PlayerData::GetHeroLobbyData(3), first);
}

TEST_F(PlayerDataTest, SkillLevelsFollowTheHeroSkillLvTable) {
    auto row = [](int lv, int need1, int need2) {
        Configs::HeroSkillLv r;
        r.skillLv = lv;
        r.skill1NeedHeroLv = need1;
        r.skill2NeedHeroLv = need2;
        r.skill5NeedHeroLv = lv * 100;
        ConfigManager::HeroSkillLvs.Add(lv, r);
    };
    row(1, 1, 5);
    row(2, 10, 12);
    row(3, 20, 30);
    struct Case {
        int heroLv, position, skillLv;
    };
    for (const Case& c : {Case{15, 1, 2}, Case{1, 1, 1}, Case{0, 1, 0}, Case{20, 1, 3}, Case{11, 2, 1},
                          Case{300, 5, 3}, Case{99, 0, 0}, Case{99, 6, 0}}) {
        EXPECT_EQ(PlayerData::GetSkillLv(c.heroLv, c.position), c.skillLv) << c.heroLv << "/" << c.position;
    }
    EXPECT_EQ(PlayerData::GetSkillLvNeedHeroLv(15, 1, 3), 20);
    EXPECT_EQ(PlayerData::GetSkillLvNeedHeroLv(15, 2, 2), 12);
    EXPECT_EQ(PlayerData::GetSkillLvNeedHeroLv(15, 1, 4), -1);
    EXPECT_EQ(PlayerData::GetSkillLvNeedHeroLv(15, 6, 1), -1);

    ConfigManager::HeroSkillLvs.Clear();
    row(1, 1, 1);
    row(3, 20, 20);
    EXPECT_THROW(PlayerData::GetSkillLv(25, 1), std::out_of_range) << "keys must run 1..N";
}

TEST_F(PlayerDataTest, WatchedAdsCountUpWithoutSaving) {
    PlayerData::lookAdCount = 4;
    EXPECT_EQ(PlayerData::CacheLookAdSucceedNum(), 5);
    EXPECT_EQ(PlayerData::lookAdCount, 5);
    EXPECT_FALSE(PrefsStore::Instance().HasKey("save_lookAdCount"));
}

TEST_F(PlayerDataTest, ClearingAllDataStartsANewPlayer) {
    InitPlayerData();
    const auto newPlayer = ProfileTexts();
    FillRichProfile(3);
    PlayerData::Save(true);
    PrefsStore::Instance().SetString("soundSettingData_music", "0.2");
    EXPECT_TRUE(PrefsStore::Instance().Flush());

    PlayerData::ClearAllData();
    EXPECT_FALSE(PrefsStore::Instance().HasKey("soundSettingData_music"));
    EXPECT_FALSE(PrefsStore::Instance().HasKey("save_coin"));
    // The erasure waits for the new player's save: both reach the disk in one flush.
    EXPECT_TRUE(PrefsStore::Instance().HasPendingChanges());
    InitPlayerData();
    EXPECT_TRUE(PlayerData::isNewPlayer);
    EXPECT_EQ(ProfileTexts(), newPlayer);
    EXPECT_FALSE(PrefsStore::Instance().HasPendingChanges());
}

}  // namespace
}  // namespace lc::test
