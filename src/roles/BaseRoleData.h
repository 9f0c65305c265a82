#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "roles/AttackTime.h"
#include "roles/BeHurtInfo.h"
#include "roles/CritResult.h"

namespace lc {

// Attribute ids, the one numbering of attributes in the whole game.
namespace AttrId {
inline constexpr int HP = 0;
inline constexpr int HPMax = 1;
inline constexpr int atk = 2;
inline constexpr int atkSpeed = 3;
inline constexpr int def = 4;
inline constexpr int crit = 5;
inline constexpr int dodge = 6;
inline constexpr int reduceDamage = 7;
inline constexpr int addDamage = 8;
inline constexpr int suckBlood = 9;
inline constexpr int reflect = 10;
inline constexpr int hitStun = 11;
inline constexpr int hitStunTime = 12;
inline constexpr int revive = 13;
}  // namespace AttrId

// The attribute vector of every fighter and every bonus layer, with the elementary combat formulas.
class BaseRoleData {
  public:
    static constexpr int paramLength = 14;
    static constexpr double baseCritDamageRotio = 2.0;
    // Configuration arrays: element k is attribute id k + 1; element 0 also sets HP.
    static constexpr int configArrayLength = 13;

    double HP = 0.0;
    double HPMax = 0.0;
    double atk = 0.0;
    double atkSpeed = 0.0;  // attacks per minute
    double def = 0.0;
    double crit = 0.0;   // percent
    double dodge = 0.0;  // rating: dodge chance 1 - 1/(1 + dodge/100)
    double reduceDamage = 0.0;
    double addDamage = 0.0;
    double suckBlood = 0.0;    // percent
    double reflect = 0.0;      // percent
    double hitStun = 0.0;      // percent
    double hitStunTime = 0.0;  // milliseconds
    double revive = 0.0;

    std::optional<AttackTime> attackTime;  // absent until a fighter needs one
    double attackInterval = 0.0;           // seconds, last Attack_Interval()

    BaseRoleData() = default;
    explicit BaseRoleData(std::span<const double> values) { SetData(values); }
    explicit BaseRoleData(std::span<const float> values) { SetData(values); }
    explicit BaseRoleData(std::span<const int> values) { SetData(values); }
    // Comma-separated numbers; an empty text gives HP = HPMax = 404 and a warning.
    explicit BaseRoleData(std::string_view text) { SetText(text); }
    virtual ~BaseRoleData() = default;
    BaseRoleData(const BaseRoleData&) = default;
    BaseRoleData& operator=(const BaseRoleData&) = default;

    void SetData(std::span<const double> values);
    void SetData(std::span<const float> values);
    void SetData(std::span<const int> values);
    void SetText(std::string_view text);

    // Indexer by attribute id; an unknown id logs a warning, reads 0 and writes nothing.
    // Inline: fights and the simulator's checks read attributes by id on every frame.
    double Item(int id) const {
        if (!IsValidId(id)) return WarnUnknownId(id);
        return this->*kMembers[id];
    }
    void SetItem(int id, double value) {
        if (!IsValidId(id)) {
            WarnUnknownId(id);
            return;
        }
        this->*kMembers[id] = value;
    }
    void AddItem(int id, double value) { SetItem(id, Item(id) + value); }
    static bool IsValidId(int id) { return id >= 0 && id < paramLength; }

    void ClearData();
    void ClampHp();
    void ClampAll();

    bool IsDodge() const;
    bool IsHitStun() const;
    float Attack_Interval();
    CritResult GetCritResult(double damageX) const;
    double Def_Damage(double attack) const;
    double Get_LastDamage(double damage, double damageOther) const;
    static double Get_suckBloodValue(double lastDamage, double suckBloodRatio, double suckBloodOtherValue);
    double Get_ReflectValue(double lastDamage) const;

    // The shared core of a normal hit received by this vector: its dodge roll, then the attacker's
    // critical roll, defence and flat changes. `lastDamage` is the final damage; nothing is changed.
    BeHurtInfo RollNormalHit(const BaseRoleData& attacker) const;

    // Pure threshold forms of the rolls above, for a given draw r in [0, 1].
    bool IsDodgeWith(float r) const;
    bool IsHitStunWith(float r) const;
    CritResult GetCritResultWith(double damageX, float r) const;

  private:
    template <class T>
    void SetFromArray(std::span<const T> values);
    static double WarnUnknownId(int id);  // logs; 0

    static const std::array<double BaseRoleData::*, paramLength> kMembers;
};

// In attribute id order.
inline constexpr std::array<double BaseRoleData::*, BaseRoleData::paramLength> BaseRoleData::kMembers = {
    &BaseRoleData::HP,          &BaseRoleData::HPMax,     &BaseRoleData::atk,     &BaseRoleData::atkSpeed,
    &BaseRoleData::def,         &BaseRoleData::crit,      &BaseRoleData::dodge,   &BaseRoleData::reduceDamage,
    &BaseRoleData::addDamage,   &BaseRoleData::suckBlood, &BaseRoleData::reflect, &BaseRoleData::hitStun,
    &BaseRoleData::hitStunTime, &BaseRoleData::revive};

}  // namespace lc
