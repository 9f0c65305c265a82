#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/map/BattleMapLayerData.h"
#include "battle/map/board/DragPathway.h"
#include "battle/map/board/GridItem.h"
#include "core/XTimer.h"
#include "engine/scene/BoundFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Color.h"

namespace lc {

class BattleDragHero;

// The battle screen's board: shows the current layer, turns the player's (or the automatic
// battle's) choice of a cell into a fight, and after every kill advances the layer, grants the
// kill's loot, checks combine awards, moves the hero token and finishes the layer.
class BattleGridsManager : public engine::Component {
  public:
    static constexpr const char* kGridParentPath = "battleGridParent";
    static constexpr const char* kHeroTokenPath = "imgPlayerHero";
    static constexpr const char* kMoveSound = "huaDongDaoXiaYiGe";
    static constexpr float kCellPitch = 172.0f;    // cell 160 + gap 12: one board unit
    static constexpr float kHeroIconScale = 0.5f;  // 100 px: the start row under the frame holds it
    // Language keys of the prompts.
    static constexpr const char* kBusyPrompt = "board_busy";
    static constexpr const char* kUnreachablePrompt = "board_unreachable";
    static constexpr const char* kAwardLeftPrompt = "board_award_left";
    static constexpr const char* kAwardBelowPrompt = "board_award_below";
    static constexpr const char* kTutorialPrompt = "board_tutorial";

    // Bound to the shown board's SetCanAutoAttackTarget; empty otherwise.
    static inline std::function<void()> actionSetCanAutoAttackTarget;

    std::shared_ptr<BattleMapLayerData> battleMapLayerData;
    std::vector<std::vector<std::unique_ptr<GridItem>>> grids;  // [indexX][indexY]
    engine::NodeRef battleGridParent;
    engine::NodeRef gridTemplate;  // the cell template, set in the screen template
    std::string spriteAtlas = GridItem::kAtlas;
    engine::NodeRef imgPlayerHero;
    engine::Vec2 imgPlayer_StartPosition;
    BattleDragHero* battleDragHero = nullptr;
    GridItem* currentAtkGrid = nullptr;
    std::shared_ptr<BattleMapGridData> currentAtkGridData;
    std::vector<GridItem*> autoCanAttackList;
    std::vector<GridItem*> autoCanAttackHasAwardList;
    std::vector<GridItem*> autoCombineAwardPathGrids;
    int randomAutoIndex = 0;
    std::vector<GridItem*> killGrids;
    GridItem* lastKillGrid = nullptr;
    DragPathway dragEnterGrids;
    engine::Color colorZero = engine::Color::Clear();
    bool isCanClickShow_CombineAwardAnm = true;

    // A copy takes the template settings over, never the running state.
    std::unique_ptr<engine::Component> Clone() const override { return engine::BoundFields::Clone(*this); }
    BattleGridsManager() = default;

    void CreateGrids();
    void AttackGrid(GridItem* cell);
    void SetCanAutoAttackTarget();
    void OnBattle_KillMonster(std::shared_ptr<LevelEnemyData> enemy);
    void CanMoveNextLayer(bool isBoss);
    void OnKillBoss(GridItem* cell);
    void OnKillLastBoss();
    void MoveMapHeroRole(GridItem* target, float seconds);
    void Battle_EnterNextLayer();
    void UpdateCanAutoAttackList();
    void UpdateAutoCombineAwardPath();
    void PlayAllCombineAwardAnm();
    void OnClickItem_ShowPrompt(GridItem* cell);
    void OnBattle_SetHeroIcon(std::string sprite);
    void OnMonsterAttributeSwitch(bool show);

    // Hero drag and preset path.
    void OnToucheEnterMonsterArea(bool isEnter, GridItem* cell);
    void OnDragToMonster(engine::Node* monsterPart);
    void OnDragItemEndAttack(GridItem* cell);
    void OnDragStartOrEnd(bool isStart);
    void AttackDragPathwayGrid();
    void ClearDragTargetPathway();

    GridItem* Grid(int x, int y) const;
    GridItem* FindByEnemy(const LevelEnemyData* enemy) const;
    engine::Node* HeroToken() const { return imgPlayerHero.Get(); }
    engine::Node* FightMarker() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    using Cells = std::vector<std::vector<std::unique_ptr<GridItem>>>;
    // Takes the cells off the board; their nodes stay where they are, for the next layer's cells.
    Cells ReleaseCells();
    // The node of cell (x, y): `used` (a cell of the last layer) made new again, or a new copy.
    engine::Node* CellNode(engine::Node* parent, engine::Node* used, int x, int y);
    GridItem* MakeCell(engine::Node* parent, engine::Node* used, int x, int y);
    void AppendCombineAnm(engine::Sequence& seq, GridItem* award);
    void ShowFightMarker(GridItem* cell);
    void HideFightMarker();
    void CheckCombineAwards();
    void OnCloseSelectSkill();
    void After(float seconds, std::function<void()> fn);
    void CancelTimers();
    void AddListeners();
    void RemoveListeners();
    static void ShowPrompt(const std::string& key);
    static void ShowConfirm(const std::string& key);

    std::shared_ptr<engine::Sequence> revealSeq_;
    std::shared_ptr<engine::Sequence> replaySeq_;
    engine::Tween::Ptr markerPulse_;
    std::vector<XTimer::Timer> timers_;
    bool listening_ = false;
};

}  // namespace lc
