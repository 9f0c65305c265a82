#include "battle/map/board/BattleGridsManager.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "battle/combat/actors/FightEvents.h"
#include "battle/map/BattleDataManager.h"
#include "battle/map/board/BattleDragHero.h"
#include "core/GameSettings.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/Util.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "profile/PlayerData.h"

namespace lc {

namespace {

using Index = BattleMapLayerData::GridIndex;

BattleDataManager* Run() {
    return BattleDataManager::Instance.get();
}

// The path that collects the layer's first combination, by its award cell.
const std::map<Index, std::vector<Index>>& AwardPaths() {
    static const std::map<Index, std::vector<Index>> paths = {
        {{0, 3}, {{0, 0}, {0, 1}, {0, 2}}},
        {{1, 3}, {{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
        {{2, 3}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {{3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{3, 1}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {{3, 2}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
    };
    return paths;
}

template <class T>
T At(const Configs::ConfigArray<T>& list, int i) {
    if (!list || i < 0 || i >= static_cast<int>(list->size())) return T{};
    return (*list)[i];
}

constexpr float kStepSeconds = 0.2f;
constexpr float kRevealDelay = 1.0f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;

[[maybe_unused]] const bool registered = TemplateProps::Register<BattleGridsManager>(
    "BattleGridsManager", {{"gridTemplate", TemplateProps::Ref(&BattleGridsManager::gridTemplate)},
                           {"spriteAtlas", TemplateProps::Str(&BattleGridsManager::spriteAtlas)}});

}  // namespace

// ---- life ----

void BattleGridsManager::Awake() {
    engine::Node* self = GetNode();
    if (engine::Node* parent = self->Find(kGridParentPath)) battleGridParent = parent->Ref();
    if (engine::Node* token = self->Find(kHeroTokenPath)) {
        imgPlayerHero = token->Ref();
        imgPlayer_StartPosition = token->Rect().AnchoredPosition();
        battleDragHero = token->AddComponent<BattleDragHero>();
        if (engine::Node* marker = token->Find(BattleDragHero::kMarkerPath))
            battleDragHero->dragPkStyle = marker->Ref();
        battleDragHero->onDragStartOrEnd = [this](bool isStart) { OnDragStartOrEnd(isStart); };
        battleDragHero->onDragToMonster = [this](engine::Node* part) { OnDragToMonster(part); };
    } else {
        LC_LOG_ERROR(Battle, "BattleGridsManager: no hero token imgPlayerHero");
    }
    if (!battleGridParent.Get()) LC_LOG_ERROR(Battle, "BattleGridsManager: no battleGridParent");
}

void BattleGridsManager::OnEnable() {
    if (engine::Node* token = HeroToken()) token->Rect().SetAnchoredPosition(imgPlayer_StartPosition);
    AddListeners();
    actionSetCanAutoAttackTarget = [this] { SetCanAutoAttackTarget(); };
    HideFightMarker();
}

void BattleGridsManager::OnDisable() {
    RemoveListeners();
    actionSetCanAutoAttackTarget = nullptr;
    currentAtkGrid = nullptr;
}

void BattleGridsManager::OnDestroy() {
    RemoveListeners();
    CancelTimers();
    if (actionSetCanAutoAttackTarget) actionSetCanAutoAttackTarget = nullptr;
}

void BattleGridsManager::AddListeners() {
    if (listening_) return;
    listening_ = true;
    Msg::Battle_KillMonster.AddListener(this, &BattleGridsManager::OnBattle_KillMonster);
    Msg::Battle_EnterNextLayer.AddListener(this, &BattleGridsManager::Battle_EnterNextLayer);
    Msg::Battle_SetHeroIcon.AddListener(this, &BattleGridsManager::OnBattle_SetHeroIcon);
    Msg::Battle_MonsterAttributeSwitch.AddListener(this, &BattleGridsManager::OnMonsterAttributeSwitch);
    Msg::Battle_ClickClearDragPathway.AddListener(this, &BattleGridsManager::ClearDragTargetPathway);
    Msg::Battle_CloseSelectSkill.AddListener(this, &BattleGridsManager::OnCloseSelectSkill);
}

void BattleGridsManager::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    Msg::Battle_KillMonster.RemoveListener(this, &BattleGridsManager::OnBattle_KillMonster);
    Msg::Battle_EnterNextLayer.RemoveListener(this, &BattleGridsManager::Battle_EnterNextLayer);
    Msg::Battle_SetHeroIcon.RemoveListener(this, &BattleGridsManager::OnBattle_SetHeroIcon);
    Msg::Battle_MonsterAttributeSwitch.RemoveListener(this, &BattleGridsManager::OnMonsterAttributeSwitch);
    Msg::Battle_ClickClearDragPathway.RemoveListener(this, &BattleGridsManager::ClearDragTargetPathway);
    Msg::Battle_CloseSelectSkill.RemoveListener(this, &BattleGridsManager::OnCloseSelectSkill);
}

void BattleGridsManager::After(float seconds, std::function<void()> fn) {
    std::erase_if(timers_, [](const XTimer::Timer& t) {
        return !t || t->IsCancelled() || t->invokeCountMaxToZero() <= 0;
    });
    timers_.push_back(
        XTimer::Instance().In(seconds, 1, [fn = std::move(fn)](XTimer::TimerAction&) { fn(); }));
}

void BattleGridsManager::CancelTimers() {
    for (auto& t : timers_) {
        if (t) XTimer::Instance().Remove(t);
    }
    timers_.clear();
}

// ---- building a layer ----

GridItem* BattleGridsManager::Grid(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(grids.size()) || y >= static_cast<int>(grids[x].size()))
        return nullptr;
    return grids[x][y].get();
}

GridItem* BattleGridsManager::FindByEnemy(const LevelEnemyData* enemy) const {
    if (!enemy) return nullptr;
    for (const auto& column : grids) {
        for (const auto& cell : column) {
            if (cell && cell->enemyData.get() == enemy) return cell.get();
        }
    }
    return nullptr;
}

engine::Node* BattleGridsManager::FightMarker() const {
    return battleDragHero ? battleDragHero->Marker() : nullptr;
}

BattleGridsManager::Cells BattleGridsManager::ReleaseCells() {
    if (revealSeq_) revealSeq_->Kill();
    if (replaySeq_) replaySeq_->Kill();
    revealSeq_.reset();
    replaySeq_.reset();
    dragEnterGrids.dragEnterGrids.clear();
    autoCanAttackList.clear();
    autoCanAttackHasAwardList.clear();
    autoCombineAwardPathGrids.clear();
    currentAtkGrid = nullptr;
    for (auto& column : grids) {
        for (auto& cell : column) {
            if (!cell) continue;
            cell->StopIconPulse();
            cell->StopRedLight();
            if (engine::Node* n = cell->Node()) {
                n->SetActive(false);  // out of the layout at once
                // What still animates it would have gone with a destroyed node.
                engine::TweenManager::Instance().KillTarget(n, false, true);
            }
        }
    }
    return std::exchange(grids, {});
}

engine::Node* BattleGridsManager::CellNode(engine::Node* parent, engine::Node* used, int x, int y) {
    engine::Node* tpl = gridTemplate.Get();
    std::string name = "grid_" + std::to_string(x) + "_" + std::to_string(y);
    engine::Node* cellNode = nullptr;
    if (used && used->RestoreFrom(*tpl)) {
        cellNode = used;
    } else {
        if (used) used->Destroy();  // freed at the end of the frame
        cellNode = parent->AddChild(tpl->Clone());
    }
    cellNode->SetName(std::move(name));
    cellNode->Rect().SetLocalScale({1.0f, 1.0f});
    cellNode->SetActive(true);
    return cellNode;
}

GridItem* BattleGridsManager::MakeCell(engine::Node* parent, engine::Node* used, int x, int y) {
    engine::Node* cellNode = CellNode(parent, used, x, y);
    auto item = std::make_unique<GridItem>();
    item->Bind(cellNode);
    item->SetData(battleMapLayerData->gridDatas[x][y], !PlayerData::isMonsterAttributeSwitch);
    item->onClickItem = [this](GridItem* c) { OnClickItem_ShowPrompt(c); };
    item->onToucheEnterMonsterArea = [this](bool isEnter, GridItem* c) {
        OnToucheEnterMonsterArea(isEnter, c);
    };
    grids[x][y] = std::move(item);
    return grids[x][y].get();
}

void BattleGridsManager::CreateGrids() {
    BattleDataManager* run = Run();
    if (!run || !run->currentMapLayer) {
        LC_LOG_ERROR(Battle, "BattleGridsManager: no run to build a layer for");
        return;
    }
    run->isCanClickEnterNextLayer = false;
    killGrids.clear();
    currentAtkGridData.reset();
    battleMapLayerData = std::make_shared<BattleMapLayerData>();
    battleMapLayerData->InitEnemyDatas(run->currentMapLayer->mapLevelLayer);
    battleMapLayerData->InitState();
    Cells used = ReleaseCells();
    engine::Node* parent = battleGridParent.Get();
    if (!parent || !gridTemplate.Get()) {
        LC_LOG_ERROR(Battle, "BattleGridsManager: no cell template or cell container");
        return;
    }
    const int size = BattleMapLayerData::kSize;
    grids.resize(size);
    for (auto& column : grids) column.resize(size);
    // The board's size never changes: after the first layer every cell has a node to reuse.
    const auto usedNode = [&used](int x, int y) -> engine::Node* {
        if (x >= static_cast<int>(used.size()) || y >= static_cast<int>(used[x].size()) || !used[x][y])
            return nullptr;
        return used[x][y]->Node();
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) MakeCell(parent, usedNode(x, y), x, y);
    }
    engine::LayoutSystem::ForceRebuild(*parent);
    lastKillGrid = nullptr;
    UpdateAutoCombineAwardPath();
    PlayAllCombineAwardAnm();
    UpdateCanAutoAttackList();
}

// ---- combinations ----

void BattleGridsManager::AppendCombineAnm(engine::Sequence& seq, GridItem* award) {
    std::vector<GridItem*> cells = award->needClearGrids;
    seq.AppendCallback([award] { award->isShowAnm = true; });
    for (GridItem* c : cells) {
        seq.AppendCallback([this, c] {
            if (!c->gridLight) return;
            c->gridLight->color = colorZero;
            c->gridLight->GetNode()->SetActive(true);
            engine::Tweens::Color(c->gridLight, engine::Color::White(), kStepSeconds)->SetVisual();
        });
        seq.AppendInterval(kStepSeconds);
    }
    seq.AppendCallback([award] {
        if (!award->battleGridAward) return;
        award->battleGridAward->SetActive(true);
        award->battleGridAward->Rect().SetLocalScale({0.0f, 0.0f});
        engine::Tweens::Scale(award->battleGridAward, 1.0f, kStepSeconds)->SetVisual();
    });
    seq.AppendInterval(kStepSeconds);
    for (GridItem* c : cells) {
        seq.AppendInterval(kStepSeconds);
        seq.AppendCallback([c] {
            if (c->gridLight) c->gridLight->GetNode()->SetActive(false);
        });
    }
    seq.AppendCallback([award] {
        if (award->gridLight) award->gridLight->GetNode()->SetActive(false);
        award->isShowAnm = false;
    });
}

void BattleGridsManager::PlayAllCombineAwardAnm() {
    if (!battleMapLayerData || battleMapLayerData->combineAwardDataGrids.empty()) return;
    isCanClickShow_CombineAwardAnm = false;
    revealSeq_ = engine::Tweens::NewSequence();
    revealSeq_->SetTarget(GetNode());
    revealSeq_->AppendInterval(kRevealDelay);
    for (const auto& combo : battleMapLayerData->combineAwardDataGrids) {
        const auto& awardData = combo.combineAwardGrid;
        GridItem* award = awardData ? Grid(awardData->indexX, awardData->indexY) : nullptr;
        if (!award) continue;
        std::vector<GridItem*> cells;
        for (const auto& column : grids) {
            for (const auto& cell : column) {
                for (const auto& enemy : combo.enemyGrids) {
                    if (cell->enemyData && cell->enemyData == enemy) cells.push_back(cell.get());
                }
            }
        }
        revealSeq_->AppendCallback([award, cells] {
            if (award->battleGridAward) award->battleGridAward->SetActive(false);
            award->needClearGrids = cells;
        });
        award->needClearGrids = cells;  // the animation below is built from them
        AppendCombineAnm(*revealSeq_, award);
    }
    revealSeq_->AppendCallback([this] { isCanClickShow_CombineAwardAnm = true; });
}

void BattleGridsManager::UpdateAutoCombineAwardPath() {
    autoCombineAwardPathGrids.clear();
    if (!battleMapLayerData || battleMapLayerData->combineAwardDataGrids.empty()) return;
    const auto& award = battleMapLayerData->combineAwardDataGrids.front().combineAwardGrid;
    if (!award) return;
    auto it = AwardPaths().find({award->indexX, award->indexY});
    if (it == AwardPaths().end()) return;
    for (const Index& i : it->second) {
        if (GridItem* c = Grid(i.first, i.second)) autoCombineAwardPathGrids.push_back(c);
    }
}

void BattleGridsManager::CheckCombineAwards() {
    for (const auto& awardData : battleMapLayerData->GetCompletedCombineAwardGrids()) {
        GridItem* award = Grid(awardData->indexX, awardData->indexY);
        Msg::Battle_GetGridCombineAward.Broadcast(awardData->combineAward_Rrandom);
        if (!award) continue;
        if (award->battleGridAward) award->battleGridAward->SetActive(false);
        award->hasGridAward = false;
    }
}

// ---- targets and fights ----

void BattleGridsManager::UpdateCanAutoAttackList() {
    autoCanAttackList.clear();
    autoCanAttackHasAwardList.clear();
    for (const auto& column : grids) {
        for (const auto& cell : column) {
            cell->StopIconPulse();
            if (cell->State() == LevelGridState::CanGo && cell->enemyData && !cell->enemyData->isDie) {
                autoCanAttackList.push_back(cell.get());
                cell->StartIconPulse();
            }
        }
    }
    for (GridItem* c : autoCanAttackList) {
        if (std::find(autoCombineAwardPathGrids.begin(), autoCombineAwardPathGrids.end(), c) !=
            autoCombineAwardPathGrids.end()) {
            autoCanAttackHasAwardList.push_back(c);
            break;
        }
    }
}

void BattleGridsManager::SetCanAutoAttackTarget() {
    if (!dragEnterGrids.Empty()) {
        AttackDragPathwayGrid();
        return;
    }
    const auto& pool = autoCanAttackHasAwardList.empty() ? autoCanAttackList : autoCanAttackHasAwardList;
    if (pool.empty()) return;
    randomAutoIndex = engine::RandomService::Instance().Range(0, static_cast<int>(pool.size()));
    AttackGrid(pool[randomAutoIndex]);
}

void BattleGridsManager::ShowFightMarker(GridItem* cell) {
    engine::Node* marker = FightMarker();
    engine::Node* token = HeroToken();
    if (!marker || !token || !cell->Node()) return;
    const engine::Vec2 cellPos = cell->Node()->Rect().WorldRect().Center();
    const engine::Vec2 tokenPos = token->Rect().WorldRect().Center();
    const float unit = kCellPitch * cell->Node()->Rect().WorldScale().y;
    const bool vertical = std::fabs(tokenPos.y - cellPos.y) > 0.2f * unit;
    const engine::Vec2 offset = vertical ? engine::Vec2{0.0f, 0.5f * unit} : engine::Vec2{0.5f * unit, 0.0f};
    marker->Rect().SetWorldPosition(cellPos - offset);
    if (markerPulse_) markerPulse_->Kill();
    marker->Rect().SetLocalScale({1.0f, 1.0f});
    markerPulse_ = engine::Tweens::Scale(marker, kPulseScale, kPulseSeconds);
    markerPulse_->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetVisual();
    marker->SetActive(true);
}

void BattleGridsManager::HideFightMarker() {
    if (markerPulse_) markerPulse_->Kill();
    markerPulse_.reset();
    if (engine::Node* marker = FightMarker()) {
        marker->SetActive(false);
        marker->Rect().SetLocalScale({1.0f, 1.0f});
    }
}

void BattleGridsManager::AttackGrid(GridItem* cell) {
    if (!cell || !battleMapLayerData) return;
    ShowFightMarker(cell);
    cell->StartRedLight();
    for (const auto& column : grids) {
        for (const auto& c : column) c->StopIconPulse();
    }
    cell->SetActive_promptTargetPathWay(false);
    currentAtkGrid = cell;
    currentAtkGridData = cell->gridData;
    Msg::Battle_SetAttackGrid.Broadcast(cell->enemyData);
    battleMapLayerData->EnterGrid(cell->indexX(), cell->indexY());
    if (GameSettings::Instance().IsDebug()) Msg::Battle_Test_ClearBossSkillIds.Broadcast();
}

void BattleGridsManager::OnBattle_KillMonster(std::shared_ptr<LevelEnemyData> enemy) {
    HideFightMarker();
    if (!battleMapLayerData) return;
    battleMapLayerData->KillGrid();
    battleMapLayerData->UpdateNextCanMoveGrid();
    GridItem* killed = FindByEnemy(enemy.get());
    if (!killed) return;
    lastKillGrid = killed;
    killGrids.push_back(killed);
    if (killed->battleGridEnemy) killed->battleGridEnemy->SetActive(false);
    killed->StopRedLight();
    CheckCombineAwards();
    BattleDataManager* run = Run();
    if (run && run->mapConfig) run->AddExp(run->mapConfig->monsterExp);
    const Index point = battleMapLayerData->currentPoint;
    if (point == Index{2, 2}) {
        if (battleMapLayerData->bossGrid) {
            battleMapLayerData->bossGrid->SetState(LevelGridState::CanGo);
            Msg::Battle_Test_OpenSetBossSkill.Broadcast();
        } else {
            const auto layer = battleMapLayerData;
            CanMoveNextLayer(false);
            if (battleMapLayerData != layer) return;  // a listener already built the next layer
        }
        MoveMapHeroRole(killed, 1.0f);
    } else if (killed->gridData && killed->gridData == battleMapLayerData->bossGrid) {
        OnKillBoss(killed);
    } else {
        MoveMapHeroRole(killed, 1.0f);
    }
    UpdateCanAutoAttackList();
    currentAtkGrid = nullptr;
    if (run && !run->isAutoBattle && !dragEnterGrids.Empty())
        After(1.0f, [this] { AttackDragPathwayGrid(); });
}

void BattleGridsManager::MoveMapHeroRole(GridItem* target, float seconds) {
    engine::Node* token = HeroToken();
    if (!token || !target || !target->Node()) return;
    engine::Tweens::Move(token, target->Node()->Rect().WorldRect().Center(), seconds);
    SoundManager::Instance().PlaySound(kMoveSound);
}

void BattleGridsManager::CanMoveNextLayer(bool isBoss) {
    BattleDataManager* run = Run();
    if (!run) return;
    if (!isBoss && run->mapConfig) run->AddCoin(run->mapConfig->layerCoin);
    run->isCanClickEnterNextLayer = true;
    Msg::Battle_ShowPromptCanEnterNextLayer.Broadcast();
    Msg::Battle_EndLayerAward.Broadcast();
}

void BattleGridsManager::OnKillBoss(GridItem* cell) {
    BattleDataManager* run = Run();
    if (!run || !run->mapConfig || !battleMapLayerData) return;
    const Configs::Map& map = *run->mapConfig;
    const int bossType = battleMapLayerData->bossType;
    const int i = bossType - 1;
    run->clearBossCount += 1;
    run->AddExp(At(map.bossExp, i));
    run->AddCoin(At(map.bossCoin, i));
    run->AddDiamond(At(map.bossDiamond, i));
    run->AddItem(1, At(map.bossStone, i));
    const float u = engine::RandomService::Instance().Value01();
    if (u <= At(map.bossEquipProp, i)) {
        const auto& list = bossType == 3   ? map.finalBossEquipIds
                           : bossType == 2 ? map.bigBossEquipIds
                                           : map.smallBossEquipIds;
        if (list && !list->empty()) {
            const int pick = engine::RandomService::Instance().Range(0, static_cast<int>(list->size()));
            run->AddEquip((*list)[pick]);
        }
    }
    if (bossType != 3) {
        MoveMapHeroRole(cell, 1.0f);
        run->isShowSelectUI += 1;
        After(1.0f, [] { Msg::Battle_OpenSelectSkill.Broadcast(); });
    } else {
        OnKillLastBoss();
        run->isKillLastBoss = true;
    }
}

void BattleGridsManager::OnCloseSelectSkill() {
    if (BattleDataManager* run = Run()) {
        if (run->isShowSelectUI > 0) run->isShowSelectUI -= 1;
    }
    CanMoveNextLayer(true);
}

void BattleGridsManager::OnKillLastBoss() {
    Msg::Battle_GameOver.Broadcast();
    if (BattleDataManager* run = Run()) {
        if (run->currentMapLayer) run->currentMapLayer->succeedLevelCount += 1;
    }
}

void BattleGridsManager::Battle_EnterNextLayer() {
    if (engine::Node* token = HeroToken()) {
        engine::TweenManager::Instance().KillTarget(token);
        token->Rect().SetAnchoredPosition(imgPlayer_StartPosition);
    }
    CreateGrids();
    Msg::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill.Broadcast();
}

// ---- cell clicks, token and switches ----

void BattleGridsManager::OnClickItem_ShowPrompt(GridItem* cell) {
    if (!cell) return;
    if (isCanClickShow_CombineAwardAnm && !cell->needClearGrids.empty() && !cell->isShowAnm &&
        cell->hasGridAward) {
        replaySeq_ = engine::Tweens::NewSequence();
        replaySeq_->SetTarget(GetNode());
        AppendCombineAnm(*replaySeq_, cell);
        ShowPrompt(cell->indexX() == 3 ? kAwardLeftPrompt : kAwardBelowPrompt);
    }
    BattleDataManager* run = Run();
    if (!cell->hasGridAward && run && run->currentMapLayer && run->currentMapLayer->mapLevelLayer == 1)
        ShowConfirm(kTutorialPrompt);
}

void BattleGridsManager::OnBattle_SetHeroIcon(std::string sprite) {
    engine::Node* token = HeroToken();
    auto* image = token ? token->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->sprite = sprite;
    if (image->SetNativeSize()) token->Rect().SetSize(token->Rect().Size() * kHeroIconScale);
}

void BattleGridsManager::OnMonsterAttributeSwitch(bool show) {
    for (const auto& column : grids) {
        for (const auto& cell : column) cell->ShowAttributes(show);
    }
}

void BattleGridsManager::ShowPrompt(const std::string& key) {
    AssetManager::Instance().Open("UIPrompt", {Util::LangText(key)});
}

void BattleGridsManager::ShowConfirm(const std::string& key) {
    AssetManager::Instance().Open("UIPromptConfirm", {Util::LangText(key)});
}

// ---- drag and preset path ----

void BattleGridsManager::OnToucheEnterMonsterArea(bool isEnter, GridItem* cell) {
    if (!isEnter || !battleDragHero || !battleDragHero->isStartDrag) return;
    dragEnterGrids.Enter(cell);
}

void BattleGridsManager::OnDragToMonster(engine::Node* monsterPart) {
    for (const auto& column : grids) {
        for (const auto& cell : column) {
            if (cell->battleGridEnemy == monsterPart) {
                OnDragItemEndAttack(cell.get());
                return;
            }
        }
    }
}

void BattleGridsManager::OnDragItemEndAttack(GridItem* cell) {
    if (currentAtkGrid) {
        ShowPrompt(kBusyPrompt);
        HideFightMarker();
    } else if (dragEnterGrids.Size() > 1) {
        // the path rules decide when the drag ends
    } else if (cell->State() == LevelGridState::CanGo) {
        ClearDragTargetPathway();
        AttackGrid(cell);
    } else {
        ShowPrompt(kUnreachablePrompt);
        HideFightMarker();
    }
}

void BattleGridsManager::OnDragStartOrEnd(bool isStart) {
    if (isStart) {
        ClearDragTargetPathway();
        return;
    }
    if (dragEnterGrids.Empty()) return;
    if (auto refusal = dragEnterGrids.Refusal()) {
        ShowPrompt(*refusal);
        HideFightMarker();
        ClearDragTargetPathway();
        return;
    }
    AttackDragPathwayGrid();
    if (!dragEnterGrids.Empty()) Msg::Battle_IsShow_btnClearDragPathway.Broadcast(true);
}

void BattleGridsManager::AttackDragPathwayGrid() {
    if (GridItem* next = dragEnterGrids.TakeFirst()) AttackGrid(next);
    // The last cell of the path is under attack: nothing is left to clear.
    if (dragEnterGrids.Empty()) Msg::Battle_IsShow_btnClearDragPathway.Broadcast(false);
}

void BattleGridsManager::ClearDragTargetPathway() {
    dragEnterGrids.Clear();
    Msg::Battle_IsShow_btnClearDragPathway.Broadcast(false);
}

}  // namespace lc
