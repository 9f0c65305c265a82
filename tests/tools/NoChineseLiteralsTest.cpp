// Player-facing texts live in the language and description tables, so that English can replace
// them: a Chinese string literal in src/ must be part of a log line or sit in a file of the short
// list below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where Chinese literals are no player text.
const std::vector<std::string> kAllowedFiles = {
    "src/debug/",                       // developer tools, in Debug builds only
    "src/engine/ui/TextLayout.cpp",     // punctuation tables of the line breaker
    "src/ui/lobby/PictureCredits.cpp",  // the full-width stand-in for '@' in credits
    "src/startup/Launch.cpp",           // the store's self-test records
};

// A literal inside a statement that calls one of these is a log text.
const std::vector<std::string> kLogCalls = {"Log::", "LC_LOG", "UseSkillsByConditionId", "FlyingStrike",
                                            "DelayedStrike"};

// Pieces of log lines built before the log call: file and literal.
const std::vector<std::pair<std::string, std::string>> kLogPieces = {
    {"src/profile/AchievementTasks.cpp", "map "},
    {"src/profile/AchievementTasks.cpp", "equipment "},
    {"src/profile/PlayerDataLimits.cpp", " dropped "},
    {"src/profile/PlayerDataLimits.cpp", ", count "},
    {"src/battle/combat/actors/BattleActorMonster.cpp", "boss skills loaded: "},
};

bool HasChinese(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        int n = 1;
        if (c >= 0xF0) {
            cp = c & 0x07, n = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F, n = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F, n = 2;
        }
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF))
            return true;
    }
    return false;
}

struct Literal {
    std::string text;
    std::string statement;  // code from the statement's start up to the literal
    int line;
};

// String literals outside comments, each with the code of its statement before it.
std::vector<Literal> Literals(const std::string& src) {
    std::vector<Literal> out;
    std::string statement;
    int line = 1;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
            ++line;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            for (i += 2; i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/'); ++i)
                if (src[i] == '\n') ++line;
            ++i;
        } else if (c == '"' || c == '\'') {
            std::string text;
            for (++i; i < src.size() && src[i] != c; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) text += src[i++];
                text += src[i];
            }
            if (c == '"') out.push_back({text, statement, line});
            statement += "\"\"";
        } else if (c == ';' || c == '{' || c == '}') {
            statement.clear();
        } else {
            statement += c;
        }
    }
    return out;
}

bool Allowed(const std::string& path) {
    for (const auto& a : kAllowedFiles)
        if (path.rfind(a, 0) == 0) return true;
    return false;
}

bool IsLogText(const Literal& l, const std::string& path = {}) {
    for (const auto& call : kLogCalls)
        if (l.statement.find(call) != std::string::npos) return true;
    for (const auto& [file, piece] : kLogPieces)
        if (file == path && piece == l.text) return true;
    return false;
}

TEST(NoChineseLiteralsTest, PlayerTextsComeFromTheTables) {
    const fs::path root = fs::path(LC_TEST_DATA_DIR).parent_path().parent_path();  // the checkout
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        const std::string path = fs::relative(entry.path(), root).generic_string();
        if (Allowed(path)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const Literal& l : Literals(src))
            if (HasChinese(l.text) && !IsLogText(l, path))
                ADD_FAILURE() << path << ":" << l.line << ": Chinese text \"" << l.text
                              << "\" belongs in assets/lang/Language.tsv";
    }
    EXPECT_GT(files, 100);
}

// Log lines are for developers, who read English; player texts never go through the log.
TEST(NoChineseLiteralsTest, DeveloperMessagesAreEnglish) {
    const fs::path root = fs::path(LC_TEST_DATA_DIR).parent_path().parent_path();
    int logTexts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string path = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const Literal& l : Literals(src)) {
            if (!IsLogText(l, path)) continue;
            ++logTexts;
            if (HasChinese(l.text))
                ADD_FAILURE() << path << ":" << l.line << ": log text \"" << l.text << "\"";
        }
    }
    EXPECT_GT(logTexts, 100);
}

// The scanner itself: comments are skipped, log statements pass, a shown text is caught.
TEST(NoChineseLiteralsTest, ScannerTellsLogLinesFromShownTexts) {
    const std::string code =
        "// \"注释\"\n"
        "/* \"块注释\" */\n"
        "void F() {\n"
        "    engine::Log::Warning(\"商品\" + std::to_string(id) +\n"
        "                         \"没有\");\n"
        "    text->SetText(\"显示\");\n"
        "    char c = '\"'; Show(\"英文 only\");\n"
        "}\n";
    std::vector<std::string> flagged;
    for (const Literal& l : Literals(code))
        if (HasChinese(l.text) && !IsLogText(l)) flagged.push_back(l.text + "@" + std::to_string(l.line));
    EXPECT_EQ(flagged, (std::vector<std::string>{"显示@6", "英文 only@7"}));
}

}  // namespace
