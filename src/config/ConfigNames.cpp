#include "config/ConfigNames.h"

#include "config/ConfigManager.h"

namespace lc {
namespace {
std::string Named(const char* kind, int id, const std::string& chinese) {
    return ConfigManager::LanguageMag.Name(std::string(kind) + "_name_" + std::to_string(id), chinese);
}
}  // namespace

std::string ConfigNames::Hero(const Configs::Hero& hero) {
    return Named("hero", hero.heroId, hero.heroName);
}
std::string ConfigNames::Map(const Configs::Map& map) {
    return Named("map", map.mapId, map.mapName);
}
std::string ConfigNames::Skill(const Configs::Skill& skill) {
    return Named("skill", skill.skillId, skill.skillName);
}
std::string ConfigNames::Attribute(const Configs::Attribute& attribute) {
    return Named("attribute", attribute.attributeId, attribute.attributeName);
}
std::string ConfigNames::Status(const Configs::Status& status) {
    return Named("status", status.statusId, status.statusName);
}
std::string ConfigNames::Equip(const Configs::Equip& equip) {
    return Named("equip", equip.equipId, equip.equipName);
}
std::string ConfigNames::EquipQuality(const Configs::EquipQuality& quality) {
    return Named("equip_quality", quality.equipQualityLv, quality.QualityName);
}
std::string ConfigNames::Item(const Configs::Item& item) {
    return Named("item", item.itemId, item.itemName);
}
std::string ConfigNames::Task(const Configs::Task& task) {
    return Named("task", task.taskId, task.name);
}
std::string ConfigNames::Shop(const Configs::Shop& shop) {
    return Named("shop", shop.shopItemId, shop.shopItemName);
}
std::string ConfigNames::Gift(const Configs::Cdkey& gift) {
    return Named("gift", gift.giftId, gift.desc);
}
std::string ConfigNames::Boss(const Configs::Boss& boss) {
    return Named("boss", boss.bossId, boss.desc);
}
std::string ConfigNames::Campsite(const Configs::Campsite& building) {
    return Named("campsite", building.buildingId, building.buildingName);
}

}  // namespace lc
