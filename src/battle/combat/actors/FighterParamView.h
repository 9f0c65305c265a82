#pragma once

namespace lc {

class BaseRoleData;

// A small attribute panel a fighter refreshes with its numbers (the HUD's mini panel).
class FighterParamView {
  public:
    virtual ~FighterParamView() = default;
    virtual void UpdateShow(const BaseRoleData& roleData) = 0;
};

}  // namespace lc
