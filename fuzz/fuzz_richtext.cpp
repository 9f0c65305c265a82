// Rich-text parser: any text parses, and the spans carry exactly the visible characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const lc::engine::RichSpan base;
    std::string visible;
    for (const lc::engine::RichSpan& span : lc::engine::RichText::Parse(markup, base)) visible += span.text;
    FUZZ_CHECK(visible == lc::engine::RichText::StripTags(markup));
    std::string plain;
    for (const lc::engine::RichSpan& span : lc::engine::RichText::Plain(markup, base)) plain += span.text;
    FUZZ_CHECK(plain == markup);
    return 0;
}
