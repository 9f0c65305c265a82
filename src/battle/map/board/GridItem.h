#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/map/BattleMapGridData.h"
#include "engine/scene/NodeRef.h"
#include "engine/tween/Tween.h"

namespace lc::engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace lc::engine

namespace lc {

class MonsterTriggerArea;

// One cell widget of the board and the model it shows.
class GridItem {
  public:
    static constexpr const char* kAtlas = "SA_Battle";
    static const std::map<int, std::string> dicCombineAwardIconNames;

    engine::NodeRef node;
    engine::Button* button = nullptr;
    engine::Image* imgGridBG = nullptr;
    engine::Node* battleGridEnemy = nullptr;
    engine::Image* enemyIcon = nullptr;
    engine::Image* enemyBg = nullptr;
    engine::Node* monsterAttributes = nullptr;  // "params"
    engine::Text* textAtkSpeed = nullptr;
    engine::Text* textAtk = nullptr;
    engine::Text* textDef = nullptr;
    engine::Text* textHp = nullptr;
    engine::Node* battleGridAward = nullptr;
    engine::Text* textAwardInfo = nullptr;
    engine::Image* awardIcon = nullptr;
    engine::Node* promptTargetPathWay = nullptr;
    engine::Image* gridLight = nullptr;
    engine::Image* gridRedLight = nullptr;
    engine::Node* rightUpDecorate = nullptr;

    std::shared_ptr<BattleMapGridData> gridData;
    std::shared_ptr<LevelEnemyData> enemyData;  // the monster, or the boss on the boss cell
    MonsterTriggerArea* monsterTriggerArea = nullptr;
    bool hasGridAward = false;
    std::vector<GridItem*> needClearGrids;
    bool isShowAnm = false;
    bool isCorrectTargetPathway = false;
    std::function<void(GridItem*)> onClickItem;
    std::function<void(bool, GridItem*)> onToucheEnterMonsterArea;
    float iconBaseScale = 1.0f;  // the boss art is fitted into the cell
    engine::Tween::Ptr iconPulse;
    engine::Tween::Ptr redLightPulse;

    // Finds the widget parts under the cell node; false (logged) when one is missing.
    bool Bind(engine::Node* cell);
    // Fills the cell from its model; the award part stays hidden until revealed.
    void SetData(std::shared_ptr<BattleMapGridData> data, bool showAttributes);
    void ShowAttributes(bool show);
    void RefreshNumbers();
    void Set_isCorrectTargetPathway(bool correct);
    void SetActive_promptTargetPathWay(bool show);
    void StopIconPulse();
    void StartIconPulse();
    void StopRedLight();
    void StartRedLight();

    int indexX() const { return gridData ? gridData->indexX : -1; }
    int indexY() const { return gridData ? gridData->indexY : -1; }
    LevelGridState State() const { return gridData ? gridData->gridState : LevelGridState::None; }
    engine::Node* Node() const { return node.Get(); }

    // The award text of a rolled combine award: the attribute name, "\n+" and the amount.
    static std::string AwardText(const CombineAward_Rrandom& award);
    static std::string Sprite(const std::string& name) { return std::string(kAtlas) + "/" + name; }

  private:
    void ShowMonster();
    void ShowBoss();
    void ShowAward();
    void AddTriggerArea();
};

}  // namespace lc
