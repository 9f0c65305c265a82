#include "ui/lobby/SaveFailureNotice.h"

#include "core/LocalizationManager.h"
#include "core/MainThreadQueue.h"
#include "core/scene/AssetManager.h"
#include "core/scene/Util.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "profile/BackupService.h"
#include "profile/SaveStore.h"
#include "ui/lobby/BackupActions.h"

namespace lc {

namespace {

using engine::PrefsStore;

void OpenPrompt(const PrefsStore::WriteProblem& problem) {
    std::string text = SaveFailureNotice::Text(problem);
    LC_LOG_ERROR(Ui, "progress cannot be saved: " + problem.folder.string() + ": " + problem.detail);
    MainThreadQueue::QueueOnMainThread(
        [text = std::move(text)] { AssetManager::Instance().Open("UIPromptConfirm", {text}); });
}

}  // namespace

std::string SaveFailureNotice::Text(const PrefsStore::WriteProblem& problem) {
    LocalizationManager& texts = LocalizationManager::Instance();
    std::string cause;
    switch (problem.cause) {
        case PrefsStore::WriteCause::DiskFull:
            cause = texts.GetText("save_cause_disk_full");
            break;
        case PrefsStore::WriteCause::ReadOnly:
            cause = texts.GetText("save_cause_read_only");
            break;
        case PrefsStore::WriteCause::Unconfirmed:
            cause = texts.GetText("save_cause_unconfirmed");
            break;
        default:
            cause = Util::FillPlaceholders(texts.GetText("save_cause_other"), {UIArg(problem.detail)});
            break;
    }
    return Util::FillPlaceholders(texts.GetText("save_failed"),
                                  {UIArg(problem.folder.string()), UIArg(cause)});
}

void SaveFailureNotice::Install() {
    PrefsStore::Instance().SetWriteFailureListener(OpenPrompt);
}

void SaveFailureNotice::ShowIfUnwritable() {
    if (const auto& problem = PrefsStore::Instance().GetWriteProblem()) OpenPrompt(problem);
}

std::string SaveFailureNotice::UnreadableText(const std::vector<std::string>& keys) {
    std::string names;
    for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
    return Util::FillPlaceholders(LocalizationManager::Instance().GetText("save_unreadable"),
                                  {UIArg(names), UIArg(engine::Paths::DataFolder().string())});
}

void SaveFailureNotice::ShowIfUnreadable() {
    // Entries the store itself could not read (a setting such as the language), then the profile's.
    std::vector<std::string> keys = PrefsStore::Instance().UnreadableKeys();
    keys.insert(keys.end(), SaveStore::UnreadableKeys().begin(), SaveStore::UnreadableKeys().end());
    if (keys.empty()) return;
    std::string text = UnreadableText(keys);
    // The newest backup that reads back whole is offered in the same prompt.
    const std::optional<BackupInfo> backup = BackupService::NewestClean();
    if (!backup) {
        MainThreadQueue::QueueOnMainThread(
            [text = std::move(text)] { AssetManager::Instance().Open("UIPromptConfirm", {text}); });
        return;
    }
    text += Util::FillPlaceholders(LocalizationManager::Instance().GetText("save_unreadable_restore"),
                                   {UIArg(BackupActions::Describe(*backup))});
    MainThreadQueue::QueueOnMainThread([text = std::move(text), backup = *backup] {
        AssetManager::Instance().Open("UIPromptBool",
                                      {text, UIArg::BoolAction([backup](bool yes) {
                                           if (!yes) return;
                                           BackupActions::Restore(backup, [](const std::string& told) {
                                               AssetManager::Instance().Open("UIPromptConfirm", {told});
                                           });
                                       })});
    });
}

void SaveFailureNotice::ShowRestoredFromBackup(const std::string& cause, const std::string& keptAs,
                                               const std::string& when) {
    std::string text =
        Util::FillPlaceholders(LocalizationManager::Instance().GetText("save_restored_from_backup"),
                               {UIArg(cause), UIArg(keptAs), UIArg(when)});
    MainThreadQueue::QueueOnMainThread(
        [text = std::move(text)] { AssetManager::Instance().Open("UIPromptConfirm", {text}); });
}

}  // namespace lc
