#include "ui/lobby/UIMainSetting.h"

#include "core/LocalizationManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SettingsFlush.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TextSizeSetting.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "profile/BackupService.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/PictureCredits.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"
#include "ui/widgets/UIToggle.h"

namespace lc {

LC_REGISTER_SCREEN(UIMainSetting,
                   {{"btnCloseBg", TemplateProps::Ref(&UIMainSetting::btnCloseBg)},
                    {"btnCloseRightTop", TemplateProps::Ref(&UIMainSetting::btnCloseRightTop)},
                    {"btnClearData", TemplateProps::Ref(&UIMainSetting::btnClearData)},
                    {"sliderSoundVolume", TemplateProps::Ref(&UIMainSetting::sliderSoundVolume)},
                    {"sliderMusicVolume", TemplateProps::Ref(&UIMainSetting::sliderMusicVolume)},
                    {"textGameVersion", TemplateProps::Ref(&UIMainSetting::textGameVersion)},
                    {"toggleMusicVolume", TemplateProps::Ref(&UIMainSetting::toggleMusicVolume)},
                    {"toggleSoundVolume", TemplateProps::Ref(&UIMainSetting::toggleSoundVolume)},
                    {"toggleChinese", TemplateProps::Ref(&UIMainSetting::toggleChinese)},
                    {"toggleEnglish", TemplateProps::Ref(&UIMainSetting::toggleEnglish)},
                    {"toggleTextStandard", TemplateProps::Ref(&UIMainSetting::toggleTextStandard)},
                    {"toggleTextLarge", TemplateProps::Ref(&UIMainSetting::toggleTextLarge)}})

namespace {

template <class T>
T* Widget(engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    return n ? n->GetComponent<T>() : nullptr;
}

void OnClick(engine::NodeRef& ref, std::function<void()> action) {
    if (auto* b = Widget<UIButton>(ref)) b->onClick.AddListener(std::move(action));
}

}  // namespace

void UIMainSetting::Awake() {
    BindWidgets();
}

void UIMainSetting::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    OnClick(btnCloseBg, [this] { OnClick_btnClose(); });
    OnClick(btnCloseRightTop, [this] { OnClick_btnClose(); });
    OnClick(btnClearData, [this] { OnClick_btnClearData(); });
    if (auto* backups = Find<UIButton>(GetNode(), "bg/btnBackups"))
        backups->onClick.AddListener([] { AssetManager::Instance().Open("UIBackups"); });
    if (auto* credits = Find<UIButton>(GetNode(), "bg/btnCredits"))
        credits->onClick.AddListener(
            [] { AssetManager::Instance().Open("UIPromptConfirm", {PictureCredits::Text()}); });
    BindVolume(sliderMusicVolume, toggleMusicVolume, true);
    BindVolume(sliderSoundVolume, toggleSoundVolume, false);
    BindChoice(toggleChinese, "language",
               [] { LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified); });
    BindChoice(toggleEnglish, "language",
               [] { LocalizationManager::Instance().SetLanguage(LocalizationLanguage::English); });
    BindChoice(toggleTextStandard, "text size", [] { TextSizeSetting::Set(TextSize::Standard); });
    BindChoice(toggleTextLarge, "text size", [] { TextSizeSetting::Set(TextSize::Large); });
}

// The slider sets the volume as it moves; the switch sets it to full or to nothing. Each keeps
// the other in step.
void UIMainSetting::BindVolume(engine::NodeRef& slider, engine::NodeRef& toggle, bool music) {
    if (auto* s = Widget<engine::Slider>(slider)) {
        s->onValueChanged.AddListener([&toggle, music](float v) {
            SetVolume(music, v);
            if (auto* t = Widget<UIToggle>(toggle)) {
                t->SetIsOnWithoutNotify(v > kOnThreshold);
                t->UpdateStateStyle();
            }
        });
    }
    if (auto* t = Widget<UIToggle>(toggle)) {
        t->onValueChanged.AddListener([&slider, music](bool on) {
            SetVolume(music, on ? 1.0f : 0.0f);
            if (auto* s = Widget<engine::Slider>(slider)) s->SetValueWithoutNotify(Volume(music));
        });
    }
}

// A choice is on disk as soon as the screen shows it, so a game killed next keeps it.
void UIMainSetting::BindChoice(engine::NodeRef& toggle, const char* what, void (*choose)()) {
    if (auto* t = Widget<engine::Toggle>(toggle))
        t->onValueChanged.AddListener([choose, what](bool on) {
            if (!on) return;
            choose();
            SettingsFlush::Now(what);
        });
}

void UIMainSetting::OnShow(const UIArgs&) {
    BindWidgets();
    ShowVolumes();
    ShowChoices();
    if (auto* version = Widget<UIText>(textGameVersion))
        version->SetKey(kVersionKey, {std::string(engine::Application::Version())});
}

void UIMainSetting::ShowVolumes() {
    ShowVolume(sliderMusicVolume, toggleMusicVolume, Volume(true));
    ShowVolume(sliderSoundVolume, toggleSoundVolume, Volume(false));
}

void UIMainSetting::ShowVolume(engine::NodeRef& slider, engine::NodeRef& toggle, float volume) {
    if (auto* s = Widget<engine::Slider>(slider)) s->SetValueWithoutNotify(volume);
    if (auto* t = Widget<UIToggle>(toggle)) {
        t->SetIsOnWithoutNotify(volume > kOnThreshold);
        t->UpdateStateStyle();
    }
}

void UIMainSetting::ShowChoices() {
    const bool english = LocalizationManager::Instance().CurrentLanguage() == LocalizationLanguage::English;
    const bool large = TextSizeSetting::Current() == TextSize::Large;
    const std::pair<engine::NodeRef*, bool> choices[] = {{&toggleChinese, !english},
                                                         {&toggleEnglish, english},
                                                         {&toggleTextStandard, !large},
                                                         {&toggleTextLarge, large}};
    for (const auto& [ref, on] : choices)
        if (auto* t = Widget<engine::Toggle>(*ref)) t->SetIsOnWithoutNotify(on);
}

float UIMainSetting::Volume(bool music) {
    SoundManager& sound = SoundManager::Instance();
    return music ? sound.MusicVolume() : sound.SoundVolume();
}

void UIMainSetting::SetVolume(bool music, float volume) {
    SoundManager& sound = SoundManager::Instance();
    if (music)
        sound.UpdateMusicVolume(volume);
    else
        sound.UpdateSoundVolume(volume);
}

void UIMainSetting::OnClick_btnClose() {
    SoundManager::Instance().SaveVolume();
    SettingsFlush::Now("volumes");
    AssetManager::Instance().Close<UIMainSetting>();
}

void UIMainSetting::OnClick_btnClearData() {
    AssetManager::Instance().Open("UIPromptBool", {LocalizationManager::Instance().GetText(kClearQuestionKey),
                                                   UIArg::BoolAction([this](bool yes) {
                                                       if (yes) OnClearConfirmed();
                                                   })});
}

void UIMainSetting::ClearAllProgress() {
    PlayerData::ClearAllData();
    SoundManager::Instance().InitVolume();
    HeroLobbyData::InstallHeroLobbyBuilder();
    InitPlayerData();
}

void UIMainSetting::OnClearConfirmed() {
    // The progress as it was stays in backups/ first: a clear can be regretted.
    BackupService::MakeBeforeAsync("clear", [](bool copied, const std::string& why) {
        AssetManager& ui = AssetManager::Instance();
        if (!copied) {
            ui.Open("UIPromptConfirm",
                    {Util::FillPlaceholders(LocalizationManager::Instance().GetText(kClearNotBackedUpKey),
                                            {UIArg(why)})});
            return;
        }
        ClearAllProgress();
        ui.Close<UIMainSetting>();
        ui.Close("UIMain");
        ui.Open("UIMain");
        ui.Open("UIPromptConfirm", {LocalizationManager::Instance().GetText(kClearDoneKey)});
    });
}

}  // namespace lc
