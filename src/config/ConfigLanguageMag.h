#pragma once

#include <string>

#include "core/GameSettings.h"

namespace lc {

// Texts of the `Descs` table in the player's language: the settings' default language until the
// language manager has started (which starts from that default), then the language chosen.
class ConfigLanguageMag {
  public:
    // The text of `key`; "" when the key is absent.
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& key, LocalizationLanguage language) const;
    // A configuration record's own text (a name) in the player's language: in English the Descs
    // entry `key`'s English text when there is one, otherwise `chinese` itself.
    std::string Name(const std::string& key, const std::string& chinese) const;
    static LocalizationLanguage Language();
};

}  // namespace lc
