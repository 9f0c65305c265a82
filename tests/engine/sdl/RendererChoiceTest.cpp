#include "engine/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace lc::engine {
namespace {

TEST(RendererChoice, SoftwareWithoutAGpuOrOnACpuGlUnlessOneIsAsked) {
    struct Case {
        bool gpu, asked;
        const char* gl;  // the GL renderer the accelerated renderer opened on
        bool accelFirst, framebufferAccel, toSoftware;
    };
    const Case cases[] = {
        {true, false, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", true, true, false},
        {true, false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, true, false},
        {true, false, "llvmpipe (LLVM 15.0.6, 256 bits)", true, true, true},
        {true, false, "softpipe", true, true, true},
        {true, false, "", true, true, false},  // no GL context to ask
        {false, false, "", false, false, false},
        {false, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true, false, false},
        {true, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gl) + (c.gpu ? " gpu" : " no gpu") + (c.asked ? " asked" : ""));
        const RendererChoice choice{c.gpu, c.asked};
        EXPECT_EQ(choice.TryAcceleratedFirst(), c.accelFirst);
        EXPECT_EQ(choice.FramebufferAcceleration(), c.framebufferAccel);
        EXPECT_EQ(choice.SwitchToSoftware(c.gl), c.toSoftware);
    }
}

}  // namespace
}  // namespace lc::engine
