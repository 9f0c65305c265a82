#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "profile/SaveField.h"

namespace lc::engine {
class PrefsStore;
}

namespace lc {

// Writes a list of saved fields into the preference store and reads them back, in the layout
// and with the cipher the settings choose:
// - ByFields: one entry "save_" + name per field, each value enciphered on its own;
// - AllInOne: one entry "player_save", a compact JSON object of "save_" + name -> text,
//   enciphered as a whole.
class SaveStore {
  public:
    static constexpr std::string_view kFieldPrefix = "save_";
    static constexpr std::string_view kAllInOneKey = "player_save";
    // The save format the entries were written in (SaveMigrations), a plain number beside them in
    // either layout; a store without it predates versions and is version 0.
    static constexpr std::string_view kFormatVersionKey = "save_format_version";
    // An unreadable entry is kept under its key + this suffix before anything overwrites it.
    static constexpr std::string_view kUnreadableSuffix = engine::PrefsStore::kUnreadableSuffix;

    // Writes every field; flushes the store when `saveToDisk`. False when the flush failed; the
    // store has then told its write-failure listener (the player's prompt), so a caller that
    // has nothing else to do about it may drop the result.
    static bool Save(const std::vector<SaveField>& fields, bool saveToDisk);
    // Assigns every field from the store (or its default) and returns whether any stored value
    // was found. Texts of an older format are converted first (SaveMigrations); the store keeps
    // them until the next Save writes the converted values and the current version. A value that does not
    // decipher or whose JSON does not fit counts as absent and is logged as an error naming its key; its
    // stored text is copied aside (kUnreadableSuffix).
    static bool Load(const std::vector<SaveField>& fields);
    // The entries the last Load found unreadable (and copied aside), in the order met; the
    // player is told of them, since their records start over.
    static const std::vector<std::string>& UnreadableKeys();
    static void SetUnreadableKeys(std::vector<std::string> keys);
    // The entries of another store (a backup being checked) whose values would not read back.
    // The fields keep what they held.
    static std::vector<std::string> UnreadableIn(engine::PrefsStore& store,
                                                 const std::vector<SaveField>& fields);

    // The stored form without touching the store: key -> stored text, in declaration order,
    // then the format version.
    static std::vector<std::pair<std::string, std::string>> StoredEntries(
        const std::vector<SaveField>& fields);

    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view text);
    static std::string GetKeyBytes();

  private:
    static std::string AllInOneText(const std::vector<SaveField>& fields);
};

}  // namespace lc
