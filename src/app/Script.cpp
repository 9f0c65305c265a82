#include "app/Script.h"

#include "engine/platform/FloatChars.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace lc::app {

namespace {

using Kind = ScriptCommand::Kind;

struct KindInfo {
    const char* name;
    Kind kind;
};
constexpr KindInfo kKinds[] = {
    {"wait", Kind::Wait},
    {"click", Kind::Click},
    {"press", Kind::Press},
    {"drag", Kind::Drag},
    {"type", Kind::Type},
    {"expect-visible", Kind::ExpectVisible},
    {"expect-text", Kind::ExpectText},
    {"shot", Kind::Shot},
    {"dump", Kind::Dump},
    {"quit", Kind::Quit},
    {"disk", Kind::Disk},
};

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first word, or a "double-quoted" one that may hold spaces (template nodes
// such as "Scroll View"); `rest` keeps the remainder with its inner spaces. An unclosed quote
// gives an empty word.
std::string NextWord(std::string& rest) {
    rest = Trim(rest);
    if (!rest.empty() && rest.front() == '"') {
        const size_t close = rest.find('"', 1);
        if (close == std::string::npos) {
            rest.clear();
            return "";
        }
        std::string word = rest.substr(1, close - 1);
        rest = Trim(rest.substr(close + 1));
        return word;
    }
    size_t sp = rest.find_first_of(" \t");
    std::string word = rest.substr(0, sp);
    rest = sp == std::string::npos ? "" : Trim(rest.substr(sp));
    return word;
}

bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::FloatChars::Read(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0 && out <= Script::kMaxSeconds;
}

std::string SecondsRange() {
    return " (0 to " + std::to_string(static_cast<int>(Script::kMaxSeconds)) + ")";
}

// Fills the command's arguments from the rest of the line; returns an error text or "".
std::string ParseArgs(ScriptCommand& c, std::string rest) {
    switch (c.kind) {
        case Kind::Wait:
            if (!ParseSeconds(NextWord(rest), c.seconds) || !rest.empty())
                return "wait needs SECONDS" + SecondsRange();
            return "";
        case Kind::Press:
            c.path = NextWord(rest);
            if (c.path.empty() || !ParseSeconds(NextWord(rest), c.seconds) || !rest.empty())
                return "press needs PATH SECONDS" + SecondsRange();
            return "";
        case Kind::Drag:
            c.path = NextWord(rest);
            c.path2 = NextWord(rest);
            if (c.path2.empty() || !rest.empty()) return "drag needs PATH PATH";
            return "";
        case Kind::Type:
        case Kind::ExpectText:
            c.path = NextWord(rest);
            c.text = rest;  // the rest of the line, inner spaces kept
            if (c.path.empty()) return std::string(Script::KindName(c.kind)) + " needs PATH TEXT";
            return "";
        case Kind::Quit:
            return rest.empty() ? "" : "quit takes no argument";
        case Kind::Disk:
            c.text = NextWord(rest);
            return (c.text == "full" || c.text == "unsynced" || c.text == "free") && rest.empty()
                       ? ""
                       : "disk needs full, unsynced or free";
        default:  // click, expect-visible, shot, dump: one argument
            c.path = NextWord(rest);
            if (c.path.empty() || !rest.empty())
                return std::string(Script::KindName(c.kind)) +
                       (c.kind == Kind::Shot || c.kind == Kind::Dump ? " needs FILE" : " needs PATH");
            return "";
    }
}

}  // namespace

const char* Script::KindName(ScriptCommand::Kind kind) {
    for (const auto& k : kKinds) {
        if (k.kind == kind) return k.name;
    }
    return "?";
}

Script Script::Parse(const std::string& text, const std::string& name) {
    Script script;
    script.name = name;
    // Editors on some systems save UTF-8 with a byte-order mark in front of the first command.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
    std::string raw;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        std::string rest = Trim(raw);
        if (rest.empty() || rest[0] == '#') continue;
        std::string word = NextWord(rest);
        ScriptCommand c;
        c.line = lineNo;
        bool known = false;
        for (const auto& k : kKinds) {
            if (word == k.name) {
                c.kind = k.kind;
                known = true;
            }
        }
        std::string error = known ? ParseArgs(c, rest) : "unknown command '" + word + "'";
        if (!error.empty()) {
            script.error = name + ":" + std::to_string(lineNo) + ": " + error;
            script.commands.clear();
            return script;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

Script Script::Load(const std::string& file) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // A folder opens as a stream on this system but reads nothing.
    std::string text;
    if (std::filesystem::is_regular_file(file, ec) && in)
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!std::filesystem::is_regular_file(file, ec) || !in || in.bad()) {
        Script s;
        s.name = file;
        s.error = file + ": cannot be read" + (std::filesystem::is_directory(file, ec) ? " (a folder)" : "");
        return s;
    }
    return Parse(text, file);
}

}  // namespace lc::app
