#include "ui/lobby/PictureCredits.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/LocalizationManager.h"
#include "core/scene/Util.h"
#include "engine/platform/Paths.h"

namespace lc {

std::string PictureCredits::Text() {
    return Text(engine::Paths::ResourceRoot() / "credits.json");
}

std::string PictureCredits::Text(const std::filesystem::path& creditsFile) {
    LocalizationManager& lang = LocalizationManager::Instance();
    std::ifstream in(creditsFile);
    const nlohmann::json sets = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!sets.is_array() || sets.empty()) return lang.GetText("credits_missing");
    std::string text = lang.GetText("credits_title");
    for (const auto& set : sets) {
        if (!set.is_object()) continue;
        // "@" breaks lines in shown texts: package scopes get the full-width sign.
        auto field = [&](const char* key) {
            std::string v = set.value(key, std::string());
            for (size_t at = v.find('@'); at != std::string::npos; at = v.find('@', at + 3))
                v.replace(at, 1, "＠");
            return v;
        };
        text += "\n\n" + Util::StringFormat(lang.GetText("credits_line"),
                                            {field("title"), field("package"), field("version"),
                                             field("license"), field("authors")});
    }
    return text;
}

}  // namespace lc
