#include "config/ConfigLanguageMag.h"

#include "config/ConfigManager.h"
#include "core/GameSettings.h"

namespace lc {

std::string ConfigLanguageMag::Get(const std::string& key) const {
    const Configs::Desc* desc = ConfigManager::Descs.Find(key);
    if (desc == nullptr) return "";
    switch (GameSettings::Instance().DefaultLanguage) {
        case LocalizationLanguage::ChineseSimplified:
            return desc->cn;
        case LocalizationLanguage::English:
            return desc->english;
    }
    return "";
}

}  // namespace lc
