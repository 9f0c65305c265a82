#pragma once

#include <string>

#include "config/Configs.h"

namespace lc {

// Names of configuration records in the player's language: the record's own (Chinese) name, or in
// English the `Descs` entry "<kind>_name_<id>" when the table has one.
class ConfigNames {
  public:
    static std::string Hero(const Configs::Hero& hero);
    static std::string Map(const Configs::Map& map);
    static std::string Skill(const Configs::Skill& skill);
    static std::string Attribute(const Configs::Attribute& attribute);
    static std::string Status(const Configs::Status& status);
    static std::string Equip(const Configs::Equip& equip);
    static std::string EquipQuality(const Configs::EquipQuality& quality);
    static std::string Item(const Configs::Item& item);
    static std::string Task(const Configs::Task& task);
    static std::string Shop(const Configs::Shop& shop);
    static std::string Gift(const Configs::Cdkey& gift);
    static std::string Boss(const Configs::Boss& boss);
    static std::string Campsite(const Configs::Campsite& building);
};

}  // namespace lc
