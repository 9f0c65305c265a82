#pragma once

#include <cairo.h>

#include <filesystem>
#include <set>
#include <string>

#include "SpriteSpec.h"

namespace lc::artgen {

// Drawn sprites kept on disk by a hash of everything that decides their
// pixels (recipe layers, size, picture set versions, the tool itself), so a
// rebuild redraws only what changed. Entries not used by a run are removed.
class SpriteCache {
  public:
    SpriteCache(std::filesystem::path dir, std::string salt);

    std::string KeyOf(const SpriteSpec& spec) const;
    // The cached picture, or nullptr; the caller destroys it.
    cairo_surface_t* Load(const std::string& key);
    void Store(const std::string& key, cairo_surface_t* image);
    // Marks an entry as still wanted (its atlas is unchanged and not redrawn).
    void Keep(const std::string& key) { used_.insert(key); }
    // Removes every entry this run neither loaded nor stored.
    void DropUnused() const;

    // The path of the running executable's build stamp: size and change time.
    static std::string ToolStamp();
    static std::string Hash(const std::string& text);

  private:
    std::filesystem::path FileOf(const std::string& key) const;

    std::filesystem::path dir_;
    std::string salt_;
    std::set<std::string> used_;
};

}  // namespace lc::artgen
