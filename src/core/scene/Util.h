#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/scene/UIArg.h"

namespace lc::engine {
class Node;
}

namespace lc {

class Util {
  public:
    // A new node stretched over its parent (anchors (0,0)-(1,1), zero offsets), under parent, or
    // under the current scene's root when parent is null.
    static engine::Node* CreateFullscreenUI(const std::string& name, engine::Node* parent);
    // The two characters '\' 'n' and every '@' become line breaks; then {0}, {1}, ... are filled
    // with the text form of args when args is not empty ("{{" and "}}" are literal braces).
    static std::string StringFormat(std::string_view txt, const UIArgs& args = {});
    // Only the placeholder filling.
    static std::string FillPlaceholders(std::string_view txt, const UIArgs& args);
    // The language table's text of key in the player's language, through StringFormat.
    static std::string LangText(const std::string& key, const UIArgs& args = {});
};

}  // namespace lc
