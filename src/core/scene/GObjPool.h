#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace lc {

// Reusable copies of a template object, each carrying a component T. Hidden copies sit at the
// front of objList; a taken copy moves to the end. Copies go under the template's parent (or
// the given parent) and are never destroyed by the pool.
template <class T>
class GObjPool {
  public:
    explicit GObjPool(engine::Node* templateObj, engine::Node* parent = nullptr)
        : template_(templateObj),
          parent_(parent ? parent : (templateObj ? templateObj->Parent() : nullptr)) {}

    T* GetObj() {
        if (!objList.empty()) {
            T* first = objList.front();
            if (!first->GetNode()->ActiveSelf()) {
                objList.erase(objList.begin());
                objList.push_back(first);
                first->GetNode()->SetActive(true);
                return first;
            }
        }
        if (!template_ || !parent_) return nullptr;
        engine::Node* copy = parent_->AddChild(template_->Clone());
        copy->SetName(std::to_string(objList.size() + 1));
        copy->SetActive(true);
        T* obj = copy->GetComponent<T>();
        if (!obj) obj = copy->template AddComponent<T>();
        objList.push_back(obj);
        return obj;
    }

    void Recycle(T* obj) {
        auto it = std::find(objList.begin(), objList.end(), obj);
        if (it == objList.end()) return;
        objList.erase(it);
        objList.insert(objList.begin(), obj);
        obj->GetNode()->SetActive(false);
    }

    void RecycleAll() {
        for (T* obj : objList) obj->GetNode()->SetActive(false);
    }

    std::vector<T*> objList;

  private:
    engine::Node* template_;
    engine::Node* parent_;
};

}  // namespace lc
