#include "core/scene/RuntimeModeShow.h"

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"

namespace lc {

void RuntimeModeShow::Start() {
    if (showObjs.empty()) return;
    const bool show = GameSettings::Instance().Mode == runtimeMode;
    for (auto& ref : showObjs)
        if (engine::Node* n = ref.Get()) n->SetActive(show);
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<RuntimeModeShow>(
    "RuntimeModeShow",
    {{"runtimeMode", TemplateProps::Pick(&RuntimeModeShow::runtimeMode, {"Debug", "Release"})},
     {"showObjs", TemplateProps::Refs(&RuntimeModeShow::showObjs)}});
}

}  // namespace lc
