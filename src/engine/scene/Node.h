#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/NodeRef.h"
#include "engine/ui/RectTransform.h"

namespace lc::engine {

class Component;
class Scene;

// A scene object: name, tag, active flag, ordered children (owned), a rect transform and
// components (owned). Main thread only.
class Node {
  public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return active_; }
    // Active itself, every ancestor active, not destroyed, and inside a scene (a flag kept up to
    // date by SetActive, re-parenting and Destroy).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    // Hierarchy.
    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Node* FirstChild() const { return Child(0); }
    Node* LastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Takes ownership; index -1 appends. Returns the added node.
    Node* AddChild(std::unique_ptr<Node> child, int index = -1);
    Node* CreateChild(std::string name);
    // Moves this node (with ownership) under another parent, keeping its rect values.
    void SetParent(Node* newParent, int index = -1);
    bool IsAncestorOf(const Node* other) const;

    // Slash path below this node ("hpBg/imgHpValue"); nodes marked for destruction are skipped.
    Node* Find(std::string_view path) const;
    // The component T on the node at path; null when the path or the component is missing.
    template <class T>
    T* Find(std::string_view path) const;
    // Like Find<T> but logs an error naming the path under this node when it is missing.
    template <class T>
    T* Require(std::string_view path) const;
    // Path from the scene root ("Canvas/UIRoot/NormalLayer/UIMain/center").
    std::string Path() const;

    // Deep copy of this subtree (not attached anywhere, no callbacks until attached).
    std::unique_ptr<Node> Clone() const;
    // Makes this subtree what original.Clone() would make, keeping its nodes and components: for a
    // copy of original that was used and is wanted again as new (a board cell of the next layer).
    // The names below it and the numbers of children must match, and the components must start
    // with original's, type by type (ones added since are destroyed). False when they do not or
    // a component type cannot be assigned: the subtree is then partly restored and the caller
    // copies original anew. Hide the subtree first: its components are then disabled and enabled
    // again, as a copy's would be, when it is shown.
    bool RestoreFrom(const Node& original);
    // Removes this node at the end of the frame (OnDisable, OnDestroy, then freed).
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    NodeRef Ref() const { return NodeRef(life_); }

    // Survives Scene::ChangeScene when set on a direct child of the scene root.
    void SetKeepOnSceneChange(bool keep) { keepOnSceneChange_ = keep; }
    bool KeepOnSceneChange() const { return keepOnSceneChange_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;  // this node or the nearest ancestor
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Every node created or destroyed, for leak checks in tests.
    static long long LiveCount();
    // Changes on every edit that can change a scene's update list: a component that may have an
    // Update added, enabled, disabled or destroyed; a node in a scene holding such components added,
    // moved, reordered, (de)activated or destroyed. Edits of subtrees without them, or outside any
    // scene, leave it (a component found to have no Update is dropped by the update walk itself,
    // and later ones of its type are known to have none from the start).
    static std::uint64_t UpdateListVersion() { return updateListVersion_; }
    // The same for the layout pass's list: a layout group or fitter added or destroyed; a node
    // holding one added, moved, reordered, (de)activated or destroyed.
    static std::uint64_t LayoutListVersion() { return layoutListVersion_; }
    // Layout groups and size fitters in this subtree (the layout pass skips subtrees without).
    int LayoutComponentCount() const { return counts_.layout; }
    // Components in this subtree that may still want an Update: enabled, not destroyed, not yet
    // known to have none (the update walk skips subtrees without).
    int UpdateComponentCount() const { return counts_.update; }
    // The layout groups and fitters on this node look again at the next layout pass.
    void MarkLayoutDirty();

  private:
    friend class Scene;
    friend class Component;
    friend class RectTransform;
    // After a change of this node's rectangle: its parent's group places it again; with `size`
    // its own groups and fitters and those below whose size follows it look again.
    void RectChanged(bool size);
    void MarkSizeDependentsDirty();
    // After the children changed (added, removed, moved, reordered, (de)activated).
    void ChildrenChanged() { MarkLayoutDirty(); }
    std::unique_ptr<Node> Detach();
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();
    // `listed`: the component concerned may be in the scene's update list (it has not been found to
    // have no Update), so the list is stale.
    void ComponentsChanged(bool listed);
    // What this subtree holds, kept in every ancestor too so a walk can skip empty subtrees.
    struct SubtreeCounts {
        int layout = 0;
        int update = 0;
        SubtreeCounts operator-() const { return {-layout, -update}; }
    };
    void AddCounts(SubtreeCounts delta);
    static void BumpUpdateList() { ++updateListVersion_; }
    // After an edit of this subtree: the lists that may hold something of it are stale.
    void BumpListsHolding() const {
        // Only a scene's nodes are in its update list: building a copy or freeing one off the
        // scene leaves the list as it is.
        if (counts_.update > 0 && scene_) BumpUpdateList();
        if (counts_.layout > 0) ++layoutListVersion_;
    }
    // Lifecycle transitions for this subtree after an activity-changing edit; `moved` when it
    // went to another parent.
    void SyncSubtree(bool moved = false);
    void CollectComponents(std::vector<Component*>& out) const;
    void MarkDestroyed();
    void RemoveDestroyedComponents();
    void ReportMissing(std::string_view path) const;

    // A GetComponent answer by type: dynamic_cast runs once per type until the components change.
    struct Lookup {
        const void* type;
        void* found;  // a component of this node (or none), which the node owns
    };
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }

    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    SubtreeCounts counts_;
    int ownLayout_ = 0;  // layout groups and fitters on this node itself
    mutable std::vector<Lookup> lookups_;
    static inline std::uint64_t updateListVersion_ = 0;
    static inline std::uint64_t layoutListVersion_ = 0;
    bool destroyed_ = false;
    bool keepOnSceneChange_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform rect_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<NodeRef::Life> life_;
};

}  // namespace lc::engine

#include "engine/scene/Component.h"

namespace lc::engine {

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
    const void* type = TypeKey<T>();
    for (const Lookup& l : lookups_) {
        if (l.type == type) return static_cast<T*>(l.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if ((found = dynamic_cast<T*>(c.get()))) break;
    }
    lookups_.push_back({type, found});
    return found;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (auto* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !active_)) return;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* Node::Find(std::string_view path) const {
    Node* n = Find(path);
    return n ? n->GetComponent<T>() : nullptr;
}

template <class T>
T* Node::Require(std::string_view path) const {
    T* found = Find<T>(path);
    if (!found) ReportMissing(path);
    return found;
}

}  // namespace lc::engine
