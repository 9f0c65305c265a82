#include "ui/lobby/MainBottomArea.h"

#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/lobby/UIMain.h"
#include "ui/widgets/UIButton.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<MainBottomArea>("MainBottomArea");

constexpr const char* kCenterScreens[] = {"UIEquipList", "UIShop", "UIHeroSelect", "UICampsite",
                                          "UIAchievement"};
constexpr const char* kTabs[] = {"btnCampsite", "btnEquip", "btnBattle", "btnHero", "btnAchievement"};
}  // namespace

void MainBottomArea::Awake() {
    engine::Node* root = GetNode();
    const std::pair<const char*, void (MainBottomArea::*)()> buttons[] = {
        {"bottom/btnCampsite", &MainBottomArea::OnClick_btnCampsite},
        {"bottom/btnEquip", &MainBottomArea::OnClick_btnEquip},
        {"bottom/btnBattle", &MainBottomArea::OnClick_btnBattle},
        {"bottom/btnHero", &MainBottomArea::OnClick_btnHero},
        {"bottom/btnAchievement", &MainBottomArea::OnClick_btnAchievement},
    };
    for (const auto& [path, handler] : buttons) {
        if (auto* b = Find<UIButton>(root, path))
            b->onClick.AddListener([this, h = handler] { (this->*h)(); });
    }
}

void MainBottomArea::OnEnable() {
    AssetManager::Instance().Open("UIAchievement", {false});  // counts the claimable tasks, stays hidden
    UpdateAchievementRedDot();
    Msg::Lobby_Update_btnAchievement_RedDot.AddListener(this, &MainBottomArea::UpdateAchievementRedDot);
}

void MainBottomArea::OnDisable() {
    Msg::Lobby_Update_btnAchievement_RedDot.RemoveListener(this, &MainBottomArea::UpdateAchievementRedDot);
}

void MainBottomArea::UpdateAchievementRedDot() {
    if (engine::Node* dot = UIFind::NodeAt(GetNode(), "bottom/btnAchievement/redDot"))
        dot->SetActive(claimableTaskCount && claimableTaskCount() > 0);
}

// The open tab is the one drawn highlighted.
void MainBottomArea::SelectTab(const std::string& tab) {
    for (const char* name : kTabs) {
        LobbyStyle::ShowTabOpen(UIFind::NodeAt(GetNode(), std::string("bottom/") + name), tab == name,
                                "SA_UI/panel_raised");
    }
}

UIMain* MainBottomArea::Lobby() const {
    return GetComponent<UIMain>();
}

void MainBottomArea::CloseCenterScreens() {
    for (const char* name : kCenterScreens) AssetManager::Instance().Close(name);
}

void MainBottomArea::OpenInCenter(const std::string& name, const UIArgs& args) {
    UIBase* screen = AssetManager::Instance().Open(name, args);
    if (UIMain* lobby = Lobby(); screen && lobby) lobby->PlaceInCenter(*screen);
}

void MainBottomArea::OnClick_btnBattle() {
    SelectTab("btnBattle");
    CloseCenterScreens();
}

void MainBottomArea::OnClick_btnCampsite() {
    SelectTab("btnCampsite");
    CloseCenterScreens();
    OpenInCenter("UICampsite", {true});
}

void MainBottomArea::OnClick_btnHero() {
    SelectTab("btnHero");
    CloseCenterScreens();
    OpenInCenter("UIHeroSelect", {true});
}

void MainBottomArea::OnClick_btnAchievement() {
    SelectTab("btnAchievement");
    CloseCenterScreens();
    OpenInCenter("UIAchievement", {true});
}

void MainBottomArea::OnClick_btnEquip() {
    SelectTab("btnEquip");
    CloseCenterScreens();
    if (prepareEquipBag) prepareEquipBag();
    OpenInCenter("UIEquipList", {0});
}

}  // namespace lc
