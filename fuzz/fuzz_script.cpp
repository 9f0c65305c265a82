// Script parser: any text parses to commands or to one error naming the line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const lc::app::Script script = lc::app::Script::Parse(text, "fuzz.txt");
    if (!script.error.empty()) {
        FUZZ_CHECK(script.error.rfind("fuzz.txt:", 0) == 0);
        return 0;
    }
    int previous = 0;
    for (const lc::app::ScriptCommand& c : script.commands) {
        FUZZ_CHECK(c.line > previous);
        FUZZ_CHECK(c.seconds >= 0 && std::isfinite(c.seconds));
        previous = c.line;
    }
    return 0;
}
