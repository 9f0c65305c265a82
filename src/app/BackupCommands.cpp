#include "app/BackupCommands.h"

#include <fstream>
#include <string>

#include "app/ProfileCommandContext.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/BackupService.h"
#include "profile/ProfileTransfer.h"
#include "profile/TransferCode.h"

namespace lc::app {

namespace {

using Access = ProfileCommandContext::Access;

int Closed(int code) {
    return engine::PrefsStore::Instance().Close() ? code : 1;
}

bool Confirmed(std::istream& in, std::ostream& out) {
    out << "Import this profile? The progress here is backed up first, then replaced. [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(in, answer)) {
        out << "\n";
        return false;
    }
    return answer == "y" || answer == "Y" || answer == "yes";
}

}  // namespace

int RunBackupList(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    ProfileCommandContext context;
    if (!context.Open(cl, Access::ReadBeside, err)) return context.exitCode;
    const auto backups = BackupService::List();
    if (backups.empty()) out << "no backups in " << BackupService::Folder().string() << "\n";
    for (const BackupInfo& b : backups) {
        std::string why;
        const bool clean = BackupService::LoadsCleanly(b.path, &why);
        out << b.name << "\t" << b.when << "\t" << b.bytes << " bytes\t" << (clean ? "ok" : "damaged: " + why)
            << "\n";
    }
    return Closed(0);
}

int RunBackupRestore(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    ProfileCommandContext context;
    if (!context.Open(cl, Access::Own, err)) return context.exitCode;
    const std::string& name = cl.positional.at(0);
    std::string error;
    if (!BackupService::Restore(name, &error)) {
        err << "layercrawl: " << error << "\n";
        return Closed(1);
    }
    out << "restored " << name << " into " << engine::PrefsStore::Instance().FilePath().string() << "\n";
    return Closed(0);
}

int RunProfileExport(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    ProfileCommandContext context;
    if (!context.Open(cl, Access::ReadBeside, err)) return context.exitCode;
    context.LoadProfile();
    const std::string text = ProfileTransfer::ExportText();
    const std::string& file = cl.positional.at(0);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << (cl.extra.contains("code") ? TransferCode::Encode(text) : text);
    if (!stream.flush()) {
        err << "layercrawl: cannot write " << file << "\n";
        return Closed(1);
    }
    out << "exported the profile to " << file << "\n";
    return Closed(0);
}

int RunProfileImport(const CommandLine& cl, std::istream& in, std::ostream& out, std::ostream& err) {
    ProfileCommandContext context;
    if (!context.Open(cl, Access::Own, err)) return context.exitCode;
    context.LoadProfile();
    std::string error;
    const std::optional<std::string> text = ProfileTransfer::ReadFile(cl.positional.at(0), &error);
    const std::optional<ProfileTransfer::Plan> plan =
        text ? ProfileTransfer::Read(*text, &error) : std::nullopt;
    if (!plan) {
        err << "layercrawl: not imported, the profile is unchanged: " << error << "\n";
        return Closed(1);
    }
    out << "export of " << plan->exportedAt << " (game version " << plan->gameVersion << ")\n";
    if (plan->changes.empty()) out << "  nothing changes\n";
    for (const auto& change : plan->changes)
        out << "  " << ProfileTransfer::Describe(change, LocalizationLanguage::English) << "\n";
    if (!cl.extra.contains("yes") && !Confirmed(in, out)) {
        out << "not imported (give --yes to import without asking)\n";
        return Closed(1);
    }
    if (!ProfileTransfer::Apply(*plan, &error)) {
        err << "layercrawl: " << error << "\n";
        return Closed(1);
    }
    out << "imported\n";
    return Closed(0);
}

}  // namespace lc::app
