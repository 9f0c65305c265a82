#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/NodeRef.h"

namespace lc::engine {
class Node;
}

namespace lc {

// Click handlers of the lobby pages' buttons, by path below a screen or by template reference.
class LobbyButtons {
  public:
    static void Wire(const engine::Node* root, std::string_view path, std::function<void()> fn);
    static void Wire(const engine::NodeRef& ref, std::function<void()> fn);
};

}  // namespace lc
