#pragma once

#include <memory>
#include <string>

#include "core/scene/UIBase.h"
#include "engine/scene/NodeRef.h"

namespace lc {

// The gift-code field: a code of the table redeems its awards once per profile.
class UICDKey : public UIBase {
  public:
    // Bound by the template.
    engine::NodeRef btnCloseBg;
    engine::NodeRef inputField_CDKey;
    engine::NodeRef btnConfirm;
    engine::NodeRef btnJoinQQGroup;

    std::string current_CDKey;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnConfirm();
    void OnClick_btnCloseBg();
    void OnClick_btnJoinQQGroup();

  private:
    void InitFind();
    void SetInput(const std::string& text);
    std::string Input() const;
    static void AnnounceMaps(const std::vector<int>& mapIds);
    bool found_ = false;
};

}  // namespace lc
