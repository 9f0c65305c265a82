#pragma once

#include <string_view>

namespace lc::engine {

// How the window picks its renderer, from what the machine has. A GL that rasterises on the
// CPU (llvmpipe) draws slower than SDL's own software renderer and loads tens of megabytes of
// JIT compiler, so without a GPU the window draws in software; a renderer named in
// SDL_RENDER_DRIVER is used as asked.
struct RendererChoice {
    bool gpuDevice = true;       // the system exposes a GPU device
    bool rendererAsked = false;  // SDL_RENDER_DRIVER names a renderer

    bool TryAcceleratedFirst() const { return gpuDevice || rendererAsked; }
    // Without a GPU, SDL's software renderer would otherwise present through a GL-backed
    // window surface.
    bool FramebufferAcceleration() const { return gpuDevice; }
    // After an accelerated renderer opened on the GL named glRenderer.
    bool SwitchToSoftware(std::string_view glRenderer) const {
        return !rendererAsked && IsSoftwareGl(glRenderer);
    }
    static bool IsSoftwareGl(std::string_view glRenderer);
};

}  // namespace lc::engine
