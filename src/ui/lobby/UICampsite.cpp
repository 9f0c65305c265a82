#include "ui/lobby/UICampsite.h"

#include "core/scene/ScreenRegistry.h"

namespace lc {

LC_REGISTER_SCREEN(UICampsite)

}  // namespace lc
