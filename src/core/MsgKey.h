#pragma once

#include "core/MessageEvent.h"

namespace lc {

// The names of the bus events. Each name equals its constant.
struct MsgKey {
    static constexpr const char* UpdateTopAssetUI = "UpdateTopAssetUI";
    static constexpr const char* Lobby_UpdateSelectHero = "Lobby_UpdateSelectHero";
    static constexpr const char* Lobby_UpdateSelectMap = "Lobby_UpdateSelectMap";
    static constexpr const char* Lobby_CdkeyGetMap = "Lobby_CdkeyGetMap";
    static constexpr const char* Lobby_OnGetMapFinishAward = "Lobby_OnGetMapFinishAward";
    static constexpr const char* Lobby_Update_btnAchievement_RedDot = "Lobby_Update_btnAchievement_RedDot";
    static constexpr const char* Lobby_OnClose_UIEquipIntensify = "Lobby_OnClose_UIEquipIntensify";
    static constexpr const char* Battle_SetAttackGrid = "Battle_SetAttackGrid";
    static constexpr const char* Battle_KillMonster = "Battle_KillMonster";
    static constexpr const char* Battle_GetGridCombineAward = "Battle_GetGridCombineAward";
    static constexpr const char* Battle_UpdateTopInfo = "Battle_UpdateTopInfo";
    static constexpr const char* Battle_ShowPromptCanEnterNextLayer = "Battle_ShowPromptCanEnterNextLayer";
    static constexpr const char* Battle_EnterNextLayer = "Battle_EnterNextLayer";
    static constexpr const char* Battle_GameOver = "Battle_GameOver";
    static constexpr const char* Battle_EndLayerAward = "Battle_EndLayerAward";
    static constexpr const char* Battle_StartAuto = "Battle_StartAuto";
    static constexpr const char* Battle_StopAuto = "Battle_StopAuto";
    static constexpr const char* Battle_SetHeroIcon = "Battle_SetHeroIcon";
    static constexpr const char* Battle_AutoEnterNextLyaer = "Battle_AutoEnterNextLyaer";
    static constexpr const char* Battle_ClickClearDragPathway = "Battle_ClickClearDragPathway";
    static constexpr const char* Battle_IsShow_btnClearDragPathway = "Battle_IsShow_btnClearDragPathway";
    static constexpr const char* Battle_OnSelectLevelSkill = "Battle_OnSelectLevelSkill";
    // The board asks for the skill choice after a boss; the screen layer answers when it closes.
    static constexpr const char* Battle_OpenSelectSkill = "Battle_OpenSelectSkill";
    static constexpr const char* Battle_CloseSelectSkill = "Battle_CloseSelectSkill";
    static constexpr const char* Battle_OnSelectLayerAward = "Battle_OnSelectLayerAward";
    static constexpr const char* Battle_OnAddExp = "Battle_OnAddExp";
    static constexpr const char* Battle_OnAddCoin = "Battle_OnAddCoin";
    static constexpr const char* Battle_OnAddDiamond = "Battle_OnAddDiamond";
    static constexpr const char* Battle_EndReturnMain = "Battle_EndReturnMain";
    static constexpr const char* Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill =
        "Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill";
    static constexpr const char* Battle_Test_ClearBossSkillIds = "Battle_Test_ClearBossSkillIds";
    static constexpr const char* Battle_Test_OpenSetBossSkill = "Battle_Test_OpenSetBossSkill";
    static constexpr const char* Battle_MonsterAttributeSwitch = "Battle_MonsterAttributeSwitch";
    static constexpr const char* Battle_OnAdd_Item = "Battle_OnAdd_Item";
    static constexpr const char* Battle_OnAdd_Equip = "Battle_OnAdd_Equip";
    static constexpr const char* Battle_OnChangeTimeScale = "Battle_OnChangeTimeScale";

    // Posted by the actors as literal names (floating numbers and words).
    static constexpr const char* ShowNumberText = "ShowNumberText";
    static constexpr const char* ShowStringText = "ShowStringText";
};

// Typed handles for the events whose arguments are plain values. Events carrying game records
// (enemy, combine award, skill, layer award, sprite, world position) get their handles beside
// those record types.
namespace Msg {
inline constexpr MessageEvent<> UpdateTopAssetUI{MsgKey::UpdateTopAssetUI};
inline constexpr MessageEvent<> Lobby_UpdateSelectHero{MsgKey::Lobby_UpdateSelectHero};
inline constexpr MessageEvent<> Lobby_UpdateSelectMap{MsgKey::Lobby_UpdateSelectMap};
inline constexpr MessageEvent<> Lobby_CdkeyGetMap{MsgKey::Lobby_CdkeyGetMap};
inline constexpr MessageEvent<> Lobby_OnGetMapFinishAward{MsgKey::Lobby_OnGetMapFinishAward};
inline constexpr MessageEvent<> Lobby_Update_btnAchievement_RedDot{
    MsgKey::Lobby_Update_btnAchievement_RedDot};
inline constexpr MessageEvent<> Lobby_OnClose_UIEquipIntensify{MsgKey::Lobby_OnClose_UIEquipIntensify};
inline constexpr MessageEvent<> Battle_UpdateTopInfo{MsgKey::Battle_UpdateTopInfo};
inline constexpr MessageEvent<> Battle_ShowPromptCanEnterNextLayer{
    MsgKey::Battle_ShowPromptCanEnterNextLayer};
inline constexpr MessageEvent<> Battle_EnterNextLayer{MsgKey::Battle_EnterNextLayer};
inline constexpr MessageEvent<> Battle_GameOver{MsgKey::Battle_GameOver};
inline constexpr MessageEvent<> Battle_EndLayerAward{MsgKey::Battle_EndLayerAward};
inline constexpr MessageEvent<> Battle_StartAuto{MsgKey::Battle_StartAuto};
inline constexpr MessageEvent<> Battle_StopAuto{MsgKey::Battle_StopAuto};
inline constexpr MessageEvent<> Battle_AutoEnterNextLyaer{MsgKey::Battle_AutoEnterNextLyaer};
inline constexpr MessageEvent<> Battle_ClickClearDragPathway{MsgKey::Battle_ClickClearDragPathway};
inline constexpr MessageEvent<> Battle_OpenSelectSkill{MsgKey::Battle_OpenSelectSkill};
inline constexpr MessageEvent<> Battle_CloseSelectSkill{MsgKey::Battle_CloseSelectSkill};
inline constexpr MessageEvent<bool> Battle_IsShow_btnClearDragPathway{
    MsgKey::Battle_IsShow_btnClearDragPathway};
inline constexpr MessageEvent<int> Battle_OnAddExp{MsgKey::Battle_OnAddExp};
inline constexpr MessageEvent<int> Battle_OnAddCoin{MsgKey::Battle_OnAddCoin};
inline constexpr MessageEvent<int> Battle_OnAddDiamond{MsgKey::Battle_OnAddDiamond};
inline constexpr MessageEvent<> Battle_EndReturnMain{MsgKey::Battle_EndReturnMain};
inline constexpr MessageEvent<> Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill{
    MsgKey::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill};
inline constexpr MessageEvent<> Battle_Test_ClearBossSkillIds{MsgKey::Battle_Test_ClearBossSkillIds};
inline constexpr MessageEvent<> Battle_Test_OpenSetBossSkill{MsgKey::Battle_Test_OpenSetBossSkill};
inline constexpr MessageEvent<bool> Battle_MonsterAttributeSwitch{MsgKey::Battle_MonsterAttributeSwitch};
inline constexpr MessageEvent<int, int> Battle_OnAdd_Item{MsgKey::Battle_OnAdd_Item};
inline constexpr MessageEvent<int> Battle_OnAdd_Equip{MsgKey::Battle_OnAdd_Equip};
inline constexpr MessageEvent<float> Battle_OnChangeTimeScale{MsgKey::Battle_OnChangeTimeScale};
}  // namespace Msg

}  // namespace lc
