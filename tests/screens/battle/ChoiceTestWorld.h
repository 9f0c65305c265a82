#pragma once

#include <gtest/gtest.h>
#include <cmath>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ScreenTestFixture.h"
#include "ads/AdPresenter.h"
#include "ads/AdService.h"
#include "ads/AdSettings.h"
#include "ads/LocalAdNetwork.h"
#include "battle/combat/BattleSkillDatas.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "core/MainThreadQueue.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerData.h"
#include "roles/HeroBattleData.h"
#include "roles/HeroLobbyData.h"

namespace lc::test {

// Stands in for the advert overlay: the test decides when the viewer finishes.
class ChoiceAdPresenter : public AdPresenter {
  public:
    int presented = 0;
    AdPresentation presentation;
    bool Present(const AdShowInfo&, AdPresentation p) override {
        presentation = std::move(p);
        ++presented;
        presentation.shown();
        return true;
    }
    void WatchToTheEnd() {
        presentation.completed();
        presentation.closed(false);
    }
};

// The shipped data and templates, a run on a map, the hero's skill book, an in-memory store and
// the local advert network with a presenter the test drives. Frames also run the main-thread
// queue, as the game loop does.
class ChoiceTestWorld : public ScreenTestFixture {
  protected:
    std::shared_ptr<BattleDataManager> run;
    ChoiceAdPresenter presenter;

    void SetUp() override {
        ScreenTestFixture::SetUp();
        LoadShippedData();
        engine::RandomService::Instance().Seed(7);
        ResetProfile();
        AdSettings s;
        s.m_Android_Reward_Units = {"r1"};
        s.m_iOS_Reward_Units = {"r1"};
        s.m_TestLoadSeconds = 0.1f;
        AdSettings::Replace(s);
        AdService::ResetInstance();
        LocalAdNetwork::Instance().SetPresenter(&presenter);
        StartRun(1);
    }
    void TearDown() override {
        LocalAdNetwork::Instance().SetPresenter(nullptr);
        LocalAdNetwork::Instance().WaitIdle();
        MainThreadQueue::Current().Update();
        AdService::ResetInstance();
        AdSettings::ResetInstance();
        BattleDataManager::Instance.reset();
        BattleSkillDatas::InstHeroSkill.reset();
        ConfigManager::ClearAll();
        engine::PrefsStore::Instance().Close();
        ScreenTestFixture::TearDown();
    }

    static void ResetProfile() {
        PlayerData::coin = {};
        PlayerData::exp = {};
        PlayerData::diamond = {};
        PlayerData::allItems = {};
        PlayerData::allEquips = {};
        PlayerData::allMapLevel = {};
        PlayerData::cacheBattleAwardDatas = {};
        PlayerData::lookAdCount = 0;
    }

    void StartRun(int mapId) {
        if (!PlayerData::allMapLevel.GetMap(mapId)) PlayerData::allMapLevel.AddMap(mapId);
        run = BattleDataManager::StartNewRun(mapId, 1);
        BattleSkillDatas::CreateNewData();
    }
    // A copy of the run's map with other award skills.
    void SetAwardSkills(std::vector<int> ids) {
        auto map = std::make_shared<Configs::Map>(*run->mapConfig);
        map->awardRandSkills = std::move(ids);
        run->Set_mapConfig(map);
    }
    // Hero 1 of the profile fights the run, with its battle numbers.
    void GiveTheRunAHero() {
        HeroLobbyData::InstallHeroLobbyBuilder();
        PlayerData::allHero = {};
        PlayerData::allHero.AddHero(1);
        PlayerData::runtime_heroLobbyDatas.clear();
        run->currentHeroConfig = ConfigManager::Heros.Share(1);
        run->current_HeroData = std::make_shared<HeroBattleData>(PlayerData::GetHeroLobbyData(1));
    }
    void Hold(int skillId, int level) {
        BattleSkillDatas::InstHeroSkill->AddLevelsSkill(skillId, level, false);
        BattleSkillDatas::InstHeroSkill->GetSkillsBysKillId(skillId)->skill_Lv = level;
    }

    // Game frames with the main-thread queue (advert callbacks) and the advert worker settled.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            LocalAdNetwork::Instance().WaitIdle();
            MainThreadQueue::Current().Update();
            Step(1, dt);
        }
    }
    // Real seconds at the current time scale.
    void RealSeconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }

    std::string TextAt(const std::string& path) {
        auto* t = At(path) ? At(path)->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    bool Visible(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->ActiveInHierarchy();
    }
};

}  // namespace lc::test
