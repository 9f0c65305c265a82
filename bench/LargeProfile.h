#pragma once

// A large profile for the profile benchmarks: 5 heroes with worn equipment, 200 equipment
// stacks, 50 gift codes and every achievement claimed, in a real prefs.sqlite.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/PlayerData.h"

namespace lc::bench {

inline void FillLargeProfile() {
    PlayerData::coin = PlayerData_Currency(123456789);
    PlayerData::exp = PlayerData_Currency(5000000000LL);
    PlayerData::diamond = PlayerData_Currency(98765);
    PlayerData::FloatValue = 2233.4f;
    PlayerData::allHero = {};
    for (int h = 1; h <= 5; ++h) {
        PlayerData::allHero.AddHero(h);
        PlayerData_Hero& hero = PlayerData::allHero.heros.back();
        hero.heroLv = 20 + h;
        for (int slot = 1; slot <= 4; ++slot)
            hero.heroEquips->push_back(PlayerData_Equip(h * 10 + slot, slot, 2, 15, 1));
    }
    PlayerData::allMapLevel = {};
    for (int m = 1; m <= 10; ++m) {
        PlayerData_MapLevel& map = PlayerData::allMapLevel.AddMap(m);
        map.succeedLevelCount = m;
        map.succeedMaxLayer = 30;
    }
    PlayerData::allEquips = {};
    for (int i = 0; i < 200; ++i) {
        PlayerData::allEquips.equips.push_back(
            PlayerData_Equip(1000 + i / 4, i % 5, i % 4, (i * 7) % 50, 1 + i % 3));
    }
    for (int i = 0; i < 50; ++i) PlayerData::allEquips.UseCDKey("GIFT-CODE-" + std::to_string(100000 + i));
    for (int type = 1; type <= 6; ++type) {
        for (int id = 1; id <= 30; ++id)
            PlayerData::allEquips.Achievement_CacheCompleteTask(type, type * 1000 + id);
    }
    PlayerData::allItems = {};
    PlayerData::allItems.AddItem(1, 999);
    PlayerData::shops = {};
    for (int s = 1; s <= 4; ++s) PlayerData::shops.shops.push_back(PlayerData_Shop{s, 2, 1});
    PlayerData::shops.lastGetTime = 1798000000000LL;
    PlayerData::battleAD.battleSpeed_AdCounts = {1, 1, 0, 1};
    PlayerData::battleAD.lastResetTime = 1798000000000LL;
    PlayerData::cacheBattleAwardDatas.lastTime = 1798027200999LL;
    PlayerData::cacheBattleAwardDatas.exp = 1234.5;
    for (int i = 0; i < 20; ++i)
        PlayerData::cacheBattleAwardDatas.equipIds.push_back((1000 + i) * 100000 + 1);
    PlayerData::cacheBattleAwardDatas.isCanGet = true;
}

class ProfileStore {
  public:
    explicit ProfileStore(SaveType type, bool encrypt,
                          std::filesystem::path parent = std::filesystem::temp_directory_path()) {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        GameSettings::Instance().SaveType = type;
        GameSettings::Instance().SaveEncrypt = encrypt;
        dir_ = parent / ("lc_bench_profile_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::string error;
        if (!engine::PrefsStore::Instance().Open(dir_, &error))
            throw std::runtime_error("cannot open the benchmark's store: " + error);
        FillLargeProfile();
        PlayerData::Save(true);
    }
    ~ProfileStore() {
        engine::PrefsStore::Instance().Close();
        std::filesystem::remove_all(dir_);
        engine::Log::SetSink({});
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace lc::bench
