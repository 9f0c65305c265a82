#include "config/ConfigLanguageMag.h"

#include "config/ConfigManager.h"
#include "core/LocalizationManager.h"

namespace lc {

LocalizationLanguage ConfigLanguageMag::Language() {
    return LocalizationManager::HasInstance() ? LocalizationManager::Instance().CurrentLanguage()
                                              : GameSettings::Instance().DefaultLanguage;
}

std::string ConfigLanguageMag::Get(const std::string& key) const {
    return Get(key, Language());
}

std::string ConfigLanguageMag::Get(const std::string& key, LocalizationLanguage language) const {
    const Configs::Desc* desc = ConfigManager::Descs.Find(key);
    if (desc == nullptr) return "";
    switch (language) {
        case LocalizationLanguage::ChineseSimplified:
            return desc->cn;
        case LocalizationLanguage::English:
            return desc->english;
    }
    return "";
}

std::string ConfigLanguageMag::Name(const std::string& key, const std::string& chinese) const {
    if (Language() != LocalizationLanguage::English) return chinese;
    const Configs::Desc* desc = ConfigManager::Descs.Find(key);
    return desc && !desc->english.empty() ? desc->english : chinese;
}

}  // namespace lc
