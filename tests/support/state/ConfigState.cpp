// Every configuration table and where the override folder lives.
#include "GameStateGuard.h"
#include "config/ConfigManager.h"
#include "config/ConfigRegistry.h"
#include "config/TestCanChangeConfig.h"

namespace lc::test {
namespace {

using Layer = GameStateGuard::Layer;
using CM = ConfigManager;

bool NoTableLoaded() {
    for (const ConfigTableInfo& table : ConfigRegistry::Tables())
        if (table.count() != 0) return false;
    return true;
}

// Tables share their records, so a copy costs a pointer per record. With none loaded at the
// start, ClearAll also forgets the source files and repeated members of the test's loads.
const bool kTables = GameStateGuard::Register(Layer::Config, "configuration tables", [] {
    return
        [empty = NoTableLoaded(),
         keep = Keep(CM::Monsters, CM::Bosss, CM::HeroQualitys, CM::Heros, CM::HeroLvs, CM::HeroSkillLvs,
                     CM::Cdkeys, CM::Descs, CM::Skills, CM::SkillConditions, CM::SkillLvs, CM::ComposeSkills,
                     CM::Maps, CM::TestMap2_, CM::Tasks, CM::Shops, CM::CombineAwards, CM::EquipQualitys,
                     CM::EquipStars, CM::Equips, CM::Attributes, CM::Statuss, CM::Items)] {
            if (empty) ConfigManager::ClearAll();
            keep();
        };
});

const bool kOverrideFolder = GameStateGuard::Register(Layer::Config, "override folder", [] {
    return
        [folder = TestCanChangeConfig::DataFolderSetting()] { TestCanChangeConfig::SetDataFolder(folder); };
});

}  // namespace
}  // namespace lc::test
