#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GameSettings.h"
#include "core/Singleton.h"

namespace lc {

// The language table repeats a key for one language.
class LocalizationLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The widget texts: the language table (key, Chinese, English; tab-separated) looked up by
// key in the current language, which is kept in the preference store.
class LocalizationManager : public Singleton<LocalizationManager> {
    friend class Singleton<LocalizationManager>;

  public:
    static constexpr const char* kPrefsKey = "localization_language";

    using Texts = std::unordered_map<std::string, std::string>;
    using LanguageData = std::map<LocalizationLanguage, Texts>;
    using Listener = std::function<void()>;

    LocalizationLanguage CurrentLanguage() const { return currentLanguage_; }

    // The text of `key` in the current language, or the key itself when the table has none;
    // "" for an empty key.
    std::string GetText(const std::string& key);
    std::string GetText(const std::string& key, LocalizationLanguage language);
    // GetText through TextFormat::Format: line breaks, then {0}, {1}, ... from args.
    std::string FormatText(const std::string& key, std::span<const std::string> args = {});

    // Stores a new language and tells the listeners; nothing when it is the current one.
    void SetLanguage(LocalizationLanguage language);

    // Listeners run in the order they were added; the id removes one.
    int AddLanguageChanged(Listener listener);
    void RemoveLanguageChanged(int id);

    // The loaded data (loading it if needed); ResetData forgets it so the next lookup reloads.
    const LanguageData& GetKes();
    void ResetData();

    // Reads a language table. Lines end in CR LF, LF or CR; empty lines and empty fields are
    // dropped; field 1 is the key, 2 the Chinese text, 3 the English text, the rest ignored.
    // Throws LocalizationLoadError when a key repeats within one language.
    static LanguageData Parse(std::string_view table);

  private:
    LocalizationManager() = default;
    void OnInit() override;
    void LoadIfNeeded();

    LanguageData languageData_;
    LocalizationLanguage currentLanguage_ = LocalizationLanguage::ChineseSimplified;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace lc
