#include "core/LocalizationManager.h"

#include <fstream>
#include <iterator>

#include "core/TextFormat.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"

namespace lc {

namespace {

constexpr LocalizationLanguage kLanguages[] = {LocalizationLanguage::ChineseSimplified,
                                               LocalizationLanguage::English};

bool IsLanguage(int value) {
    for (LocalizationLanguage l : kLanguages) {
        if (static_cast<int>(l) == value) return true;
    }
    return false;
}

struct Line {
    std::size_t number;  // from 1, counting empty lines too
    std::string_view text;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t number = 1;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) lines.push_back({number, text.substr(start, i - start)});
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
        ++number;
    }
    return lines;
}

std::vector<std::string_view> NonEmptyFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t tab = line.find('\t', start);
        std::size_t end = tab == std::string_view::npos ? line.size() : tab;
        if (end > start) fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

void AddText(LocalizationManager::Texts& texts, std::string_view key, std::string_view text,
             std::size_t lineNo) {
    if (!texts.emplace(std::string(key), std::string(text)).second) {
        throw LocalizationLoadError("language table line " + std::to_string(lineNo) + ": key \"" +
                                    std::string(key) + "\" repeats");
    }
}

std::string ReadLanguageResource() {
    const std::filesystem::path path =
        engine::Paths::ResourceRoot() / GameSettings::Instance().LanguageResource;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LC_LOG_ERROR(General, "language table not found: " + path.string());
        return "";
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

}  // namespace

LocalizationManager::LanguageData LocalizationManager::Parse(std::string_view table) {
    LanguageData data;
    for (LocalizationLanguage l : kLanguages) data[l];
    for (const Line& line : SplitLines(table)) {
        const std::vector<std::string_view> fields = NonEmptyFields(line.text);
        if (fields.size() >= 2)
            AddText(data[LocalizationLanguage::ChineseSimplified], fields[0], fields[1], line.number);
        if (fields.size() >= 3)
            AddText(data[LocalizationLanguage::English], fields[0], fields[2], line.number);
    }
    return data;
}

void LocalizationManager::OnInit() {
    LoadIfNeeded();
    engine::PrefsStore& prefs = engine::PrefsStore::Instance();
    const int stored = prefs.GetInt(kPrefsKey, -1);
    if (prefs.HasKey(kPrefsKey) && IsLanguage(stored)) {
        currentLanguage_ = static_cast<LocalizationLanguage>(stored);
        return;
    }
    // First start, or a stored value that names no language: the settings' default.
    currentLanguage_ = GameSettings::Instance().DefaultLanguage;
    prefs.SetInt(kPrefsKey, static_cast<int>(currentLanguage_));
}

void LocalizationManager::LoadIfNeeded() {
    if (!languageData_.empty()) return;
    // Parse into a fresh map so a failed load leaves nothing half-filled behind.
    languageData_ = Parse(ReadLanguageResource());
}

std::string LocalizationManager::GetText(const std::string& key) {
    return GetText(key, currentLanguage_);
}

std::string LocalizationManager::GetText(const std::string& key, LocalizationLanguage language) {
    if (key.empty()) return "";
    LoadIfNeeded();
    auto lang = languageData_.find(language);
    if (lang == languageData_.end()) return key;
    auto it = lang->second.find(key);
    return it == lang->second.end() ? key : it->second;
}

std::string LocalizationManager::FormatText(const std::string& key, std::span<const std::string> args) {
    return TextFormat::Format(GetText(key), args);
}

void LocalizationManager::SetLanguage(LocalizationLanguage language) {
    if (language == currentLanguage_) return;
    currentLanguage_ = language;
    engine::PrefsStore::Instance().SetInt(kPrefsKey, static_cast<int>(language));
    // A listener may remove itself; run over a copy.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener();
}

int LocalizationManager::AddLanguageChanged(Listener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void LocalizationManager::RemoveLanguageChanged(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

const LocalizationManager::LanguageData& LocalizationManager::GetKes() {
    LoadIfNeeded();
    return languageData_;
}

void LocalizationManager::ResetData() {
    languageData_.clear();
}

}  // namespace lc
