#include "core/scene/RuntimeModeShow.h"

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/ui/NodeRefs.h"

namespace lc {

void RuntimeModeShow::Start() {
    if (showObjs.empty()) return;
    const bool show = GameSettings::Instance().Mode == runtimeMode;
    for (auto& ref : showObjs)
        if (engine::Node* n = ref.Get()) n->SetActive(show);
}

void RuntimeModeShow::RemapReferences(const engine::NodeMap& map) {
    for (auto& ref : showObjs) engine::RemapRef(ref, map);
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<RuntimeModeShow>(
    "RuntimeModeShow",
    {{"runtimeMode", TemplateProps::Pick(&RuntimeModeShow::runtimeMode, {"Debug", "Release"})},
     {"showObjs", TemplateProps::Refs(&RuntimeModeShow::showObjs)}});
}

}  // namespace lc
