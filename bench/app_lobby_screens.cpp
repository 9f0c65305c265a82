// Opening the hero and equipment screens after their first load, with 40 stacks in the bag
// (34 pieces, 5 starred pieces and the stones), headless with real text measuring; and one held
// upgrade step, which must reuse the panel's widgets (counter new_nodes).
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
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/UIEquipIntensify.h"
#include "ui/lobby/UIEquipList.h"
#include "ui/lobby/UIHeroSelect.h"

namespace {

using namespace lc;

struct World {
    engine::Scene scene;
    World() {
        bench::InstallLobbyBenchServices();
        HeroLobbyData::InstallHeroLobbyBuilder();
        PlayerData::InitNewPlayerData();
        PlayerData::InitRuntimeData();
        PlayerData::exp.value = PlayerData::coin.value = 1000000000;
        PlayerData::diamond.value = 1000000;
        for (const auto& [id, equip] : ConfigManager::Equips) PlayerData::allEquips.AddEquip(id, 0, 0);
        for (int id : {101, 201, 301, 401, 402}) PlayerData::allEquips.AddEquip(id, 1, 20);
        PlayerData::allItems.AddItem(1, 500);
        AssetManager::Instance().GetCanvas()->SetScreenSize({750, 1334});
    }
    void Layout() { engine::LayoutSystem::Run(*AssetManager::Instance().CanvasNode()); }
    UIBase* OpenAndLayOut(const std::string& name, const UIArgs& args) {
        UIBase* s = AssetManager::Instance().Open(name, args);
        Layout();
        scene.EndFrame();
        return s;
    }
};

World& TheWorld() {
    static World world;
    return world;
}

size_t Nodes(const engine::Node* n) {
    size_t count = 1;
    for (size_t i = 0; i < n->ChildCount(); ++i) count += Nodes(n->Child(i));
    return count;
}

void OpenScreen(benchmark::State& state, const std::string& name, const UIArgs& args) {
    World& w = TheWorld();
    w.OpenAndLayOut(name, args);  // the first load: template, pictures, slot copies
    AssetManager::Instance().Close(name);
    for (auto _ : state) {
        w.OpenAndLayOut(name, args);
        AssetManager::Instance().Close(name);
    }
    state.counters["bag_stacks"] =
        static_cast<double>(PlayerData::allEquips.equips.size() + PlayerData::allItems.items.size());
}

void BM_OpenEquipBag(benchmark::State& state) {
    UIEquipList::equipInfoShowMode = UIEquipInfo::ShowMode::EquipIntensifyOnly;
    OpenScreen(state, "UIEquipList", {0});
}
void BM_OpenHeroSelect(benchmark::State& state) {
    OpenScreen(state, "UIHeroSelect", {});
}
void BM_OpenEquipInfo(benchmark::State& state) {
    OpenScreen(state, "UIEquipInfo", {&PlayerData::allEquips.equips.back(), 2});
}
void BM_OpenEquipIntensify(benchmark::State& state) {
    OpenScreen(state, "UIEquipIntensify", {&PlayerData::allEquips.equips.front(), 1});
}

// One step of a held upgrade button, from level 1 to 30 and back.
void BM_HeroUpgradeStep(benchmark::State& state) {
    World& w = TheWorld();
    auto* screen = dynamic_cast<UIHeroSelect*>(w.OpenAndLayOut("UIHeroSelect", {}));
    const size_t before = Nodes(AssetManager::Instance().CanvasNode());
    for (auto _ : state) {
        if (PlayerData::allHero.GetHero(1)->heroLv >= 29) PlayerData::allHero.GetHero(1)->heroLv = 1;
        screen->viewHeroDetailsCS.OnUpgradeStep();
        w.Layout();
        // The button repeats every 0.2 s: the step's tweens and notices run on meanwhile.
        engine::TweenManager::Instance().Advance(0.2, 0.2);
    }
    state.counters["new_nodes"] = static_cast<double>(Nodes(AssetManager::Instance().CanvasNode()) - before);
    AssetManager::Instance().Close("UIHeroSelect");
}

BENCHMARK(BM_OpenEquipBag)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_OpenHeroSelect)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_OpenEquipInfo)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_OpenEquipIntensify)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_HeroUpgradeStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
