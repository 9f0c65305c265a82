#pragma once

#include <functional>
#include <string>

#include "profile/BackupService.h"
#include "profile/ProfileTransfer.h"

namespace lc {

// What the lobby does with backups and profile files, with the player's confirmation: each
// copy of the store is made off the frame first, then the store changes and the lobby opens
// again on the changed profile. `told` hears the outcome as a text for the player.
class BackupActions {
  public:
    using Told = std::function<void(const std::string&)>;

    // Asks, then restores `backup`.
    static void AskRestore(const BackupInfo& backup, Told told);
    // Restores `backup` without asking (the player has answered already).
    static void Restore(const BackupInfo& backup, Told told);
    // Reads an export or a transfer code, shows what changes, asks, then imports it.
    static void AskImport(const std::string& text, Told told);
    // A prompt over the lobby, for an outcome whose screen closed with the reload.
    static void Announce(const std::string& text);
    // The profile in memory again from the store, and the lobby rebuilt on it.
    static void ReloadProfile();
    // "2027-01-03 08:15, before clearing" for a row or a prompt.
    static std::string Describe(const BackupInfo& backup);
};

}  // namespace lc
