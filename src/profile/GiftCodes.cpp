#include "profile/GiftCodes.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "profile/PlayerData.h"

namespace lc {

namespace {
constexpr int kStoneItemId = 1;

char FoldAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

// Codes are compared byte by byte with ASCII letters folded; other bytes (UTF-8 of any other
// script) must match exactly.
bool GiftCodes::EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

const Configs::Cdkey* GiftCodes::Find(const std::string& input) {
    for (const auto& e : ConfigManager::Cdkeys)
        if (EqualsIgnoreCase(e.record->cdkey, input)) return e.record.get();
    return nullptr;
}

GiftCodes::Outcome GiftCodes::Redeem(const std::string& input) {
    Outcome out;
    if (input.empty()) {
        out.result = Result::Empty;
        return out;
    }
    out.record = Find(input);
    if (out.record == nullptr) {
        out.result = Result::Unknown;
        return out;
    }
    if (PlayerData::allEquips.IsUsedCDKey(out.record->cdkey)) {
        out.result = Result::Used;
        return out;
    }
    PlayerData::allEquips.UseCDKey(out.record->cdkey);
    PayAwards(*out.record);
    out.openedMaps = OpenMaps(*out.record);
    out.result = Result::Redeemed;
    return out;
}

void GiftCodes::PayAwards(const Configs::Cdkey& record) {
    PlayerData::exp.Add(record.awardExp, true);
    PlayerData::coin.Add(record.awardCoin, true);
    PlayerData::diamond.Add(record.awardDiamond, true);
    if (record.awardEquip) {
        for (int id : *record.awardEquip) {
            if (ConfigManager::Equips.Contains(id))
                PlayerData::allEquips.AddEquip(id, 0, 0);
            else
                LC_LOG_ERROR(Save, "gift code award equipment not in the equipment table: gift " +
                                       std::to_string(record.giftId) + " equipment " + std::to_string(id));
        }
    }
    if (record.awardStone > 0) PlayerData::allItems.AddItem(kStoneItemId, record.awardStone);
}

std::vector<int> GiftCodes::OpenMaps(const Configs::Cdkey& record) {
    std::vector<int> opened;
    if (!record.openMap) return opened;
    for (int id : *record.openMap) {
        const Configs::Map* map = ConfigManager::Maps.Find(id);
        if (map == nullptr) continue;
        opened.push_back(id);
        PlayerData_MapLevel& m = PlayerData::allMapLevel.AddMap(id);
        if (m.succeedLevelCount <= 0) m.succeedLevelCount = 1;
        // Deepest layer reached never goes down: a code given after deeper runs keeps them.
        if (map->bossLayers && !map->bossLayers->empty())
            m.succeedMaxLayer = std::max(m.succeedMaxLayer, map->bossLayers->back());
    }
    return opened;
}

}  // namespace lc
