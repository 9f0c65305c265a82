#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ConfigTables.h"
#include "SpriteSpec.h"

namespace lc::artgen {

// Turns one recipe file into the list of sprites of its atlas. A recipe lists
// sprites and generators; a generator repeats a sprite for every record of a
// configuration table (or every entry of a value list) with "{var}" placeholders
// filled from the record and from derived vars.
class RecipeExpander {
  public:
    using Vars = std::map<std::string, std::string>;

    explicit RecipeExpander(const ConfigTables& tables) : tables_(tables) {}
    AtlasRecipe Expand(const nlohmann::json& recipe);
    const std::vector<std::string>& Warnings() const { return warnings_; }

    // "{name}" and "{name:N}" (first N characters) replaced from vars; unknown names throw.
    static std::string Substitute(const std::string& text, const Vars& vars);

  private:
    void ExpandEntry(const nlohmann::json& entry, AtlasRecipe& out);
    std::vector<Vars> LoopItems(const nlohmann::json& foreach) const;
    void AddDerivedVars(const nlohmann::json& derived, Vars& vars) const;
    SpriteSpec BuildSprite(const nlohmann::json& sprite, const Vars& vars) const;
    nlohmann::json Resolve(const nlohmann::json& node, const Vars& vars) const;
    nlohmann::json WithTemplate(const nlohmann::json& sprite) const;

    const ConfigTables& tables_;
    nlohmann::json templates_ = nlohmann::json::object();
    std::vector<std::string> warnings_;
};

}  // namespace lc::artgen
