#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/NodeRef.h"

namespace lc::engine {

class Component;
class Node;

// Owns the root node. The root itself survives scene changes; its children are the scene's
// content. The frame loop calls Update and then, after tweens, layout and drawing, EndFrame.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The most recently created scene still alive (the game has one).
    static Scene* Current();

    Node* Root() const { return root_.get(); }
    // Start (once) and Update of every active, enabled component in tree order. Components
    // added during the walk start next frame; ones disabled or destroyed during it are skipped.
    void Update(float dt);
    // Frees what was destroyed during the frame.
    void EndFrame();
    // Destroys every child of the root that is not marked keep-on-scene-change.
    void ChangeScene();

    // Used by Node and Component: queues an end-of-frame destruction (any scene may run it).
    static void QueueDestroy(Node* node);
    static void QueueDestroy(Component* component);
    static size_t PendingDestroyCount();

  private:
    void CollectUpdatable(Node* node);

    std::unique_ptr<Node> root_;
    std::vector<Component*> updateList_;  // in tree order; rebuilt when the structure changes
    std::uint64_t listVersion_ = 0;
    bool listValid_ = false;
};

}  // namespace lc::engine
