// Save-value decoder: one saved field's stored text ("fieldName\n" + text). A text that reads
// must write back to a text that reads to the same value. With LC_FUZZ_WRITE_SEEDS=DIR the
// target writes a new player's stored fields there as seed files and stops.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"
#include "profile/SaveStore.h"

namespace {

void WriteSeeds(const std::filesystem::path& dir) {
    lc::InitPlayerData();
    std::filesystem::create_directories(dir);
    for (const lc::SaveField& field : lc::PlayerData::SaveFields()) {
        std::ofstream(dir / field.name) << field.name << "\n" << field.toText();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lc::engine::Log::SetSink([](lc::engine::LogLevel, const std::string&) {});
    lc::ConfigLoadOptions options;
    options.configFolder = std::string(LC_SOURCE_DIR) + "/assets/config";
    options.leaveOverrideFolder = true;
    lc::ConfigManager::InitLoadAllConfig(options);
    if (const char* dir = std::getenv("LC_FUZZ_WRITE_SEEDS")) {
        WriteSeeds(dir);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, text] = SplitNameAndText(data, size);
    const std::string stored(text);
    (void)lc::SaveStore::Decrypt(stored);
    for (const lc::SaveField& field : lc::PlayerData::SaveFields()) {
        if (field.name != name) continue;
        std::string error;
        if (!field.fromText(&stored, error)) {
            FUZZ_CHECK(!error.empty());  // a refusal names its reason
            return 0;
        }
        const std::string written = field.toText();
        FUZZ_CHECK(field.fromText(&written, error));
        FUZZ_CHECK(field.toText() == written);
        return 0;
    }
    return 0;
}
