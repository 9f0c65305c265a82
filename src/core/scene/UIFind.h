#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TypeName.h"
#include "engine/scene/Node.h"

namespace lc {

// Widget lookups of screens and rows. A missing path (or a node without the asked widget) is
// logged with the path and kept in a list, so the template test can fail on it.
class UIFind {
  public:
    template <class T>
    static T* Get(const engine::Node* root, std::string_view path) {
        engine::Node* n = NodeAt(root, path);
        if (!n) return nullptr;
        T* c = n->GetComponent<T>();
        if (!c) Report(root, path, "no " + TypeName<T>() + " at");
        return c;
    }
    // The node at path below root; "" or "." is root itself.
    static engine::Node* NodeAt(const engine::Node* root, std::string_view path);

    static const std::vector<std::string>& Misses();
    static void ClearMisses();

  private:
    static void Report(const engine::Node* root, std::string_view path, const std::string& what);
};

// Typed lookup that reports a missing path: Find<engine::Text>(transform, "bg/textInfo").
template <class T>
T* Find(const engine::Node* root, std::string_view path) {
    return UIFind::Get<T>(root, path);
}

// Binds several widgets of one type from their paths: FindEach<UIText>(root, {{&textA_, "a"}}).
template <class T>
void FindEach(const engine::Node* root, std::initializer_list<std::pair<T**, std::string_view>> fields) {
    for (const auto& [field, path] : fields) *field = UIFind::Get<T>(root, path);
}

}  // namespace lc
