#pragma once

#include <string>
#include <vector>

namespace lc::app {

// One line of a driving script.
struct ScriptCommand {
    enum class Kind { Wait, Click, Press, Drag, Type, ExpectVisible, ExpectText, Shot, Dump, Quit, Disk };
    Kind kind = Kind::Wait;
    int line = 0;        // 1-based line in the file
    std::string path;    // node path, or the file for shot/dump
    std::string path2;   // drag target
    std::string text;    // type / expect-text; disk: "full" or "free"
    double seconds = 0;  // wait / press
};

// A parsed script: one command a line; blank lines and lines starting with '#' are skipped. A path
// with a space ("Scroll View") is written in double quotes.
// `disk full` makes every save fail as on a full disk until `disk free` (tests of saving).
struct Script {
    std::string name;  // file name, for messages
    std::vector<ScriptCommand> commands;
    std::string error;  // "FILE:LINE: ..." when a line could not be parsed

    // Longest wait or press: an hour of game time.
    static constexpr double kMaxSeconds = 3600;

    static Script Parse(const std::string& text, const std::string& name);
    static Script Load(const std::string& file);

    static const char* KindName(ScriptCommand::Kind kind);
};

}  // namespace lc::app
