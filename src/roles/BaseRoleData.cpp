#include "roles/BaseRoleData.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <vector>

#include "core/MathfHelp.h"
#include "engine/platform/FloatChars.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "roles/AttributeLimits.h"

namespace lc {

namespace {

using engine::Log;

double ParsePiece(std::string_view piece) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t' || piece.back() == '\r'))
        piece.remove_suffix(1);
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    double value = 0.0;
    auto [end, ec] = engine::FloatChars::Read(piece.data(), piece.data() + piece.size(), value);
    if (ec != std::errc() || end != piece.data() + piece.size()) return 0.0;
    return value;
}

}  // namespace

template <class T>
void BaseRoleData::SetFromArray(std::span<const T> values) {
    if (values.size() < static_cast<std::size_t>(configArrayLength)) {
        LC_LOG_ERROR(Battle, "attribute array needs 13 numbers, got " + std::to_string(values.size()));
    }
    if (values.empty()) return;
    HP = HPMax = static_cast<double>(values[0]);
    const std::size_t n = std::min<std::size_t>(values.size(), configArrayLength);
    for (std::size_t k = 1; k < n; ++k) SetItem(static_cast<int>(k) + 1, static_cast<double>(values[k]));
}

void BaseRoleData::SetData(std::span<const double> values) {
    SetFromArray(values);
}
void BaseRoleData::SetData(std::span<const float> values) {
    SetFromArray(values);
}
void BaseRoleData::SetData(std::span<const int> values) {
    SetFromArray(values);
}

void BaseRoleData::SetText(std::string_view text) {
    if (text.empty()) {
        HP = HPMax = 404.0;
        LC_LOG_WARNING(Battle, "no data");
        return;
    }
    std::vector<double> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        values.push_back(ParsePiece(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    SetData(std::span<const double>(values));
}

double BaseRoleData::WarnUnknownId(int id) {
    LC_LOG_WARNING(Battle, "unknown role attribute index: " + std::to_string(id));
    return 0.0;
}

void BaseRoleData::ClearData() {
    for (int id = 0; id < paramLength; ++id) SetItem(id, 0.0);
}

void BaseRoleData::ClampHp() {
    HP = std::min(HP, HPMax);
}

void BaseRoleData::ClampAll() {
    if (auto b = AttributeLimits::Get(AttrId::HPMax)) HPMax = MathfHelp::Clamp(HPMax, b->min, b->max);
    HP = std::min(HP, HPMax);
    for (int id = AttrId::atk; id <= AttrId::revive; ++id) {
        if (auto b = AttributeLimits::Get(id)) SetItem(id, MathfHelp::Clamp(Item(id), b->min, b->max));
    }
}

bool BaseRoleData::IsDodgeWith(float r) const {
    const float threshold = 1.0f / (static_cast<float>(dodge) / 100.0f + 1.0f);
    return r >= threshold;
}

bool BaseRoleData::IsHitStunWith(float r) const {
    return r < static_cast<float>(hitStun) / 100.0f;
}

bool BaseRoleData::IsDodge() const {
    return IsDodgeWith(engine::RandomService::Instance().Value01());
}

bool BaseRoleData::IsHitStun() const {
    return IsHitStunWith(engine::RandomService::Instance().Value01());
}

float BaseRoleData::Attack_Interval() {
    attackInterval = 60000.0 / atkSpeed / 1000.0;
    return static_cast<float>(attackInterval);
}

CritResult BaseRoleData::GetCritResultWith(double damageX, float r) const {
    const float threshold = r * 100.0f;
    if (!(damageX > 0.0)) damageX = atk;
    CritResult result;
    result.isCrit = crit > static_cast<double>(threshold);
    result.critAtk =
        result.isCrit ? std::max(baseCritDamageRotio, (crit - 100.0) / 100.0 + 2.0) * damageX : 0.0;
    result.baseAtk = damageX;
    return result;
}

CritResult BaseRoleData::GetCritResult(double damageX) const {
    // The draw comes first, whatever the amount.
    const float r = engine::RandomService::Instance().Value01();
    return GetCritResultWith(damageX, r);
}

BeHurtInfo BaseRoleData::RollNormalHit(const BaseRoleData& attacker) const {
    BeHurtInfo info;
    if (IsDodge()) {
        info.isDodge = true;
        return info;
    }
    const CritResult crit = attacker.GetCritResult(0);
    const double damage = Def_Damage(crit.isCrit ? crit.critAtk : crit.baseAtk);
    info.lastDamage = Get_LastDamage(damage, attacker.addDamage);
    info.isCrit = crit.isCrit;
    return info;
}

double BaseRoleData::Def_Damage(double attack) const {
    return attack / (def / 100.0 + 1.0);
}

double BaseRoleData::Get_LastDamage(double damage, double damageOther) const {
    return std::max(1.0, damage + damageOther - reduceDamage);
}

double BaseRoleData::Get_suckBloodValue(double lastDamage, double suckBloodRatio,
                                        double suckBloodOtherValue) {
    return lastDamage * suckBloodRatio / 100.0 + suckBloodOtherValue;
}

double BaseRoleData::Get_ReflectValue(double lastDamage) const {
    constexpr float kPercent = 0.01f;  // single precision on purpose: the reflected share is pinned to it
    return reflect * static_cast<double>(kPercent) * lastDamage;
}

}  // namespace lc
