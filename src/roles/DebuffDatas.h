#pragma once

#include <memory>
#include <vector>

#include "roles/DebuffData.h"

namespace lc {

class DebuffDatas {
  public:
    std::vector<std::shared_ptr<DebuffData>> debuffs;

    std::shared_ptr<DebuffData> Add(std::shared_ptr<DebuffData> debuff);
    // Removes exactly this record object; an equal copy stays.
    bool Remove(const DebuffData* debuff);
    void Clear() { debuffs.clear(); }
};

}  // namespace lc
