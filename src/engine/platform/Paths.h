#pragma once

#include <filesystem>

namespace lc::engine {

// Where the program reads its packaged resources and writes its player data.
class Paths {
  public:
    // <exe dir>/assets, else <exe dir>/../assets, else the build's asset folder.
    static std::filesystem::path ResourceRoot();
    static void SetResourceRoot(std::filesystem::path p);  // empty path: back to the search
    // The data folder of the browser build, kept in the browser's IndexedDB (the page mounts it).
    static constexpr const char* kWebDataFolder = "/data";

    // --data-dir, else SDL's per-user pref path (the browser build: kWebDataFolder). Created
    // when missing.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::filesystem::path p);  // empty path: back to the default
    // What SetDataFolder set (or the default once DataFolder found it); empty before. Tests.
    static std::filesystem::path DataFolderSetting();
    static std::filesystem::path ExecutableDir();
};

}  // namespace lc::engine
