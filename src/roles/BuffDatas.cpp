#include "roles/BuffDatas.h"

#include "roles/IdentityRemove.h"

namespace lc {

std::shared_ptr<BuffData> BuffDatas::Add(std::shared_ptr<BuffData> buff) {
    if (buff) buffs.push_back(buff);
    return buff;
}

bool BuffDatas::Remove(const BuffData* buff) {
    return RemoveByIdentity(buffs, buff);
}

}  // namespace lc
