#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIBase.h"
#include "profile/BackupService.h"

namespace lc {

class UIText;

// Backups and moving the profile, opened from the settings: the newest backups, each with a
// restore; export to a file in the data folder's exports/ (downloaded in the browser), import of
// the newest file dropped into imports/ (the browser's file picker puts it there), and the
// transfer code copied to and pasted from the clipboard.
class UIBackups : public UIBase {
  public:
    static constexpr int kRows = 5;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    void OnClick_btnExport();
    void OnClick_btnImport();
    void OnClick_btnCopyCode();
    void OnClick_btnPasteCode();

  protected:
    void Awake() override;

  private:
    void ShowRows();
    void Tell(const std::string& text);
    void ImportNewest();
    // Whether the screen is still open for an answer that came later.
    bool Showing();

    std::vector<BackupInfo> shown_;
    bool bound_ = false;
    // Answers that come in a later frame (the browser's file picker and clipboard) check it:
    // this screen may be gone, or closed, by then.
    std::shared_ptr<char> alive_;
};

}  // namespace lc
