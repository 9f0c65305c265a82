#include "profile/SaveMigrations.h"

#include <utility>

namespace lc {

std::vector<SaveMigrations::Step>& SaveMigrations::Steps() {
    // A change of a saved field's shape adds its conversion here, oldest first.
    static std::vector<Step> steps;
    return steps;
}

int SaveMigrations::CurrentVersion() {
    return static_cast<int>(Steps().size());
}

void SaveMigrations::Run(int storedVersion, Texts& texts) {
    const std::vector<Step>& steps = Steps();
    for (std::size_t v = storedVersion < 0 ? 0 : static_cast<std::size_t>(storedVersion); v < steps.size();
         ++v)
        steps[v](texts);
}

void SaveMigrations::Add(Step step) {
    Steps().push_back(std::move(step));
}

void SaveMigrations::RemoveLast() {
    if (!Steps().empty()) Steps().pop_back();
}

}  // namespace lc
