#pragma once

#include <filesystem>
#include <string>

namespace lc {

// The credits of the picture sets the art was drawn from, as the art tool wrote them beside
// the atlases (credits.json: title, package, version, license, authors of each set).
class PictureCredits {
  public:
    // One paragraph per set, in the current language; a notice when the file is missing.
    static std::string Text();
    static std::string Text(const std::filesystem::path& creditsFile);
};

}  // namespace lc
