#include "ui/lobby/LobbyButtons.h"

#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "ui/widgets/UIButton.h"

namespace lc {

void LobbyButtons::Wire(const engine::Node* root, std::string_view path, std::function<void()> fn) {
    if (auto* b = Find<UIButton>(root, path)) b->onClick.AddListener(std::move(fn));
}

void LobbyButtons::Wire(const engine::NodeRef& ref, std::function<void()> fn) {
    engine::Node* n = ref.Get();
    if (auto* b = n ? n->GetComponent<UIButton>() : nullptr) b->onClick.AddListener(std::move(fn));
}

}  // namespace lc
