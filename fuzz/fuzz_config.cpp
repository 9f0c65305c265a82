// Configuration loader: one table's file replaced by the input ("RecordName\n" + file text), the
// other tables as shipped, then the consistency pass over all of them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzInput.h"
#include "config/ConfigChecker.h"
#include "config/ConfigLoadError.h"
#include "config/ConfigManager.h"
#include "config/ConfigRegistry.h"
#include "config/ConfigText.h"
#include "core/AesCipher.h"
#include "engine/platform/Log.h"

namespace {

std::map<std::string, lc::ConfigJsonValue>& Shipped() {
    static std::map<std::string, lc::ConfigJsonValue> parsed;
    return parsed;
}

void LoadShipped() {
    lc::engine::Log::SetSink([](lc::engine::LogLevel, const std::string&) {});
    lc::ConfigLoadOptions options;
    options.configFolder = std::string(LC_SOURCE_DIR) + "/assets/config";
    options.leaveOverrideFolder = true;
    lc::ConfigManager::InitLoadAllConfig(options);
    for (const lc::ConfigTableInfo& table : lc::ConfigRegistry::Tables()) {
        std::string file = lc::ConfigManager::SourceFileOf(table.recordName);
        if (file.empty()) continue;
        if (auto text = lc::config_text::ReadFile(file))
            Shipped()[std::string(table.recordName)] = lc::ConfigJsonValue::Parse(*text, file);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool loaded = (LoadShipped(), true);
    (void)loaded;
    const auto [name, text] = SplitNameAndText(data, size);
    const lc::ConfigTableInfo* table = lc::ConfigRegistry::Find(name);
    if (table == nullptr) {
        // Not a table name: the text goes through the cipher as an enciphered file would.
        (void)lc::AesCipher::Decrypt(std::string(text), "fuzz");
        return 0;
    }
    try {
        table->load(lc::ConfigJsonValue::Parse(text, "fuzz.json"), "fuzz.json");
    } catch (const lc::ConfigLoadError&) {
        return 0;  // refused with a message: what a bad file must do
    }
    (void)lc::ConfigChecker::Check();
    // Put the shipped table back so every input meets the same data.
    auto it = Shipped().find(std::string(table->recordName));
    if (it != Shipped().end())
        table->load(it->second, "shipped");
    else
        table->clear();
    return 0;
}
