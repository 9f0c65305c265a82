#include "engine/sdl/RendererChoice.h"

namespace lc::engine {

bool RendererChoice::IsSoftwareGl(std::string_view glRenderer) {
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (glRenderer.find(software) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace lc::engine
