#include "profile/SaveStore.h"

#include <algorithm>

#include "core/AesCipher.h"
#include "core/GameSettings.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/BackupService.h"
#include "profile/SaveMigrations.h"
#include "profile/SaveNumberText.h"

namespace lc {

namespace {

using engine::Log;
using engine::PrefsStore;

std::string FieldKey(const SaveField& f) {
    return std::string(SaveStore::kFieldPrefix) + f.name;
}

bool IsEncrypted() {
    return GameSettings::Instance().SaveEncrypt;
}

std::vector<std::string>& Unreadable() {
    static std::vector<std::string> keys;
    return keys;
}

// The entry that holds a field's stored text.
std::string EntryKeyOf(const SaveField& f) {
    return GameSettings::Instance().SaveType == SaveType::AllInOne ? std::string(SaveStore::kAllInOneKey)
                                                                   : FieldKey(f);
}

// Plain in every layout: it says how to read the rest.
std::pair<std::string, std::string> FormatVersionEntry() {
    return {std::string(SaveStore::kFormatVersionKey),
            SaveNumberText::Format(SaveMigrations::CurrentVersion())};
}

// Reads saved texts from one store. Reading the game's own store, an unreadable entry is
// copied aside before the next save would overwrite it, so the player's data stays recoverable
// (the first copy is kept, so the oldest original survives); reading a backup being checked,
// it is only noted.
class StoreReader {
  public:
    StoreReader(PrefsStore& store, bool keepCopies) : store_(store), keepCopies_(keepCopies) {}

    void MarkUnreadable(const std::string& key) {
        if (std::find(met_.begin(), met_.end(), key) == met_.end()) met_.push_back(key);
        const std::string copy = key + std::string(SaveStore::kUnreadableSuffix);
        if (!keepCopies_ || !store_.HasKey(key) || store_.HasKey(copy)) return;
        store_.SetString(copy, store_.GetStoredText(key).value_or(""));
        LC_LOG_WARNING(Save, "save: original text kept aside, key:" + copy);
    }

    // The stored text as plain text, or none (with an error line) when it does not decipher.
    std::optional<std::string> Plain(const std::string& key, const std::string& stored) {
        if (!IsEncrypted()) return stored;
        std::optional<std::string> plain = SaveStore::Decrypt(stored);
        if (!plain) {
            LC_LOG_ERROR(Save, "save does not decipher, key:" + key);
            MarkUnreadable(key);
        }
        return plain;
    }

    // Saved values are string entries; an integer entry under a saved key (an edited or foreign
    // store) is unreadable, not an empty value that a new player may overwrite.
    bool IsWrongKind(const std::string& key) {
        if (!store_.HasKey(key) || store_.IsStringEntry(key)) return false;
        LC_LOG_ERROR(Save, "save entry of the wrong kind, key:" + key);
        MarkUnreadable(key);
        return true;
    }

    bool ReadAllInOne(std::vector<std::optional<std::string>>& texts, const std::vector<SaveField>& fields);
    bool ReadByFields(std::vector<std::optional<std::string>>& texts, const std::vector<SaveField>& fields);
    bool Assign(const std::vector<SaveField>& fields);

    std::vector<std::string>& met() { return met_; }

  private:
    PrefsStore& store_;
    bool keepCopies_;
    std::vector<std::string> met_;
};

}  // namespace

std::string SaveStore::Encrypt(std::string_view text) {
    return AesCipher::Encrypt(text, GameSettings::Instance().SavePassword);
}

std::optional<std::string> SaveStore::Decrypt(std::string_view text) {
    return AesCipher::Decrypt(text, GameSettings::Instance().SavePassword);
}

std::string SaveStore::GetKeyBytes() {
    return AesCipher::GetKeyBytes(GameSettings::Instance().SavePassword);
}

std::string SaveStore::AllInOneText(const std::vector<SaveField>& fields) {
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    for (const SaveField& f : fields) {
        w.Key(FieldKey(f));
        w.String(f.toText());
    }
    w.EndObject();
    return out;
}

std::vector<std::pair<std::string, std::string>> SaveStore::StoredEntries(
    const std::vector<SaveField>& fields) {
    std::vector<std::pair<std::string, std::string>> entries;
    const bool encrypt = IsEncrypted();
    if (GameSettings::Instance().SaveType == SaveType::AllInOne) {
        std::string text = AllInOneText(fields);
        entries.emplace_back(std::string(kAllInOneKey), encrypt ? Encrypt(text) : std::move(text));
        entries.emplace_back(FormatVersionEntry());
        return entries;
    }
    entries.reserve(fields.size() + 1);
    for (const SaveField& f : fields) {
        std::string text = f.toText();
        entries.emplace_back(FieldKey(f), encrypt ? Encrypt(text) : std::move(text));
    }
    entries.emplace_back(FormatVersionEntry());
    return entries;
}

bool SaveStore::Save(const std::vector<SaveField>& fields, bool saveToDisk) {
    PrefsStore& store = PrefsStore::Instance();
    // An unchanged entry is not written again: a commit then only carries what changed.
    for (auto& [key, value] : StoredEntries(fields)) {
        if (!store.HasKey(key) || store.GetString(key) != value) store.SetString(key, value);
    }
    if (!saveToDisk) return true;
    std::string error;
    if (store.Flush(&error)) {
        BackupService::AfterSave();
        return true;
    }
    LC_LOG_ERROR(Save, "save could not be written: " + error);
    return false;
}

bool StoreReader::ReadAllInOne(std::vector<std::optional<std::string>>& texts,
                               const std::vector<SaveField>& fields) {
    const std::string key(SaveStore::kAllInOneKey);
    if (IsWrongKind(key)) return false;
    std::string stored = store_.GetString(key);
    if (stored.empty()) return false;
    std::optional<std::string> plain = Plain(key, stored);
    if (!plain || plain->empty()) return false;
    SaveJson all;
    if (!SaveJsonReader::Parse(*plain, all, nullptr) || !all.is_object()) {
        LC_LOG_ERROR(Save, "save cannot be read, key:" + key);
        MarkUnreadable(key);
        return false;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto it = all.find(FieldKey(fields[i]));
        if (it == all.end()) continue;
        if (!it->is_string()) {
            LC_LOG_ERROR(Save, "save cannot be read, key:" + FieldKey(fields[i]));
            MarkUnreadable(key);
            continue;
        }
        texts[i] = it->get<std::string>();
    }
    // Members of other names still count: the stored object was not empty.
    return !all.empty();
}

bool StoreReader::ReadByFields(std::vector<std::optional<std::string>>& texts,
                               const std::vector<SaveField>& fields) {
    bool found = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string key = FieldKey(fields[i]);
        if (!store_.HasKey(key) || IsWrongKind(key)) continue;
        texts[i] = Plain(key, store_.GetString(key));
        found = found || texts[i].has_value();
    }
    return found;
}

namespace {

int StoredVersion(const PrefsStore& store) {
    const std::string key(SaveStore::kFormatVersionKey);
    const std::optional<std::string> text = store.GetStoredText(key);
    if (!text) return 0;
    const std::optional<int> version = SaveNumberText::ParseInt(*text);
    if (!version || *version < 0) {
        LC_LOG_ERROR(Save, "save: the format version \"" + *text + "\" is no version; read as 0");
        return 0;
    }
    if (*version > SaveMigrations::CurrentVersion())
        LC_LOG_WARNING(Save, "save: written in format " + *text + ", newer than this build's " +
                                 SaveNumberText::Format(SaveMigrations::CurrentVersion()) +
                                 "; its fields are read as they are");
    return *version;
}

// Converts an older format's texts in place, before any field reads them.
void Migrate(const PrefsStore& store, std::vector<std::optional<std::string>>& texts,
             const std::vector<SaveField>& fields) {
    const int version = StoredVersion(store);
    if (version >= SaveMigrations::CurrentVersion()) return;
    LC_LOG_INFO(Save, "save: converting format " + SaveNumberText::Format(version) + " to " +
                          SaveNumberText::Format(SaveMigrations::CurrentVersion()));
    SaveMigrations::Texts byKey;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (texts[i]) byKey.emplace(FieldKey(fields[i]), std::move(*texts[i]));
    }
    SaveMigrations::Run(version, byKey);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto it = byKey.find(FieldKey(fields[i]));
        texts[i] = it == byKey.end() ? std::nullopt : std::optional<std::string>(std::move(it->second));
    }
}

}  // namespace

bool StoreReader::Assign(const std::vector<SaveField>& fields) {
    std::vector<std::optional<std::string>> texts(fields.size());
    const bool found = GameSettings::Instance().SaveType == SaveType::AllInOne ? ReadAllInOne(texts, fields)
                                                                               : ReadByFields(texts, fields);
    Migrate(store_, texts, fields);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SaveField& f = fields[i];
        const std::string* text = texts[i] ? &*texts[i] : nullptr;
        LC_LOG_INFO(Save, "field value, name:" + f.name + ", text:" + (text ? *text : std::string()) +
                              ", DefaultValue=" + f.defaultText);
        std::string error;
        if (!f.fromText(text, error)) {
            LC_LOG_ERROR(Save, "save cannot be read, key:" + FieldKey(f) + ", " + error);
            MarkUnreadable(EntryKeyOf(f));
        }
    }
    return found;
}

const std::vector<std::string>& SaveStore::UnreadableKeys() {
    return Unreadable();
}

void SaveStore::SetUnreadableKeys(std::vector<std::string> keys) {
    Unreadable() = std::move(keys);
}

bool SaveStore::Load(const std::vector<SaveField>& fields) {
    StoreReader reader(PrefsStore::Instance(), true);
    const bool found = reader.Assign(fields);
    Unreadable() = std::move(reader.met());
    return found;
}

std::vector<std::string> SaveStore::UnreadableIn(PrefsStore& store, const std::vector<SaveField>& fields) {
    std::vector<std::string> kept;
    kept.reserve(fields.size());
    for (const SaveField& f : fields) kept.push_back(f.toText());
    StoreReader reader(store, false);
    reader.Assign(fields);
    // The fields go back to what the game holds: only the copy was being read.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string ignored;
        fields[i].fromText(&kept[i], ignored);
    }
    return std::move(reader.met());
}

}  // namespace lc
