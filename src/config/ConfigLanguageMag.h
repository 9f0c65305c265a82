#pragma once

#include <string>

namespace lc {

// Texts of the `Descs` table in the language chosen by the settings.
class ConfigLanguageMag {
  public:
    // The text of `key` in the settings' default language; "" when the key is absent.
    std::string Get(const std::string& key) const;
};

}  // namespace lc
