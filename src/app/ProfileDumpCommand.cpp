#include "app/ProfileDumpCommand.h"

#include <string>

#include "app/ProfileCommandContext.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/JsonWriter.h"
#include "profile/PlayerData.h"

namespace lc::app {

namespace {

// Members one a line; each value is compact so floats keep their own shortest text.
void PrintProfile(std::ostream& out) {
    out << "{\n";
    std::string line;
    JsonWriter::AppendQuoted(line, "isNewPlayer");
    out << "  " << line << ": " << (PlayerData::isNewPlayer ? "true" : "false");
    for (const SaveField& f : PlayerData::SaveFields()) {
        line.clear();
        JsonWriter::AppendQuoted(line, f.name);
        line += ": ";
        JsonWriter w(line);
        f.toJson(w);
        out << ",\n  " << line;
    }
    out << "\n}\n";
}

}  // namespace

int RunProfileDump(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    ProfileCommandContext context;
    if (!context.Open(cl, ProfileCommandContext::Access::ReadBeside, err)) return context.exitCode;
    context.LoadProfile();
    PrintProfile(out);
    return engine::PrefsStore::Instance().Close() ? 0 : 1;
}

}  // namespace lc::app
