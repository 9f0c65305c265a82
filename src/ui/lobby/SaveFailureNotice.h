#pragma once

#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace lc {

// Tells the player in the game that progress is not being stored, naming the save folder and
// the cause (a full disk, a read-only file or folder): the store keeps what it holds and
// retries at the next save, but a player who quits now loses it.
class SaveFailureNotice {
  public:
    // The prompt's text in the current language.
    static std::string Text(const engine::PrefsStore::WriteProblem& problem);
    // Every failed save after a working one opens the prompt at the next frame.
    static void Install();
    // At start: the prompt when the store was found unwritable as it opened.
    static void ShowIfUnwritable();
    // At start: the prompt naming the saved entries that could not be read, whose records
    // started over (their text is kept aside, so nothing is lost without a word).
    static std::string UnreadableText(const std::vector<std::string>& keys);
    static void ShowIfUnreadable();
    // The store did not open at start and a backup took its place: says so, and where the
    // damaged file is kept.
    static void ShowRestoredFromBackup(const std::string& cause, const std::string& keptAs,
                                       const std::string& when);
};

}  // namespace lc
