// The layer rule of the architecture, checked on every include under src/: a folder includes
// only its own layer and the layers below it, and only engine/sdl uses SDL's video API.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lc {
namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* name;
    std::vector<std::string> folders;  // under src/; the longest matching folder decides
    std::vector<std::string> below;    // the layers it builds on directly
};

// Lowest first. The engine knows nothing of the game; the pure game logic (core to the battle
// model) sees only the platform and the preference store, never the scene or the widgets; the
// services (adverts, sign-in) sit under the scene-bound game code, which sits under the
// screens; the app sits on everything.
const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {"platform", {"engine/platform"}, {}},
        {"prefs", {"engine/prefs"}, {"platform"}},
        {"engine",
         {"engine/scene", "engine/ui", "engine/tween", "engine/input", "engine/res", "engine/audio"},
         {"platform"}},
        {"sdl", {"engine/sdl"}, {"engine"}},
        {"core", {"core"}, {"prefs"}},
        {"config", {"config"}, {"core"}},
        {"profile", {"profile"}, {"config"}},
        {"roles", {"roles"}, {"profile"}},
        {"battle model", {"battle/map", "battle/combat"}, {"roles"}},
        {"services", {"ads", "compliance"}, {"battle model", "engine"}},
        {"scene", {"core/scene"}, {"services"}},
        {"widgets", {"ui/widgets"}, {"scene"}},
        {"battle scene", {"battle/map/board", "battle/combat/actors"}, {"widgets"}},
        {"screens", {"ui"}, {"battle scene"}},
        {"debug", {"debug"}, {"screens"}},
        {"startup", {"startup"}, {"debug"}},
        {"app", {"app"}, {"startup", "sdl"}},
    };
    return layers;
}

// The layer of a path under src/ ("battle/map/board/GridItem.cpp"), or nothing.
std::optional<std::string> LayerOf(const std::string& path) {
    std::optional<std::string> best;
    std::size_t bestLength = 0;
    for (const Layer& layer : Layers()) {
        for (const std::string& folder : layer.folders) {
            const bool inside = path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                                path[folder.size()] == '/';
            if (inside && folder.size() > bestLength) {
                best = layer.name;
                bestLength = folder.size();
            }
        }
    }
    return best;
}

// Every layer `name` may include: itself and everything below it.
std::set<std::string> Reachable(const std::string& name) {
    std::set<std::string> seen;
    std::vector<std::string> todo = {name};
    while (!todo.empty()) {
        const std::string next = todo.back();
        todo.pop_back();
        if (!seen.insert(next).second) continue;
        for (const Layer& layer : Layers())
            if (next == layer.name) todo.insert(todo.end(), layer.below.begin(), layer.below.end());
    }
    return seen;
}

// "" when `file` may include `header` (both under src/), else why not.
std::string IncludeProblem(const std::string& file, const std::string& header) {
    const auto from = LayerOf(file);
    const auto to = LayerOf(header);
    if (!from) return file + " is in no layer";
    if (!to) return header + " is in no layer";
    if (Reachable(*from).count(*to)) return "";
    return file + " (" + *from + ") includes " + header + " (" + *to + ")";
}

// SDL's window, renderer, texture and GL calls and types.
const std::regex& SdlVideo() {
    static const std::regex video(
        R"(\bSDL_(CreateWindow\w*|DestroyWindow|Window|Renderer|Render\w+|CreateRenderer|Texture|)"
        R"(CreateTexture\w*|DestroyTexture|INIT_VIDEO|GL_\w+|GetWindow\w*|SetWindow\w*)\b|)"
        R"(<SDL_(video|render|opengl|vulkan|syswm)\.h>)");
    return video;
}

// "" when the line (code of `file`) may touch SDL video, else why not.
std::string SdlProblem(const std::string& file, std::string line) {
    if (LayerOf(file) == std::optional<std::string>("sdl")) return "";
    if (const auto comment = line.find("//"); comment != std::string::npos) line.resize(comment);
    if (line.find("SDL_") == std::string::npos) return "";  // std::regex is slow: most lines skip it
    std::smatch m;
    if (!std::regex_search(line, m, SdlVideo())) return "";
    return file + " uses " + m.str() + " outside engine/sdl";
}

// Every problem in the tree under `src`, as "file:line: why".
std::vector<std::string> ScanTree(const fs::path& src) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::string why = SdlProblem(file, line);
            std::smatch m;
            if (why.empty() && line.find('#') != std::string::npos && std::regex_search(line, m, include) &&
                fs::exists(src / m.str(1)))
                why = IncludeProblem(file, m.str(1));
            if (!why.empty()) problems.push_back(file + ":" + std::to_string(number) + ": " + why);
        }
    }
    std::sort(problems.begin(), problems.end());
    return problems;
}

TEST(IncludeLayersTest, EveryLayerNamedBelowExists) {
    std::set<std::string> names;
    for (const Layer& layer : Layers()) {
        for (const std::string& below : layer.below)
            EXPECT_TRUE(names.count(below)) << layer.name << " -> " << below;
        names.insert(layer.name);  // only layers listed earlier: the order has no cycle
    }
}

TEST(IncludeLayersTest, UpwardIncludesAreRefused) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"ads/AdService.cpp", "ui/widgets/UIText.h", false},
        {"ads/LocalAdNetwork.cpp", "core/scene/Util.h", false},
        {"compliance/SignInService.cpp", "core/scene/Util.h", false},
        {"battle/map/board/BattleGridsManager.cpp", "ui/battle/UIBattleSelectSkill.h", false},
        {"profile/SaveCodec.h", "engine/res/Template.h", false},
        {"roles/HeroBattleData.cpp", "engine/scene/Node.h", false},
        {"battle/combat/SkillData.h", "engine/ui/Text.h", false},
        {"core/GameSettings.cpp", "core/scene/Util.h", false},
        {"config/ConfigManager.cpp", "profile/PlayerData.h", false},
        {"engine/ui/Text.cpp", "core/GameSettings.h", false},
        {"engine/ui/Text.cpp", "engine/sdl/SceneRenderer.h", false},
        {"engine/res/Template.cpp", "engine/prefs/PrefsStore.h", false},
        {"ui/widgets/UIText.cpp", "ui/battle/UIBattle.h", false},
        {"startup/LaunchScene.cpp", "app/GameSession.h", false},
        {"tools/Gen.cpp", "core/GameSettings.h", false},  // a folder outside every layer
        {"profile/SaveCodec.h", "engine/platform/JsonLimits.h", true},
        {"core/LocalizationManager.cpp", "engine/prefs/PrefsStore.h", true},
        {"battle/map/board/GridItem.cpp", "ui/widgets/Skill_IconHelp.h", true},
        {"battle/map/board/GridItem.cpp", "battle/map/BattleDataManager.h", true},
        {"ui/battle/UIBattle.cpp", "battle/map/board/BattleGridsManager.h", true},
        {"ui/ads/UIAdOverlay.cpp", "ads/AdPresenter.h", true},
        {"compliance/TestAntiAddiction.h", "engine/scene/Component.h", true},
        {"engine/ui/Text.cpp", "engine/scene/Node.h", true},
        {"app/GameSession.cpp", "engine/sdl/GameWindow.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludeProblem(c.file, c.header).empty(), c.allowed) << c.file << " -> " << c.header;
}

TEST(IncludeLayersTest, OnlyTheSdlLayerTouchesSdlVideo) {
    struct Case {
        const char* file;
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/ui/Image.cpp", "    SDL_RenderCopy(renderer, texture, nullptr, &rect);", false},
        {"app/GameSession.cpp", "SDL_Window* w = SDL_CreateWindow(\"x\", 0, 0, 1, 1, 0);", false},
        {"engine/res/FontCache.cpp", "#include <SDL_render.h>", false},
        {"engine/sdl/ImageDrawer.cpp", "    SDL_RenderCopy(renderer, texture, nullptr, &rect);", true},
        {"engine/res/SpriteAtlas.cpp", "    SDL_Surface* raw = IMG_Load(path);", true},
        {"engine/platform/Paths.cpp", "    char* base = SDL_GetPrefPath(org, app);", true},
        {"app/GameSession.cpp", "    window_->Clear(0x14, 0x1A, 0x2E);  // not SDL_RenderClear", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlProblem(c.file, c.line).empty(), c.allowed) << c.file << ": " << c.line;
}

TEST(IncludeLayersTest, TheSourceTreeKeepsItsLayers) {
    const fs::path src = fs::path(LC_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    const std::vector<std::string> problems = ScanTree(src);
    std::ostringstream all;
    for (const std::string& p : problems) all << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " include(s) across the layers:" << all.str();
}

}  // namespace
}  // namespace lc
