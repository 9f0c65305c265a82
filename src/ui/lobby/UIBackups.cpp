#include "ui/lobby/UIBackups.h"

#include <filesystem>

#include "core/LocalizationManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Paths.h"
#include "engine/platform/UserFiles.h"
#include "engine/scene/Node.h"
#include "profile/ProfileTransfer.h"
#include "profile/TransferCode.h"
#include "ui/lobby/BackupActions.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBackups)

namespace {

std::string Text(const std::string& key, const UIArgs& args = {}) {
    return Util::FillPlaceholders(LocalizationManager::Instance().GetText(key), args);
}

std::string RowPath(int row) {
    return "bg/row_" + std::to_string(row);
}

}  // namespace

void UIBackups::Awake() {
    if (bound_) return;
    bound_ = true;
    alive_ = std::make_shared<char>();
    engine::Node* root = GetNode();
    const std::pair<const char*, void (UIBackups::*)()> buttons[] = {
        {"bg/btnExport", &UIBackups::OnClick_btnExport},
        {"bg/btnImport", &UIBackups::OnClick_btnImport},
        {"bg/btnCopyCode", &UIBackups::OnClick_btnCopyCode},
        {"bg/btnPasteCode", &UIBackups::OnClick_btnPasteCode}};
    for (const auto& [path, action] : buttons)
        if (auto* b = Find<UIButton>(root, path))
            b->onClick.AddListener([this, action = action] { (this->*action)(); });
    if (auto* close = Find<UIButton>(root, "bg/btnClose"))
        close->onClick.AddListener([] { AssetManager::Instance().Close<UIBackups>(); });
    for (int row = 0; row < kRows; ++row) {
        if (auto* b = Find<UIButton>(root, RowPath(row) + "/btnRestore"))
            b->onClick.AddListener([this, row] {
                if (row >= static_cast<int>(shown_.size())) return;
                BackupActions::AskRestore(shown_[row], BackupActions::Announce);
            });
    }
}

void UIBackups::OnShow(const UIArgs&) {
    Awake();
    ShowRows();
    Tell("");
}

void UIBackups::ShowRows() {
    shown_ = BackupService::List();
    if (shown_.size() > kRows) shown_.resize(kRows);
    engine::Node* root = GetNode();
    for (int row = 0; row < kRows; ++row) {
        const bool used = row < static_cast<int>(shown_.size());
        if (engine::Node* node = UIFind::NodeAt(root, RowPath(row))) node->SetActive(used);
        if (!used) continue;
        if (auto* label = Find<UIText>(root, RowPath(row) + "/label"))
            label->SetText(BackupActions::Describe(shown_[row]));
    }
    if (engine::Node* empty = UIFind::NodeAt(root, "bg/emptyHint")) empty->SetActive(shown_.empty());
}

bool UIBackups::Showing() {
    return GetNode() && GetNode()->ActiveInHierarchy();
}

void UIBackups::Tell(const std::string& text) {
    if (auto* status = Find<UIText>(GetNode(), "bg/textStatus")) status->SetText(text);
}

void UIBackups::OnClick_btnExport() {
    std::string error;
    const auto file = ProfileTransfer::WriteExportFile(&error);
    if (!file) {
        Tell(Text("transfer_refused", {UIArg(error)}));
        return;
    }
    // The browser downloads it: its data folder is nowhere the player could open.
    if (engine::UserFiles::Offer(*file))
        Tell(Text("transfer_downloaded", {UIArg(std::filesystem::path(*file).filename().string())}));
    else
        Tell(Text("transfer_exported", {UIArg(*file)}));
}

void UIBackups::OnClick_btnImport() {
    const auto folder = engine::Paths::DataFolder() / ProfileTransfer::kImportFolder;
    // The browser's file picker answers in a later frame, when this screen may be gone.
    engine::UserFiles::BringIn(folder, [this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.lock() && Showing()) ImportNewest();
    });
}

void UIBackups::ImportNewest() {
    const auto file = ProfileTransfer::NewestImportFile();
    if (!file) {
        const auto folder = engine::Paths::DataFolder() / ProfileTransfer::kImportFolder;
        Tell(Text("transfer_no_import_file", {UIArg(folder.string())}));
        return;
    }
    std::string error;
    const auto text = ProfileTransfer::ReadFile(*file, &error);
    if (!text) {
        Tell(Text("transfer_refused", {UIArg(error)}));
        return;
    }
    BackupActions::AskImport(*text, [this](const std::string& told) { Tell(told); });
}

void UIBackups::OnClick_btnCopyCode() {
    const bool copied = engine::Clipboard::SetText(TransferCode::Encode(ProfileTransfer::ExportText()));
    Tell(Text(copied ? "transfer_code_copied" : "transfer_code_not_copied"));
}

void UIBackups::OnClick_btnPasteCode() {
    // A browser hands the clipboard over later, once the player allows it.
    engine::Clipboard::RequestText(
        [this, alive = std::weak_ptr<char>(alive_)](std::optional<std::string> text) {
            if (!alive.lock() || !Showing()) return;
            if (!text || !TransferCode::LooksLikeCode(*text)) {
                Tell(Text("transfer_no_code"));
                return;
            }
            BackupActions::AskImport(*text, [this](const std::string& told) { Tell(told); });
        });
}

}  // namespace lc
