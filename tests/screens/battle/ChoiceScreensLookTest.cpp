#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "ChoiceTestWorld.h"
#include "engine/platform/Paths.h"
#include "engine/res/FontCache.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMeasurer.h"
#include "roles/HeroBattleData.h"
#include "roles/HeroLobbyData.h"
#include "ui/battle/UIBattleErrorAward.h"
#include "ui/battle/UIBattleOverResult.h"
#include "ui/battle/UIBattleOverStats.h"
#include "ui/battle/UIBattleSelectLayerAward.h"
#include "ui/battle/UIBattleSelectSkill.h"

namespace lc::test {
namespace {

// Each choice and run-end screen filled as in a run, measured with the real font at phone
// sizes: every shown text must fit its box. The pictures go to <temp>/lc_look_choices/ for a
// person to look at.
class ChoiceScreensLookTest : public ChoiceTestWorld {
  protected:
    void SetUp() override {
        ChoiceTestWorld::SetUp();
        SDL_Init(SDL_INIT_VIDEO);
        auto fonts = engine::Paths::ResourceRoot() / "fonts";
        engine::FontCache::Instance().SetFontFiles(fonts / engine::FontCache::kRegularFile,
                                                   fonts / engine::FontCache::kBoldFile);
        engine::SdlTextMeasurer::Install();
        GiveTheRunAHero();
        run->current_HeroData->UpdateLevelRoleData();
        run->current_HeroData->UpdateBattleRoleData(false);
    }
    void TearDown() override {
        engine::TextMeasurer::SetCurrent(nullptr);
        engine::FontCache::Instance().Clear();
        ChoiceTestWorld::TearDown();
    }

    void Check(const std::string& screen, int w, int h) {
        SetScreen(w, h);
        Step(30);
        engine::Node* root = At(screen);
        ASSERT_NE(root, nullptr) << screen;
        std::vector<engine::Text*> texts;
        root->GetComponentsInChildren(texts);
        for (engine::Text* t : texts) {
            if (t->text.empty() || !t->GetNode()->ActiveInHierarchy()) continue;
            const auto& layout = t->Layout();
            engine::Vec2 box = t->GetNode()->Rect().Size();
            EXPECT_LE(layout.contentWidth, box.x + 1.0f) << t->GetNode()->Path() << " at " << w << "x" << h;
            EXPECT_LE(layout.contentHeight, box.y + 1.0f) << t->GetNode()->Path() << " at " << w << "x" << h;
        }
        std::string error;
        auto surface = engine::OffscreenSurface::Create(w, h, &error);
        ASSERT_TRUE(surface) << error;
        engine::SceneRenderer renderer(surface->Renderer());
        engine::SceneRenderer::FitCanvas(canvas(), w, h);
        engine::LayoutSystem::Run(*ui().CanvasNode());
        renderer.DrawFrame(canvas(), *surface);
        auto file = std::filesystem::temp_directory_path() / "lc_look_choices" /
                    (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                     std::to_string(w) + "x" + std::to_string(h) + ".png");
        EXPECT_EQ(surface->SavePng(file.string()), "");
    }
    void CheckBothSizes(const std::string& screen) {
        Check(screen, 750, 1334);
        Check(screen, 1080, 2340);
    }
};

TEST_F(ChoiceScreensLookTest, SkillChoice) {
    run->isAutoBattle = true;
    // The three longest descriptions, one of them with its next level.
    SetAwardSkills({2018, 2021, 2024});
    Hold(2018, 2);
    ui().Open<UIBattleSelectSkill>();
    CheckBothSizes("UIBattleSelectSkill");
}

TEST_F(ChoiceScreensLookTest, SkillChoiceDebugList) {
    GameSettings::Instance().Mode = RuntimeMode::Debug;
    ui().Open<UIBattleSelectSkill>();
    CheckBothSizes("UIBattleSelectSkill");
}

TEST_F(ChoiceScreensLookTest, LayerAwardChoice) {
    run->isAutoBattle = true;
    ui().Open<UIBattleSelectLayerAward>();
    CheckBothSizes("UIBattleSelectLayerAward");
}

TEST_F(ChoiceScreensLookTest, Results) {
    run->succeedLayer = 7;
    run->heroReviveCount = 1;
    run->clearBossCount = 2;
    for (int id : {2001, 2002, 2005, 2010, 2018, 2024, 2003})
        BattleSkillDatas::InstHeroSkill->AddLevelsSkill(id, 2, false);
    ui().Open<UIBattleOverStats>();
    CheckBothSizes("UIBattleOverStats");
}

TEST_F(ChoiceScreensLookTest, LootAtTheEnd) {
    for (int id : {101, 102, 203, 304, 101, 101}) run->AddEquip(id);
    run->AddItem(1, 7);
    run->AddCoin(1234);
    run->AddExp(5678);
    run->AddDiamond(12);
    run->isEnd = true;
    run->assetGetRate = 1.0f;
    run->currentMapLayer->succeedLevelCount = 1;
    ui().Open<UIBattleOverResult>();
    CheckBothSizes("UIBattleOverResult");
}

TEST_F(ChoiceScreensLookTest, Recovery) {
    PlayerData::cacheBattleAwardDatas = BattleAwardDatas{99,
                                                         400,
                                                         900,
                                                         20,
                                                         BattleDataManager::PackStacks({{101, 1}}),
                                                         BattleDataManager::PackStacks({{1, 10}}),
                                                         true};
    ui().Open("UIBattleErrorAward");
    CheckBothSizes("UIBattleErrorAward");
}

}  // namespace
}  // namespace lc::test
