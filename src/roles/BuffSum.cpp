#include "roles/BuffSum.h"

namespace lc {

namespace {

template <class List, class Value>
void SumEntries(const List& list, Value valueOf, BaseRoleData& flat, BaseRoleData& rate) {
    flat.ClearData();
    rate.ClearData();
    for (const auto& entry : list) {
        if (!entry) continue;
        (entry->IsFlat() ? flat : rate).AddItem(entry->type, valueOf(*entry));
    }
}

}  // namespace

void BuffSum::Sum(const BuffDatas& list, BaseRoleData& flat, BaseRoleData& rate) {
    SumEntries(
        list.buffs, [](const BuffData& b) { return b.buffValue; }, flat, rate);
}

void BuffSum::Sum(const DebuffDatas& list, BaseRoleData& flat, BaseRoleData& rate) {
    SumEntries(
        list.debuffs, [](const DebuffData& d) { return d.debuffValue; }, flat, rate);
}

}  // namespace lc
