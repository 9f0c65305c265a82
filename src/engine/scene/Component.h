#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace lc::engine {

class Graphic;
class Node;

// Maps nodes of a copied subtree to their copies, so copied components can re-point references.
using NodeMap = std::unordered_map<const Node*, Node*>;

// Behaviour attached to a node. Lifecycle:
//  Awake      once, the first time the node is active in a scene hierarchy
//  OnEnable   each time node active in hierarchy + component enabled becomes true
//  Start      once, right before the first Update
//  Update     every frame while active and enabled, in tree order (a component that does not
//             override it is not visited again after its first frame)
//  OnDisable  each time that stops being true (also before OnDestroy)
//  OnDestroy  once, when the component or its node is destroyed (only if it was awoken)
//  OnParentChanged  when its node or an ancestor moved to another parent and it stayed active
// Nodes outside a scene (a freshly loaded template, a clone) get no callbacks until attached.
class Component {
  public:
    Component() = default;
    Component(const Component& other);  // copies settings, never lifecycle state
    virtual ~Component() = default;

    Node* GetNode() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Removes the component at the end of the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const;

    // Expires when the component is freed: for callbacks that may outlive it.
    std::weak_ptr<const void> Token() const { return token_; }

    // This component as something drawn, or null: the draw and raycast walks ask every component.
    virtual const Graphic* AsGraphic() const { return nullptr; }
    // What else the draw walk heeds on a node: one pass over its components finds these, where a
    // look-up per kind on every node of every frame would cost more than the drawing itself.
    enum class DrawPart { None, Group, Mask, Field };  // canvas group, rect mask, input field
    virtual DrawPart DrawRole() const { return DrawPart::None; }

    // Layout groups and size fitters: something they read changed, so the layout pass looks again.
    virtual void LayoutInputsChanged() {}
    // The parent's size changed while this node's own size did not (it is anchored at a point).
    virtual void ParentResized() {}

    // Copy of this component for Node::Clone; null means the component is not copied. The node
    // references its template registration lists are re-pointed into the copy afterwards
    // (BoundFields).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Makes this component what Clone would make of `original` (same type), in place: its node,
    // lifecycle and enabled flag stay (Node::RestoreFrom sets that through SetEnabled). False when
    // the type cannot; the caller then copies the node anew.
    virtual bool AssignFrom(const Component&) { return false; }

  protected:
    // For the assignments of AssignAs: the base holds no settings a type's copy would change,
    // so it copies nothing and is safe on itself.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Component& operator=(const Component&) { return *this; }
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Overrides must not call this base version either (see KnownUpdateless).
    virtual void Start();
    // Overrides must not call this base version: it marks the component as having no update.
    virtual void Update(float dt);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}

    // Layout groups and size fitters say so, so the layout pass finds them without a tree walk.
    void SetLaysOut() { laysOut_ = true; }

    // Implements Clone() for a copy-constructible component type.
    template <class T>
    static std::unique_ptr<Component> CloneAs(const T& self) {
        return std::make_unique<T>(self);
    }
    // Implements AssignFrom for a copy-assignable component type.
    template <class T>
    static bool AssignAs(T& self, const Component& original) {
        if (typeid(original) != typeid(self)) return false;
        self = static_cast<const T&>(original);
        return true;
    }

  private:
    friend class Node;
    friend class Scene;
    friend class BoundFields;
    void CopySettings(const Component& other);
    void SyncState();  // fires Awake/OnEnable/OnDisable to match the current state
    void RunFrame(float dt);
    void Teardown();
    // Keeps the node's count of components that may want an Update in step with this one.
    void RecountUpdate();
    // Whether another component of this one's type was already found to have neither a Start nor
    // an Update of its own (what a component runs is its type's): it needs no frames at all.
    static bool KnownUpdateless(const Component& c);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable seen without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;
    bool laysOut_ = false;
    bool updateless_ = false;     // the base Update ran: nothing to do each frame
    bool baseStart_ = false;      // the base Start ran: the type has no Start of its own
    bool countedUpdate_ = false;  // included in the node's UpdateComponentCount
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

}  // namespace lc::engine

#include "engine/scene/Node.h"

template <class T>
T* lc::engine::Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}
