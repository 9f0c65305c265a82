#include "roles/DebuffDatas.h"

#include "roles/IdentityRemove.h"

namespace lc {

std::shared_ptr<DebuffData> DebuffDatas::Add(std::shared_ptr<DebuffData> debuff) {
    if (debuff) debuffs.push_back(debuff);
    return debuff;
}

bool DebuffDatas::Remove(const DebuffData* debuff) {
    return RemoveByIdentity(debuffs, debuff);
}

}  // namespace lc
