// Every JSON reader refuses nesting beyond the shared limit with a clear error instead of
// overflowing the stack, and still reads files at the limit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/ConfigJson.h"
#include "config/ConfigLoadError.h"
#include "core/GameSettings.h"
#include "core/scene/SoundSettingData.h"
#include "engine/platform/JsonLimits.h"
#include "engine/res/Template.h"
#include "profile/CollectionItem.h"
#include "profile/SaveCodec.h"

namespace lc::test {
namespace {

using engine::JsonLimits;

// `levels` arrays inside one another around `inner`.
std::string Nested(int levels, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(levels), '[') + inner +
           std::string(static_cast<std::size_t>(levels), ']');
}

// Each reader: "" when it read the text, else its error.
struct Reader {
    const char* name;
    std::function<std::string(const std::string&)> read;
    std::function<std::string(int)> text;  // a document of the reader's own shape nesting `levels`
};

std::vector<Reader> Readers() {
    return {
        {"configuration",
         [](const std::string& t) -> std::string {
             try {
                 ConfigJsonValue::Parse(t, "Monster.txt");
                 return "";
             } catch (const ConfigLoadError& e) {
                 return e.what();
             }
         },
         [](int n) { return Nested(n); }},
        {"saved value",
         [](const std::string& t) -> std::string {
             std::vector<CollectionItem> out;
             std::string error;
             // Reading the shape may fail; only "not JSON" means the text itself was refused.
             return FromSaveJson(t, out, error) || error.rfind("not JSON", 0) != 0 ? "" : error;
         },
         [](int n) { return Nested(n); }},
        {"settings file",
         [](const std::string& t) -> std::string {
             GameSettings s;
             std::string error;
             return s.ReadJson(t, &error) || error.find("not valid JSON") == std::string::npos ? "" : error;
         },
         [](int n) { return "{\"_comment\":" + Nested(n - 1) + "}"; }},
        {"screen template",
         [](const std::string& t) -> std::string {
             std::vector<std::string> errors;
             engine::Template::Parse(t, "UIX.json", errors, nullptr);
             for (const std::string& e : errors)
                 if (e.find("not valid JSON") != std::string::npos) return e;
             return "";
         },
         [](int n) { return "{\"root\":" + Nested(n - 1) + "}"; }},
        {"sound settings",
         [](const std::string& t) -> std::string { return SoundSettingData::FromJson(t) ? "" : "refused"; },
         [](int n) { return "{\"soundVolume\":0.5,\"x\":" + Nested(n - 1) + "}"; }},
    };
}

TEST(JsonDepth, EveryReaderRefusesDeepNestingAndReadsAtTheLimit) {
    for (const Reader& r : Readers()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.read(r.text(JsonLimits::kMaxDepth)), "") << "at the limit";
        for (int levels : {JsonLimits::kMaxDepth + 1, 50000, 1000000}) {
            const std::string error = r.read(r.text(levels));
            EXPECT_NE(error, "") << levels;
            if (std::string(r.name) != "sound settings") {
                EXPECT_NE(error.find("deeper than 64"), std::string::npos)
                    << levels << ": " << error.substr(0, 200);
            }
        }
    }
}

// The parser would take a NUL byte for the end of the text and read what comes before it as
// the whole file; every reader refuses it and says where it is. A byte-order mark that an
// editor put in front is read past.
TEST(JsonDepth, EveryReaderRefusesANulByteAndReadsPastAByteOrderMark) {
    for (const Reader& r : Readers()) {
        SCOPED_TRACE(r.name);
        const std::string valid = r.text(1);
        ASSERT_EQ(r.read(valid), "");
        EXPECT_EQ(r.read("\xEF\xBB\xBF" + valid), "");
        const std::string error = r.read(valid + std::string(1, '\0') + "garbage");
        EXPECT_NE(error, "");
        if (std::string(r.name) != "sound settings") {
            EXPECT_NE(error.find("a NUL byte at offset " + std::to_string(valid.size())), std::string::npos)
                << error;
        }
    }
    try {
        ConfigJsonValue::Parse(std::string("[1]\0", 4), "item.json");
        ADD_FAILURE() << "read";
    } catch (const ConfigLoadError& e) {
        EXPECT_STREQ(e.what(), "item.json (byte 4): a NUL byte at offset 3");
    }
}

// Messages name a value's kind and size, never print a whole tree.
TEST(JsonDepth, ErrorMessagesDescribeValuesWithoutPrintingThem) {
    nlohmann::json deep;
    ASSERT_TRUE(JsonLimits::Parse(Nested(60), deep, nullptr));
    EXPECT_EQ(JsonLimits::Describe(deep), "an array of 1 elements");
    EXPECT_EQ(JsonLimits::Describe(nlohmann::json(12.5)), "12.5");
    EXPECT_EQ(JsonLimits::Describe(nlohmann::json(std::string(500, 'x'))), "a string of 500 bytes");
    int out = 0;
    std::string error;
    EXPECT_FALSE(SaveCodec<int>::Read(deep, out, error));
    EXPECT_EQ(error, "expected an integer, found an array of 1 elements");
}

}  // namespace
}  // namespace lc::test
