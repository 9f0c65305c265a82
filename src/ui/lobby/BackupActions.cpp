/*
 * Restore and import share one chain: copy the current store, change it, reload the profile, then
 * report. Each step runs in the callback of the one before, so these functions can return before
 * the outcome is known, and the callbacks hold their own copies of what they need. A failed copy
 * or change leaves the chain before the reload, and `told` gets the reason.
 */
#include "ui/lobby/BackupActions.h"

#include "core/LocalizationManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/Util.h"
#include "profile/InitPlayerData.h"
#include "roles/HeroLobbyData.h"

namespace lc {

namespace {

std::string Text(const std::string& key, const UIArgs& args = {}) {
    return Util::FillPlaceholders(LocalizationManager::Instance().GetText(key), args);
}

// "2027-01-03T12:52:09" (the file's own form) as "2027-01-03 12:52".
std::string ShownTime(const std::string& iso) {
    // Sixteen characters reach up to the minutes; a text that is shorter or has no T at index 10
    // is shown as it came.
    if (iso.size() < 16 || iso[10] != 'T') return iso;
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

void Ask(const std::string& question, std::function<void()> yes) {
    AssetManager::Instance().Open("UIPromptBool",
                                  {question, UIArg::BoolAction([yes = std::move(yes)](bool ok) {
                                       // A "no" ends the chain silently: nothing is changed and
                                       // `told` is not called.
                                       if (ok) yes();
                                   })});
}

}  // namespace

std::string BackupActions::Describe(const BackupInfo& backup) {
    return backup.when + "  " + Text("backup_kind_" + backup.kind);
}

void BackupActions::ReloadProfile() {
    SoundManager::Instance().InitVolume();
    HeroLobbyData::InstallHeroLobbyBuilder();
    InitPlayerData();
    // The settings and backups screens showed the old profile: the lobby opens alone on the new one.
    AssetManager& ui = AssetManager::Instance();
    for (const char* screen : {"UIBackups", "UIMainSetting", "UIMain"}) ui.Close(screen);
    ui.Open("UIMain");
}

void BackupActions::Announce(const std::string& text) {
    AssetManager::Instance().Open("UIPromptConfirm", {text});
}

void BackupActions::AskRestore(const BackupInfo& backup, Told told) {
    Ask(Text("backup_restore_question", {UIArg(Describe(backup))}),
        [backup, told] { Restore(backup, told); });
}

void BackupActions::Restore(const BackupInfo& backup, Told told) {
    BackupService::MakeBeforeAsync("restore", [backup, told](bool copied, const std::string& why) {
        std::string error = why;
        // The order of the test matters: without a finished copy the restore is not tried, and
        // `error` still holds the copy's reason.
        if (!copied || !BackupService::Restore(backup.name, &error, false)) {
            told(Text("backup_failed", {UIArg(error)}));
            return;
        }
        ReloadProfile();
        // The reload has closed UIBackups and UIMainSetting by now, so `told` must not rely on
        // either screen still being open.
        told(Text("backup_restored", {UIArg(Describe(backup))}));
    });
}

void BackupActions::AskImport(const std::string& text, Told told) {
    std::string error;
    // Unreadable text is refused here, before the player is asked and before a copy is made.
    const auto plan = ProfileTransfer::Read(text, &error);
    if (!plan) {
        told(Text("transfer_refused", {UIArg(error)}));
        return;
    }
    std::string changes;
    const LocalizationLanguage language = LocalizationManager::Instance().CurrentLanguage();
    for (const auto& change : plan->changes) changes += "\n" + ProfileTransfer::Describe(change, language);
    if (changes.empty()) changes = "\n" + Text("transfer_no_change");
    // The plan is captured by value because the local one is gone when the player answers. From
    // here `told` hears failures only; success is shown by Announce.
    Ask(Text("transfer_question", {UIArg(ShownTime(plan->exportedAt))}) + changes, [plan = *plan, told] {
        BackupService::MakeBeforeAsync("import", [plan, told](bool copied, const std::string& why) {
            std::string error = why;
            if (!copied || !ProfileTransfer::Apply(plan, &error, false)) {
                told(Text("transfer_refused", {UIArg(error)}));
                return;
            }
            ReloadProfile();
            Announce(Text("transfer_done"));  // the screen that asked is closed now
        });
    });
}

}  // namespace lc
