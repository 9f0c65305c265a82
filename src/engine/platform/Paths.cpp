#include "engine/platform/Paths.h"

#include <SDL.h>

#include <mutex>
#include <system_error>

#include "engine/platform/Log.h"

namespace lc::engine {

namespace fs = std::filesystem;

namespace {

std::mutex pathsMutex;
fs::path resourceRoot;
fs::path dataFolder;

bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

fs::path SearchResourceRoot() {
    const fs::path exe = Paths::ExecutableDir();
    if (!exe.empty()) {
        if (IsDir(exe / "assets")) return exe / "assets";
        if (IsDir(exe.parent_path() / "assets")) return exe.parent_path() / "assets";
    }
    return fs::path(LC_ASSET_DIR);
}

fs::path DefaultDataFolder() {
#if defined(__EMSCRIPTEN__)
    // The page mounts the browser's IndexedDB store here before the game starts.
    return fs::path(Paths::kWebDataFolder);
#else
    char* pref = SDL_GetPrefPath("LayerCrawl", "layercrawl");
    if (!pref) {
        LC_LOG_WARNING(General, std::string("no per-user data folder: ") + SDL_GetError() +
                                    "; using the working folder");
        return fs::current_path() / "layercrawl-data";
    }
    fs::path p(pref);
    SDL_free(pref);
    return p;
#endif
}

}  // namespace

fs::path Paths::ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path p(base);
    SDL_free(base);
    p = p.lexically_normal();
    if (!p.has_filename()) p = p.parent_path();  // SDL ends the path with a separator
    return p;
}

fs::path Paths::ResourceRoot() {
    std::lock_guard lock(pathsMutex);
    if (resourceRoot.empty()) resourceRoot = SearchResourceRoot();
    return resourceRoot;
}

void Paths::SetResourceRoot(fs::path p) {
    std::lock_guard lock(pathsMutex);
    resourceRoot = std::move(p);
}

fs::path Paths::DataFolder() {
    std::lock_guard lock(pathsMutex);
    if (dataFolder.empty()) dataFolder = DefaultDataFolder();
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    return dataFolder;
}

fs::path Paths::DataFolderSetting() {
    std::lock_guard lock(pathsMutex);
    return dataFolder;
}

void Paths::SetDataFolder(fs::path p) {
    std::lock_guard lock(pathsMutex);
    dataFolder = std::move(p);
}

}  // namespace lc::engine
