#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace lc::artgen {

// The two vector picture sets installed by npm (tools/artgen/package.json):
// colour emoji, one SVG file per code point sequence, and the silhouette set,
// one JSON file of SVG bodies. Missing packages or names are errors: the art
// never falls back to glyphs quietly.
class PictureLibrary {
  public:
    explicit PictureLibrary(std::filesystem::path packagesDir);

    // SVG document of an emoji ("1f43a", "1f9d9-200d-2642-fe0f").
    std::string EmojiSvg(const std::string& code) const;
    // SVG document of a silhouette filled with one colour ("#RRGGBB").
    std::string IconSvg(const std::string& name, const std::string& fill) const;
    // Name, version, licence and authors of both sets, as read from their packages.
    nlohmann::json Credits() const;
    // Changes whenever an installed set changes version.
    std::string VersionKey() const;

    static constexpr const char* kEmojiPackage = "@twemoji/svg";
    static constexpr const char* kIconPackage = "@iconify-json/game-icons";

  private:
    const nlohmann::json& Icons() const;
    nlohmann::json PackageJson(const char* package) const;

    std::filesystem::path dir_;
    mutable nlohmann::json icons_;  // read on first use: 6 MB
};

}  // namespace lc::artgen
