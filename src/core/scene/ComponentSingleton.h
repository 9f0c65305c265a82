#pragma once

#include <stdexcept>
#include <string>

#include "core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Scene.h"

namespace lc {

// Class name without its namespaces ("lc::AssetManager" -> "AssetManager").
inline std::string ShortTypeName(const std::string& full) {
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// A manager that lives on its own scene object. The first read of Instance() (or the first
// after its object was destroyed) makes a new object named after T under the current scene's
// root, attaches a T and keeps the object across scene changes. No search for an existing one.
template <typename T>
class ComponentSingleton : public engine::Component {
  public:
    static T& Instance() {
        if (!Alive()) {
            engine::Scene* scene = engine::Scene::Current();
            if (!scene) throw std::logic_error(ShortTypeName(TypeName<T>()) + " needs a scene");
            engine::Node* node = scene->Root()->CreateChild(ShortTypeName(TypeName<T>()));
            node->SetKeepOnSceneChange(true);
            instance_ = node->AddComponent<T>();
            node_ = node->Ref();
        }
        return *instance_;
    }
    static bool HasInstance() { return Alive(); }

  private:
    static bool Alive() { return instance_ && node_.Get() && !instance_->IsDestroyed(); }
    static inline T* instance_ = nullptr;
    static inline engine::NodeRef node_;
};

}  // namespace lc
