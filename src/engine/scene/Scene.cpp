#include "engine/scene/Scene.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace lc::engine {

namespace {
Scene* gCurrent = nullptr;

struct PendingComponent {
    std::shared_ptr<NodeRef::Life> node;
    Component* component;
};
// Destruction requests of the frame; weak so a node freed meanwhile is just skipped.
std::vector<std::shared_ptr<NodeRef::Life>> gPendingNodes;
std::vector<PendingComponent> gPendingComponents;
}  // namespace

Scene::Scene() : root_(std::make_unique<Node>("Root")) {
    root_->SetSceneRecursive(this);
    root_->RefreshActiveInHierarchy();
    root_->Rect().SetAnchors({0, 0}, {0, 0});
    root_->Rect().SetPivot({0, 0});
    root_->Rect().SetSizeDelta({0, 0});
    gCurrent = this;
}

Scene::~Scene() {
    root_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Scene* Scene::Current() {
    return gCurrent;
}

void Scene::CollectUpdatable(Node* node) {
    if (!node->ActiveSelf() || node->IsDestroyed() || node->UpdateComponentCount() == 0) return;
    for (const auto& c : node->Components()) {
        if (c->Enabled() && !c->IsDestroyed() && !c->updateless_) updateList_.push_back(c.get());
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) CollectUpdatable(node->Child(i));
}

void Scene::Update(float dt) {
    // The walk is the same while nothing was added, moved, switched or destroyed.
    if (!listValid_ || listVersion_ != Node::UpdateListVersion()) {
        updateList_.clear();
        CollectUpdatable(root_.get());
        listVersion_ = Node::UpdateListVersion();
        listValid_ = true;
    }
    // Nothing is freed during the frame, so the pointers stay valid through the walk. One found
    // to have no Update is dropped as the walk goes, without walking the tree again.
    size_t kept = 0;
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        c->RunFrame(dt);
        if (!c->updateless_) updateList_[kept++] = c;
    }
    updateList_.resize(kept);
}

void Scene::EndFrame() {
    // Destruction callbacks may destroy more; loop until the queues are empty.
    while (!gPendingNodes.empty() || !gPendingComponents.empty()) {
        auto comps = std::move(gPendingComponents);
        gPendingComponents.clear();
        for (auto& p : comps) {
            if (p.node->node) p.node->node->RemoveDestroyedComponents();
        }
        auto nodes = std::move(gPendingNodes);
        gPendingNodes.clear();
        for (auto& life : nodes) {
            Node* n = life->node;
            if (!n || !n->Parent()) continue;  // already freed, or a detached root its holder frees
            std::unique_ptr<Node> doomed = n->Detach();
        }
    }
}

void Scene::ChangeScene() {
    for (size_t i = 0; i < root_->ChildCount(); ++i) {
        Node* child = root_->Child(i);
        if (!child->KeepOnSceneChange()) child->Destroy();
    }
}

void Scene::QueueDestroy(Node* node) {
    gPendingNodes.push_back(node->life_);
}

void Scene::QueueDestroy(Component* component) {
    gPendingComponents.push_back({component->GetNode()->life_, component});
}

size_t Scene::PendingDestroyCount() {
    return gPendingNodes.size() + gPendingComponents.size();
}

}  // namespace lc::engine
