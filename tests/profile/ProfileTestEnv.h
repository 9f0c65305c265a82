#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/PlayerData.h"

namespace lc::test {

// A profile test world: an in-memory preference store, the save settings of the case, a small
// configuration (heroes 1..3 with hero 2 for sale, maps 1..4 with map 2 behind map 1 and map 3
// for sale), a fixed clock and captured log lines.
class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSettings_ = GameSettings::Instance();
        UseLayout(SaveType::ByFields, false);
        engine::PrefsStore::Instance().OpenInMemory();
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            lines_.push_back(line);
            if (level == engine::LogLevel::Error) errors_.push_back(line);
        });
        ConfigManager::ClearAll();
        AddHero(1, 0);
        AddHero(2, 100);
        AddHero(3, 0);
        AddMap(1, 0, 0);
        AddMap(2, 0, 1);
        AddMap(3, 50, 0);
        AddMap(4, 0, 0);
        AddEquip(101, 2, 1);
        AddEquip(102, 3, 4);
        Configs::Item stone;
        stone.itemId = 1;
        ConfigManager::Items.Add(1, stone);
        // 2026-12-23 12:00:00 UTC
        engine::Clock::Instance().SetFixed(
            std::chrono::system_clock::time_point(std::chrono::seconds(1798027200)));
    }

    void TearDown() override {
        engine::Log::SetSink({});
        engine::Clock::Instance().ClearFixed();
        engine::PrefsStore::Instance().Close();
        ConfigManager::ClearAll();
        GameSettings::Instance() = savedSettings_;
    }

    static void UseLayout(SaveType type, bool encrypt) {
        GameSettings::Instance().SaveType = type;
        GameSettings::Instance().SaveEncrypt = encrypt;
        GameSettings::Instance().SavePassword = "mpqtzrw";
    }

    // A record of `table` with the members `fill` sets, added under `id`.
    template <class Record, class Table, class Fill>
    static void AddRecord(Table& table, int id, Fill fill) {
        Record r;
        fill(r);
        table.Add(id, r);
    }
    static void AddHero(int id, int price) {
        AddRecord<Configs::Hero>(ConfigManager::Heros, id,
                                 [&](auto& r) { r.heroId = id, r.unlockCostDiamond = price; });
    }
    static void AddMap(int id, int price, int preMapId) {
        AddRecord<Configs::Map>(ConfigManager::Maps, id, [&](auto& r) {
            r.mapId = id, r.unlockCostDiamond = price, r.preMapId = preMapId;
        });
    }
    static void AddEquip(int id, int quality, int type) {
        AddRecord<Configs::Equip>(ConfigManager::Equips, id,
                                  [&](auto& r) { r.equipId = id, r.quality = quality, r.equipType = type; });
    }

    // A new player's purse and collections emptied: no heroes, maps, pieces, items, shop
    // records, adverts or currencies.
    static void EmptyPlayer() {
        PlayerData::allHero = {};
        PlayerData::allMapLevel = {};
        PlayerData::allEquips = {};
        PlayerData::allItems = {};
        PlayerData::shops = {};
        PlayerData::lookAdCount = 0;
        PlayerData::exp = PlayerData_Currency(0);
        PlayerData::coin = PlayerData_Currency(0);
        PlayerData::diamond = PlayerData_Currency(0);
    }

    bool Logged(const std::string& line) const {
        for (const std::string& l : lines_) {
            if (l == line) return true;
        }
        return false;
    }
    bool LoggedError(const std::string& part) const {
        for (const std::string& l : errors_) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines_;
    std::vector<std::string> errors_;

  private:
    GameSettings savedSettings_;
};

}  // namespace lc::test
