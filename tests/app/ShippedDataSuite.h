#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/SimulateRun.h"
#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc::app {

// A test suite that plays the real battle on the shipped data, loaded once for the suite.
// `Base` is ::testing::Test or a ::testing::TestWithParam.
template <class Base = ::testing::Test>
class ShippedDataSuite : public Base {
  protected:
    static void SetUpTestSuite() {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});  // a run logs every hit
        ASSERT_EQ(SimulateRun::PrepareProcess(std::string(LC_SOURCE_DIR) + "/assets/config"), "");
    }
    static void TearDownTestSuite() {
        ConfigManager::ClearAll();
        engine::Log::SetSink({});
    }
};

}  // namespace lc::app
