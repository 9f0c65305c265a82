#include "startup/Launch.h"

#include "ads/AdService.h"
#include "config/ConfigChecker.h"
#include "config/ConfigManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TextSizeSetting.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/SignInGate.h"

namespace lc {

Launch::~Launch() {
    if (current_ == this) current_ = nullptr;
}

void Launch::Awake() {
    current_ = this;
}

void Launch::Start() {
    if (ran_) return;
    std::string error;
    if (!Run(&error)) {
        LC_LOG_ERROR(General, error);
        engine::Application::RequestQuit();
    }
}

bool Launch::Run(std::string* error) {
    if (ran_) return true;
    ran_ = true;
    current_ = this;
    const ConfigLoadResult loaded = ConfigManager::TryInitLoadAllConfig();
    if (!loaded.ok) {
        if (error) *error = "the game data cannot be loaded: " + loaded.error;
        return false;
    }
    if (std::string problems = ConfigChecker::StartupError(); !problems.empty()) {
        if (error) *error = problems;
        return false;
    }
    StartSplash();
    SoundManager::Instance().InitVolume();
    TextSizeSetting::Load();
    DeveloperFiller();
    InitPlayerData();
    ShowSignInWidgets();
    if (isJumpPlayerIdV)
        AssetManager::Instance().Open("UIMain");
    else
        AssetManager::Instance().Open("UIGameMainBg");
    return true;
}

// Requested, never waited for: nothing later depends on the splash.
void Launch::StartSplash() {
    auto nothing = [](const AdCallbackData&) {};
    AdService::Instance()
        .SplashLoadAndPlay()
        .OnLoadFail(nothing)
        .OnLoadSuccess(nothing)
        .OnPlayFail(nothing)
        .OnPlaySuccess(nothing)
        .OnClose(nothing);
}

// Sample entries for the developer collections; loading the profile replaces them.
void Launch::DeveloperFiller() {
    PlayerData::TestList = {{1, "测试1"}, {2, "测试2"}};
    PlayerData::TestDict.Set(1, {1, "测试1"});
    PlayerData::TestEnumDict.Set(RuntimeMode::Debug, {0, "Debug"});
    PlayerData::TestStringDict.Set("key1", {1, "测试1"});
}

void Launch::InitPlayerData() {
    HeroLobbyData::InstallHeroLobbyBuilder();
    lc::InitPlayerData();
}

void Launch::ShowSignInWidgets() {
    for (engine::NodeRef* w : {&playerIdObj_1, &playerIdObj_2}) {
        if (engine::Node* n = w->Get()) n->SetActive(!isJumpPlayerIdV);
    }
}

void Launch::OnClick_btnEnterGame() {
    SignInGate::Enter();
}

}  // namespace lc
