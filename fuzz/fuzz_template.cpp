// Template loader: any text either gives a template that instantiates or is refused with errors.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "engine/platform/Log.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet =
        (lc::engine::Log::SetSink([](lc::engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    auto tpl = lc::engine::Template::Parse(json, "UIFuzz.json", errors, nullptr);
    if (!tpl) {
        FUZZ_CHECK(!errors.empty());
        return 0;
    }
    FUZZ_CHECK(tpl->Instantiate() != nullptr);
    return 0;
}
