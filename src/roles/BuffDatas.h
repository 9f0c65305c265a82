#pragma once

#include <memory>
#include <vector>

#include "roles/BuffData.h"

namespace lc {

class BuffDatas {
  public:
    std::vector<std::shared_ptr<BuffData>> buffs;

    std::shared_ptr<BuffData> Add(std::shared_ptr<BuffData> buff);
    // Removes exactly this record object; an equal copy stays.
    bool Remove(const BuffData* buff);
    void Clear() { buffs.clear(); }
};

}  // namespace lc
