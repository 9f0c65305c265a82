#include "core/scene/UIBase.h"

namespace lc {

void UIBase::OnShow(const UIArgs&) {}

}  // namespace lc
