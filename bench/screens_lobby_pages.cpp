// Opening the map, shop, achievement and gift-code pages again after their first load (the
// templates are cached, the screens kept), with a rich profile: all maps cleared, 40 stacks in
// the bag, five heroes wearing pieces. And the hidden achievement recount over every task.
#include <benchmark/benchmark.h>

#include <string>

#include "LobbyBenchServices.h"

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "core/scene/AssetManager.h"
#include "core/scene/TemplateProps.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"
#include "profile/AchievementTasks.h"
#include "profile/GiftCodes.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"
#include "profile/ShopResultData.h"
#include "ui/lobby/UIAchievement.h"

namespace {

using namespace lc;

engine::Scene& World() {
    static engine::Scene* scene = [] {
        bench::InstallLobbyBenchServices();
        GameSettings::Instance().PrefabPath = "ui";
        auto* s = new engine::Scene();
        AssetManager::Instance().GetCanvas()->SetScreenSize({750, 1334});
        InitPlayerData();
        for (const auto& e : ConfigManager::Cdkeys) GiftCodes::Redeem(e.record->cdkey);
        for (const auto& e : ConfigManager::Heros) PlayerData::allHero.AddHero(e.key);
        int n = 0;
        for (const auto& e : ConfigManager::Equips) {
            if (n++ >= 40) break;
            PlayerData_Equip& stack = PlayerData::allEquips.AddEquip(e.key, n % 5, 0);
            stack.equipCount = 1 + n % 3;
        }
        for (auto& hero : PlayerData::allHero.heros)
            for (int i = 0; i < 6; ++i) hero.heroEquips->push_back(PlayerData_Equip(101, 1, i, 0, 1));
        PlayerData::shops.Init();
        return s;
    }();
    return *scene;
}

UIArgs ArgsOf(const std::string& name) {
    static ShopResultData result = [] {
        ShopResultData r;
        r.resultType = ShopResultType::equips;
        r.awardMultiplyingPower = 2;
        r.listRandomEquipIds = {101, 203};
        return r;
    }();
    if (name == "UIFirstFinishAward") return {PlayerData::allMapLevel.GetMap(1)};
    if (name == "UIShopGetResult") return {&result};
    if (name == "UIAchievementGetResult") return {ConfigManager::Tasks.EntryAt(0).record.get()};
    if (name == "UICDKeyAward")
        return {ConfigManager::Cdkeys.EntryAt(ConfigManager::Cdkeys.size() - 1).record.get()};
    if (name == "UIAchievement") return {true};
    return {};
}

void BM_OpenAgain(benchmark::State& state, const std::string& name) {
    World();
    AssetManager& ui = AssetManager::Instance();
    engine::Node* canvas = ui.CanvasNode();
    const UIArgs args = ArgsOf(name);
    ui.Open(name, args);  // the first load: template read and screen made
    engine::LayoutSystem::Run(*canvas);
    for (auto _ : state) {
        ui.Close(name);
        ui.Open(name, args);
        engine::LayoutSystem::Run(*canvas);
    }
    ui.Close(name);
}

void BM_AchievementRecount(benchmark::State& state) {
    World();
    for (auto _ : state) benchmark::DoNotOptimize(AchievementTasks::CountClaimable());
    state.counters["tasks"] = static_cast<double>(ConfigManager::Tasks.size());
}

// The hidden opening other screens use after an action: rows refilled, canvas transparent.
void BM_AchievementHiddenRefresh(benchmark::State& state) {
    World();
    AssetManager& ui = AssetManager::Instance();
    ui.Open("UIAchievement", {false});
    for (auto _ : state) ui.Open("UIAchievement", {false});
    benchmark::DoNotOptimize(UIAchievement::canGetAwardCount);
}

}  // namespace

BENCHMARK_CAPTURE(BM_OpenAgain, UIMapSelect, std::string("UIMapSelect"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, UIFirstFinishAward, std::string("UIFirstFinishAward"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, UIShop, std::string("UIShop"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, UIShopGetResult, std::string("UIShopGetResult"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, UIAchievement, std::string("UIAchievement"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, UIAchievementGetResult, std::string("UIAchievementGetResult"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, UICDKey, std::string("UICDKey"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, UICDKeyAward, std::string("UICDKeyAward"))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AchievementRecount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AchievementHiddenRefresh)->Unit(benchmark::kMicrosecond);
