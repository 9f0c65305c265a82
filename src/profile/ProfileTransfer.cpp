#include "profile/ProfileTransfer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/LocalizationManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/BackupService.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataLimits.h"
#include "profile/SaveStore.h"
#include "profile/TransferCode.h"

namespace lc {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A run in progress stays on the device that plays it: its cached awards are never carried.
const std::string kRunInProgress = "cacheBattleAwardDatas";

std::string KeyOf(const SaveField& f) {
    return std::string(SaveStore::kFieldPrefix) + f.name;
}

bool Carried(const SaveField& f) {
    return f.name != kRunInProgress;
}

std::string LocalTime(const char* pattern) {
    const std::time_t t = std::chrono::system_clock::to_time_t(engine::Clock::Instance().Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, pattern, &tm));
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// The digest covers the compact text of every member before it, in file order.
std::string DigestOf(Json body) {
    body.erase("digest");
    return Sha256Hex(body.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The saved texts of every field, to put the profile back after a trial reading.
class FieldSnapshot {
  public:
    FieldSnapshot() {
        for (const SaveField& f : PlayerData::SaveFields()) texts_.push_back(f.toText());
    }
    void Restore() const {
        const auto& fields = PlayerData::SaveFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string ignored;
            fields[i].fromText(&texts_[i], ignored);
        }
    }

  private:
    std::vector<std::string> texts_;
};

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::optional<Json> ParseBody(std::string_view text, std::string* error) {
    std::string unpacked;
    if (TransferCode::LooksLikeCode(text)) {
        std::optional<std::string> decoded = TransferCode::Decode(text, ProfileTransfer::kMaxBytes, error);
        if (!decoded) return std::nullopt;
        unpacked = std::move(*decoded);
        text = unpacked;
    }
    Json body;
    std::string why;
    if (!engine::JsonLimits::Parse(text, body, &why) || !body.is_object()) {
        Fail(error, "not a profile export (it is not a JSON object; the file may be cut short)");
        return std::nullopt;
    }
    const auto format = body.find("format");
    if (format == body.end() || *format != ProfileTransfer::kFormat) {
        Fail(error, "not a profile export of this game (no \"format\": \"" +
                        std::string(ProfileTransfer::kFormat) + "\")");
        return std::nullopt;
    }
    const auto version = body.find("formatVersion");
    if (version == body.end() || !version->is_number_integer() || *version < 1) {
        Fail(error, "the export has no valid format version");
        return std::nullopt;
    }
    if (*version > ProfileTransfer::kFormatVersion) {
        Fail(error, "the export was made by a newer version of the game (format " + version->dump() +
                        "; this game reads format " + std::to_string(ProfileTransfer::kFormatVersion) + ")");
        return std::nullopt;
    }
    const auto digest = body.find("digest");
    if (digest == body.end() || !digest->is_string() || *digest != DigestOf(body)) {
        Fail(error, "the export was altered or damaged (its digest does not match its content)");
        return std::nullopt;
    }
    return body;
}

std::optional<std::vector<std::pair<std::string, std::string>>> Entries(const Json& body,
                                                                        std::string* error) {
    const auto entries = body.find("entries");
    if (entries == body.end() || !entries->is_object()) {
        Fail(error, "the export has no entries");
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (const SaveField& f : PlayerData::SaveFields()) {
        if (!Carried(f)) continue;
        const auto it = entries->find(KeyOf(f));
        if (it == entries->end()) continue;  // an older export without this record: its default
        if (!it->is_string()) {
            Fail(error, "entry " + KeyOf(f) + " is not a text");
            return std::nullopt;
        }
        out.emplace_back(KeyOf(f), it->get<std::string>());
    }
    for (const auto& item : entries->items()) {
        const std::string& key = item.key();  // a named copy: clang 14 cannot capture a binding
        const bool known = std::any_of(out.begin(), out.end(), [&](const auto& e) { return e.first == key; });
        if (!known) {
            Fail(error, "the export holds an entry this game does not know: " + key);
            return std::nullopt;
        }
    }
    return out;
}

// Puts the plan's values into the fields, every one as a load reads it. False at the first
// value that does not read back.
bool AssignAll(const std::vector<std::pair<std::string, std::string>>& entries, std::string* error) {
    for (const SaveField& f : PlayerData::SaveFields()) {
        const auto it =
            std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == KeyOf(f); });
        const std::string* text = it == entries.end() ? nullptr : &it->second;
        std::string why;
        if (!f.fromText(text, why)) return Fail(error, "entry " + KeyOf(f) + " does not read back: " + why);
    }
    return true;
}

}  // namespace

std::string ProfileTransfer::ExportText() {
    Json body;
    body["format"] = kFormat;
    body["formatVersion"] = kFormatVersion;
    body["gameVersion"] = engine::Application::Version();
    body["exportedAt"] = LocalTime("%Y-%m-%dT%H:%M:%S");
    Json entries = Json::object();
    for (const SaveField& f : PlayerData::SaveFields())
        if (Carried(f)) entries[KeyOf(f)] = f.toText();
    body["entries"] = std::move(entries);
    body["digest"] = DigestOf(body);
    return body.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<ProfileTransfer::Plan> ProfileTransfer::Read(std::string_view text, std::string* error) {
    if (text.size() > kMaxBytes) {
        Fail(error,
             "the file is far larger than any profile export (" + std::to_string(text.size()) + " bytes)");
        return std::nullopt;
    }
    std::optional<Json> body = ParseBody(text, error);
    if (!body) return std::nullopt;
    std::optional<std::vector<std::pair<std::string, std::string>>> entries = Entries(*body, error);
    if (!entries) return std::nullopt;
    Plan plan;
    plan.entries = std::move(*entries);
    plan.gameVersion = body->value("gameVersion", "");
    plan.exportedAt = body->value("exportedAt", "");
    // A trial load into the fields, then back: the profile in memory is untouched.
    const FieldSnapshot kept;
    const std::vector<Change> before = Summarise();
    bool ok = AssignAll(plan.entries, error);
    if (ok && PlayerDataLimits::Clamp() > 0)
        ok = Fail(error, "the export holds values outside what the game allows (it was edited)");
    if (ok) plan.changes = Compare(before, Summarise());
    kept.Restore();
    if (!ok) return std::nullopt;
    return plan;
}

bool ProfileTransfer::Apply(const Plan& plan, std::string* error, bool copyFirst) {
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    std::string why;
    // Held changes go first, so the import's transaction carries the import alone.
    if (!store.Flush(&why))
        return Fail(error, "the current progress cannot be saved, nothing was imported: " + why);
    if (copyFirst && !BackupService::MakeBefore("import", &why))
        return Fail(error, "the current progress could not be backed up first, nothing was imported: " + why);
    const FieldSnapshot kept;
    if (!AssignAll(plan.entries, error)) {
        kept.Restore();
        return false;
    }
    if (!PlayerData::Save(true)) {
        store.DiscardPendingChanges();
        kept.Restore();
        PlayerData::Save(false);  // the store's memory back to the profile as it was
        return Fail(error, "the import could not be written, the progress is as it was: " +
                               store.GetWriteProblem().detail);
    }
    PlayerData::InitRuntimeData();
    LC_LOG_INFO(Save,
                "profile imported (exported " + plan.exportedAt + " by version " + plan.gameVersion + ")");
    return true;
}

std::vector<ProfileTransfer::Change> ProfileTransfer::Summarise() {
    std::vector<Change> out;
    out.push_back({"transfer_coin", std::to_string(PlayerData::coin.value), ""});
    out.push_back({"transfer_exp", std::to_string(PlayerData::exp.value), ""});
    out.push_back({"transfer_diamond", std::to_string(PlayerData::diamond.value), ""});
    out.push_back({"transfer_heroes", std::to_string(PlayerData::allHero.GetMyHeroCount()), ""});
    for (const PlayerData_Hero& h : PlayerData::allHero.heros)
        out.push_back({"transfer_hero_level:" + std::to_string(h.heroId), std::to_string(h.heroLv), ""});
    out.push_back({"transfer_maps", std::to_string(PlayerData::allMapLevel.maps.size()), ""});
    out.push_back(
        {"transfer_maps_cleared", std::to_string(PlayerData::allMapLevel.GetSucceendMapCount()), ""});
    out.push_back({"transfer_equipment", std::to_string(PlayerData::allEquips.equips.size()), ""});
    return out;
}

// Lines present on one side only read "-" on the other.
std::vector<ProfileTransfer::Change> ProfileTransfer::Compare(const std::vector<Change>& before,
                                                              const std::vector<Change>& after) {
    std::vector<Change> out;
    const auto find = [](const std::vector<Change>& list, const std::string& what) -> std::string {
        for (const Change& c : list)
            if (c.what == what) return c.before;
        return "-";
    };
    for (const Change& a : after) {
        const std::string old = find(before, a.what);
        if (old != a.before) out.push_back({a.what, old, a.before});
    }
    for (const Change& b : before)
        if (find(after, b.what) == "-") out.push_back({b.what, b.before, "-"});
    return out;
}

std::string ProfileTransfer::Describe(const Change& change, LocalizationLanguage language) {
    const std::size_t colon = change.what.find(':');
    std::string what = LocalizationManager::Instance().GetText(change.what.substr(0, colon), language);
    if (colon != std::string::npos) {
        if (const std::size_t at = what.find("{0}"); at != std::string::npos)
            what.replace(at, 3, change.what.substr(colon + 1));
    }
    return what + ": " + change.before + " \u2192 " + change.after;
}

std::optional<std::string> ProfileTransfer::ReadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        Fail(error, "cannot read " + path + ": " + ec.message());
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        Fail(error, path + " is far larger than any profile export (" + std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        Fail(error, "cannot read " + path);
        return std::nullopt;
    }
    return text.str();
}

std::optional<std::string> ProfileTransfer::WriteExportFile(std::string* error) {
    const fs::path folder = engine::Paths::DataFolder() / kExportFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / ("layercrawl-profile-" + LocalTime("%Y%m%d-%H%M%S") + ".json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << ExportText();
        if (out.flush()) return file.string();
    }
    fs::remove(file, ec);
    Fail(error, "cannot write " + file.string());
    return std::nullopt;
}

std::optional<std::string> ProfileTransfer::NewestImportFile() {
    const fs::path folder = engine::Paths::DataFolder() / kImportFolder;
    std::error_code ec;
    std::optional<fs::directory_entry> newest;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (!newest || entry.last_write_time(ec) > newest->last_write_time(ec)) newest = entry;
    }
    if (!newest) return std::nullopt;
    return newest->path().string();
}

}  // namespace lc
