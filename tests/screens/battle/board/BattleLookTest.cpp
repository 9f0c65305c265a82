// Renders the battle screen headless at two phone sizes, at the start of a layer and during a
// fight, to PNG files in <build>/look/battle/ (for a person to look at), and checks that the
// board, the token and the fighters were drawn.
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BoardTestWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Image.h"

namespace lc::test {
namespace {

struct Phone {
    int w, h;
};
void PrintTo(const Phone& p, std::ostream* os) {
    *os << p.w << "x" << p.h;
}

class BattleLookTest : public BoardTestWorld, public ::testing::WithParamInterface<Phone> {
  protected:
    void SetUp() override {
        BoardTestWorld::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
        engine::SdlTextMeasurer::Install();
        SetScreen(GetParam().w, GetParam().h);
    }
    void Shoot(const std::string& name) {
        std::string error;
        surface_ = engine::OffscreenSurface::Create(GetParam().w, GetParam().h, &error);
        ASSERT_TRUE(surface_) << error;
        engine::SceneRenderer renderer(surface_->Renderer());
        renderer.DrawFrame(canvas(), *surface_);
        auto dir = std::filesystem::path(LC_BINARY_DIR) / "look" / "battle";
        std::filesystem::create_directories(dir);
        auto file =
            dir / (name + "_" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) + ".png");
        ASSERT_EQ(IMG_SavePNG(surface_->Pixels(), file.string().c_str()), 0) << SDL_GetError();
    }
    // The last shot's pixels inside the node's rectangle, every `step`-th in each direction.
    std::vector<Uint32> PixelsOf(const engine::Node* node, int step = 1) {
        SDL_Surface* s = surface_->Pixels();
        const auto r = node->Rect().WorldRect();
        const float k = canvas().ScaleFactor();
        const int x0 = std::max(0, static_cast<int>(r.x * k)),
                  x1 = std::min(s->w, static_cast<int>((r.x + r.w) * k));
        const int y0 = std::max(0, s->h - static_cast<int>((r.y + r.h) * k));
        const int y1 = std::min(s->h, s->h - static_cast<int>(r.y * k));
        std::vector<Uint32> out;
        for (int y = y0; y < y1; y += step) {
            for (int x = x0; x < x1; x += step) {
                Uint32 v = 0;
                std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
                out.push_back(v);
            }
        }
        return out;
    }
    // Number of distinct colours inside the node's rectangle: a drawn cell or panel has many.
    size_t Colours(const engine::Node* node) {
        const std::vector<Uint32> pixels = PixelsOf(node, 2);
        return std::set<Uint32>(pixels.begin(), pixels.end()).size();
    }
    std::unique_ptr<engine::OffscreenSurface> surface_;
};

TEST_P(BattleLookTest, LayerStartAndFight) {
    Open();
    StepSeconds(4.0);  // the reveal of the combinations is over
    Shoot("layer_start");
    EXPECT_GT(Colours(Cell(0, 0)->Node()), 40u);
    EXPECT_GT(Colours(board->HeroToken()), 20u);
    EXPECT_GT(Colours(At("UIBattle/top")), 20u);
    DragThrough({{0, 0}});
    ASSERT_EQ(board->currentAtkGrid, Cell(0, 0));
    StepSeconds(0.3);
    Shoot("fight");
    EXPECT_GT(Colours(At("UIBattle/battlePlayPK/actorMonster")), 40u);
    EXPECT_GT(Colours(At("UIBattle/battlePlayPK/actorHero")), 40u);
}

TEST_P(BattleLookTest, PresetPathWhileDragging) {
    Open();
    StepSeconds(4.0);
    engine::Vec2 at = Centre(board->HeroToken());
    input.PointerDown(at);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{0, 2}}) {
        const engine::Vec2 to = Centre(Cell(x, y)->Node());
        for (int i = 1; i <= 6; ++i) input.PointerMove(engine::Vec2::Lerp(at, to, i / 6.0f));
        at = to;
    }
    Step(1);
    Shoot("path_drag");
    EXPECT_TRUE(Cell(1, 1)->promptTargetPathWay->ActiveSelf());
    EXPECT_TRUE(Cell(1, 1)->isCorrectTargetPathway);
    EXPECT_FALSE(Cell(0, 2)->isCorrectTargetPathway);  // the sum went down
    EXPECT_GT(Colours(board->FightMarker()), 10u);
    input.PointerUp(at);
    Step(1);
}

TEST_P(BattleLookTest, BossLayers) {
    const auto& layers = *ConfigManager::Maps.At(1).bossLayers;
    for (size_t i = 0; i < layers.size(); ++i) {
        Open(layers[i]);
        ASSERT_NE(board->battleMapLayerData->bossGrid, nullptr) << layers[i];
        StepSeconds(4.0);
        Shoot("boss_layer_" + std::to_string(layers[i]));
        EXPECT_GT(Colours(Cell(3, 3)->Node()), 40u);
        // The boss art stays on the board, under the top bar.
        const auto icon = Cell(3, 3)->enemyIcon->GetNode()->Rect().WorldRect();
        EXPECT_LE(icon.y + icon.h, At("UIBattle/top")->Rect().WorldRect().y + 1.0f) << layers[i];
    }
}

// A big or final boss's HP bar stands higher than a monster's (over its taller picture); it
// stays clear of the buttons beside the fighters.
TEST_P(BattleLookTest, BossHpBarIsClearOfTheButtons) {
    const auto& layers = *ConfigManager::Maps.At(1).bossLayers;
    for (const int layer : layers) {
        Open(layer);
        StepSeconds(4.0);
        Msg::Battle_SetAttackGrid.Broadcast(board->battleMapLayerData->bossGrid->bossData);
        StepSeconds(0.3);
        Shoot("boss_fight_" + std::to_string(layer));
        const engine::Rect bar = At("UIBattle/battlePlayPK/actorMonster/hpBg")->Rect().WorldRect();
        for (const char* button : {"UIBattle/btnEnterNextLayer", "UIBattle/btnMonsterAttributeSwitch"}) {
            const engine::Rect b = At(button)->Rect().WorldRect();
            const bool apart =
                bar.x >= b.Max().x || b.x >= bar.Max().x || bar.y >= b.Max().y || b.y >= bar.Max().y;
            EXPECT_TRUE(apart) << "layer " << layer << ": the boss's HP bar [" << bar.x << ", " << bar.y
                               << ", " << bar.w << " x " << bar.h << "] lies under " << button << " [" << b.x
                               << ", " << b.y << ", " << b.w << " x " << b.h << "]";
        }
    }
}

// The next layer's cells are the last layer's nodes made new again. They look exactly as freshly
// copied cells do with the same layer, after a boss layer (its art is fitted into its cell) whose
// cells were fought over.
TEST_P(BattleLookTest, ANextLayerOnUsedCellsLooksAsOnNewOnes) {
    const int bossLayer = (*ConfigManager::Maps.At(1).bossLayers)[0];
    Open(bossLayer);
    StepSeconds(4.0);
    Walk({{0, 0}, {0, 1}});
    engine::Node* cells = Cell(0, 0)->Node()->Parent();
    const engine::Node* usedCell = Cell(3, 3)->Node();
    const auto nextLayer = [&](const std::string& shot) {
        run->currentMapLayer->mapLevelLayer = bossLayer + 1;
        engine::RandomService::Instance().Seed(kSeed);
        board->CreateGrids();
        StepSeconds(4.0);
        board->HeroToken()->SetActive(false);  // drawn over the cells, and it moves
        Shoot(shot);
        board->HeroToken()->SetActive(true);
        return PixelsOf(cells);
    };
    const std::vector<Uint32> used = nextLayer("next_layer_used_cells");
    EXPECT_EQ(Cell(3, 3)->Node(), usedCell) << "the cell's node was copied anew";
    for (auto& column : board->grids) {
        for (auto& cell : column) cell->Node()->Destroy();
    }
    board->grids.clear();
    Step(1);
    const std::vector<Uint32> fresh = nextLayer("next_layer_new_cells");
    ASSERT_EQ(used.size(), fresh.size());
    size_t differ = 0;
    for (size_t i = 0; i < used.size(); ++i) differ += used[i] != fresh[i];
    EXPECT_EQ(differ, 0u) << "pixels of the board that differ from new cells";
}

INSTANTIATE_TEST_SUITE_P(Phones, BattleLookTest, ::testing::Values(Phone{750, 1334}, Phone{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace lc::test
