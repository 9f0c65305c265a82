#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIBase.h"
#include "profile/BackupService.h"

namespace lc {

class UIText;

// Backups and moving the profile, opened from the settings: the newest backups, each with a
// restore; export to a file in the data folder's exports/, import of the newest file dropped
// into imports/, and the transfer code copied to and pasted from the clipboard.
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

    std::vector<BackupInfo> shown_;
    bool bound_ = false;
};

}  // namespace lc
