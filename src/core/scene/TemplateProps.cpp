#include "core/scene/TemplateProps.h"

#include <mutex>

namespace lc {

namespace {
struct Pending {
    engine::TemplateRegistry::Type type;
    std::function<TemplateProps::Props()> makeProps;
};
std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}
}  // namespace

void TemplateProps::Enqueue(engine::TemplateRegistry::Type type, std::function<Props()> makeProps) {
    Queue().push_back({std::move(type), std::move(makeProps)});
}

void TemplateProps::ApplyPending() {
    std::vector<Pending> queue;
    queue.swap(Queue());
    for (auto& p : queue) {
        p.type.properties = p.makeProps();
        engine::TemplateRegistry::Instance().Register(std::move(p.type));
    }
}

}  // namespace lc
