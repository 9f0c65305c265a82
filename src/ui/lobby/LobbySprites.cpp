#include "ui/lobby/LobbySprites.h"

#include <algorithm>
#include <filesystem>

#include "core/GameSettings.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc {

namespace {
std::string AtlasOf(const std::string& setting) {
    return std::filesystem::path(setting).filename().string();
}
}  // namespace

const std::map<int, std::string>& LobbySprites::QualityNames() {
    static const std::map<int, std::string> names = {{1, "N"}, {2, "R"}, {3, "SR"}, {4, "SSR"}};
    return names;
}

std::string LobbySprites::Quality(int quality) {
    auto it = QualityNames().find(quality);
    return MapAndHero(it == QualityNames().end() ? "N" : it->second);
}

std::string LobbySprites::MapAndHero(const std::string& name) {
    return AtlasOf(GameSettings::Instance().SA_MapAndHero) + "/" + name;
}

std::string LobbySprites::Equip(const std::string& name) {
    return AtlasOf(GameSettings::Instance().SA_Equip) + "/" + name;
}

std::string LobbySprites::EquipFrame(int quality) {
    return Equip("zhuangbeige-" + std::to_string(std::clamp(quality, 1, 4)));
}

bool LobbySprites::Exists(const std::string& ref) {
    const engine::SpriteCatalog* catalog = engine::SpriteCatalog::Current();
    return !catalog || catalog->Find(ref).has_value();
}

}  // namespace lc
