#include "engine/scene/Node.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/BoundFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace lc::engine {

namespace {
long long gLiveNodes = 0;

std::unique_ptr<Node> CloneNode(const Node& src, NodeMap& map, std::vector<Component*>& copies);
bool RestoreNode(Node& node, const Node& original, NodeMap& map, std::vector<Component*>& assigned);
}  // namespace

Node::Node(std::string name) : name_(std::move(name)), rect_(this), life_(std::make_shared<NodeRef::Life>()) {
    life_->node = this;
    ++gLiveNodes;
}

Node::~Node() {
    BumpListsHolding();
    for (auto& c : components_) c->Teardown();
    // Children go while this node is still whole, so their callbacks may look upwards.
    while (!children_.empty()) children_.pop_back();
    lookups_.clear();  // no answer may point at a component being freed
    components_.clear();
    life_->node = nullptr;
    --gLiveNodes;
}

long long Node::LiveCount() {
    return gLiveNodes;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (parent_) parent_->ChildrenChanged();
    BumpListsHolding();
    RefreshActiveInHierarchy();
    SyncSubtree();
}

void Node::RefreshActiveInHierarchy() {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    activeInHierarchy_ = scene_ && active_ && !destroyed_ && parentActive;
    for (auto& c : children_) c->RefreshActiveInHierarchy();
}

void Node::AddCounts(SubtreeCounts delta) {
    if (delta.layout == 0 && delta.update == 0) return;
    for (Node* n = this; n; n = n->parent_) {
        n->counts_.layout += delta.layout;
        n->counts_.update += delta.update;
    }
}

void Node::MarkLayoutDirty() {
    if (ownLayout_ == 0) return;
    for (const auto& c : components_) {
        if (c->laysOut_) c->LayoutInputsChanged();
    }
}

void Node::RectChanged(bool size) {
    if (parent_) parent_->MarkLayoutDirty();
    if (size) MarkSizeDependentsDirty();
}

void Node::MarkSizeDependentsDirty() {
    MarkLayoutDirty();
    for (const auto& c : children_) {
        if (c->counts_.layout == 0) continue;
        const RectTransform& r = c->rect_;
        // A child anchored at one point keeps its size; its fitters still read this size.
        if (r.AnchorMin() == r.AnchorMax()) {
            for (const auto& comp : c->components_) {
                if (comp->laysOut_) comp->ParentResized();
            }
        } else {
            c->MarkSizeDependentsDirty();
        }
    }
}

void Node::ComponentsChanged(bool listed) {
    lookups_.clear();
    MarkLayoutDirty();
    ++layoutListVersion_;  // a layout pass may also run on a subtree outside the scene
    // Outside a scene nothing is in the update list; attaching the node brings it up to date.
    if (scene_ && listed) BumpUpdateList();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == to) return;
    BumpListsHolding();
    parent_->ChildrenChanged();
    auto moving = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + to, std::move(moving));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
    Node* raw = child.get();
    raw->parent_ = this;
    if (index < 0 || index > static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    raw->rect_.MarkGeometryStale();
    ChildrenChanged();
    AddCounts(raw->counts_);
    raw->SetSceneRecursive(scene_);
    raw->BumpListsHolding();
    raw->RefreshActiveInHierarchy();
    raw->SyncSubtree();
    return raw;
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

void Node::SetParent(Node* newParent, int index) {
    if (!newParent || newParent == this || IsAncestorOf(newParent)) return;
    if (newParent == parent_) {
        SetSiblingIndex(index < 0 ? static_cast<int>(parent_->children_.size()) - 1 : index);
        return;
    }
    std::unique_ptr<Node> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else {
        return;  // a detached root is owned by its holder; attach it with AddChild
    }
    BumpListsHolding();
    parent_->AddCounts(-counts_);
    parent_->ChildrenChanged();
    // No sync in between: a move that keeps the node active fires nothing.
    parent_ = newParent;
    rect_.MarkGeometryStale();
    newParent->ChildrenChanged();
    auto& dst = newParent->children_;
    if (index < 0 || index > static_cast<int>(dst.size())) {
        dst.push_back(std::move(self));
    } else {
        dst.insert(dst.begin() + index, std::move(self));
    }
    newParent->AddCounts(counts_);
    SetSceneRecursive(newParent->scene_);
    BumpListsHolding();  // it may have come into a scene
    RefreshActiveInHierarchy();
    SyncSubtree(true);
}

bool Node::IsAncestorOf(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_) {
        if (n == this) return true;
    }
    return false;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    sib.erase(it);
    BumpListsHolding();
    parent_->AddCounts(-counts_);
    parent_->ChildrenChanged();
    parent_ = nullptr;
    rect_.MarkGeometryStale();
    SetSceneRecursive(nullptr);
    RefreshActiveInHierarchy();
    SyncSubtree();
    return self;
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Node::CollectComponents(std::vector<Component*>& out) const {
    for (const auto& c : components_) out.push_back(c.get());
    for (const auto& child : children_) child->CollectComponents(out);
}

namespace {
// SyncSubtree's lists, one per nesting level (its callbacks may show or hide other subtrees),
// kept: showing and hiding nodes allocates nothing once they have grown. Main thread only.
struct SyncLists {
    std::vector<std::unique_ptr<std::vector<Component*>>> levels;
    size_t depth = 0;
};
SyncLists gSyncLists;

// The list of one SyncSubtree call, given back when it returns.
class SyncList {
  public:
    SyncList() {
        if (gSyncLists.depth == gSyncLists.levels.size())
            gSyncLists.levels.push_back(std::make_unique<std::vector<Component*>>());
        list_ = gSyncLists.levels[gSyncLists.depth++].get();
        list_->clear();
    }
    ~SyncList() { --gSyncLists.depth; }
    SyncList(const SyncList&) = delete;
    SyncList& operator=(const SyncList&) = delete;
    std::vector<Component*>& Get() { return *list_; }

  private:
    std::vector<Component*>* list_;
};
}  // namespace

void Node::SyncSubtree(bool moved) {
    SyncList list;
    std::vector<Component*>& comps = list.Get();
    CollectComponents(comps);
    // Every Awake of the subtree runs before any of its OnEnable.
    for (Component* c : comps) {
        if (!c->awoken_ && !c->destroyed_ && !c->tornDown_ && c->node_->ActiveInHierarchy()) {
            c->awoken_ = true;
            c->Awake();
        }
    }
    for (Component* c : comps) c->SyncState();
    if (!moved) return;
    // Those still active learn of the move (a selectable may have other groups above now).
    for (Component* c : comps) {
        if (c->enabledState_) c->OnParentChanged();
    }
}

Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& c : cur->children_) {
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        }
        cur = next;
    }
    // The tree is shallow-const, as Child() is: a path of no names ("", "/") names the node itself.
    return const_cast<Node*>(cur);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void Node::ReportMissing(std::string_view path) const {
    LC_LOG_ERROR(General, "Missing node or component \"" + std::string(path) + "\" under \"" + Path() + "\"");
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->parent_ && n->scene_ && n->scene_->Root() == n) break;
        chain.push_back(n);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    if (raw->laysOut_) {
        ++ownLayout_;
        AddCounts({1, 0});
    }
    raw->updateless_ = raw->updateless_ || Component::KnownUpdateless(*raw);
    ComponentsChanged(!raw->updateless_);
    raw->RecountUpdate();
    raw->SyncState();
    return raw;
}

void Node::Destroy() {
    if (destroyed_) return;
    if (scene_ && scene_->Root() == this) return;  // the root survives everything
    BumpListsHolding();
    if (parent_) parent_->ChildrenChanged();
    MarkDestroyed();
    Scene::QueueDestroy(this);
}

void Node::MarkDestroyed() {
    destroyed_ = true;
    activeInHierarchy_ = false;
    for (auto& c : children_) c->MarkDestroyed();
}

void Node::RemoveDestroyedComponents() {
    std::vector<std::unique_ptr<Component>> removed;
    for (auto& c : components_) {
        if (c->destroyed_) removed.push_back(std::move(c));
    }
    std::erase_if(components_, [](const auto& c) { return !c; });
    ComponentsChanged(false);  // their Destroy already made the update list stale
    for (auto& c : removed) {
        if (!c->laysOut_) continue;
        --ownLayout_;
        AddCounts({-1, 0});
    }
    for (auto& c : removed) c->Teardown();
}

std::unique_ptr<Node> Node::Clone() const {
    NodeMap map;
    std::vector<Component*> copies;
    auto copy = CloneNode(*this, map, copies);
    for (Component* c : copies) BoundFields::Remap(*c, map);
    return copy;
}

bool Node::RestoreFrom(const Node& original) {
    NodeMap map;
    std::vector<Component*> assigned;
    SetName(original.Name());  // a copy's own name is the original's; those below must match
    if (!RestoreNode(*this, original, map, assigned)) return false;
    for (Component* c : assigned) BoundFields::Remap(*c, map);  // references into original move here
    return true;
}

namespace {

// The next index at or after i of a part that is not marked for destruction (size when none).
template <class Parts>
size_t NextLive(const Parts& parts, size_t i) {
    while (i < parts.size() && parts[i]->IsDestroyed()) ++i;
    return i;
}

bool RestoreComponents(Node& node, const Node& original, std::vector<Component*>& assigned) {
    const auto& mine = node.Components();
    const auto& theirs = original.Components();
    size_t m = NextLive(mine, 0);
    for (size_t t = NextLive(theirs, 0); t < theirs.size(); t = NextLive(theirs, t + 1)) {
        if (m == mine.size() || !mine[m]->AssignFrom(*theirs[t])) return false;
        mine[m]->SetEnabled(theirs[t]->Enabled());
        assigned.push_back(mine[m].get());
        m = NextLive(mine, m + 1);
    }
    for (; m < mine.size(); m = NextLive(mine, m + 1)) mine[m]->Destroy();  // added since
    return true;
}

// The next child at or after i that is not marked for destruction (ChildCount() when none).
size_t NextLiveChild(const Node& node, size_t i) {
    while (i < node.ChildCount() && node.Child(i)->IsDestroyed()) ++i;
    return i;
}

size_t LiveChildCount(const Node& node) {
    size_t n = 0;
    for (size_t i = NextLiveChild(node, 0); i < node.ChildCount(); i = NextLiveChild(node, i + 1)) ++n;
    return n;
}

bool RestoreNode(Node& node, const Node& original, NodeMap& map, std::vector<Component*>& assigned) {
    if (node.Name() != original.Name() || LiveChildCount(node) != LiveChildCount(original)) return false;
    map[&original] = &node;
    node.SetTag(original.Tag());
    node.Rect() = original.Rect();
    node.SetKeepOnSceneChange(original.KeepOnSceneChange());
    if (!RestoreComponents(node, original, assigned)) return false;
    node.SetActive(original.ActiveSelf());
    size_t m = NextLiveChild(node, 0);
    for (size_t t = NextLiveChild(original, 0); t < original.ChildCount();
         t = NextLiveChild(original, t + 1)) {
        if (!RestoreNode(*node.Child(m), *original.Child(t), map, assigned)) return false;
        m = NextLiveChild(node, m + 1);
    }
    return true;
}

std::unique_ptr<Node> CloneNode(const Node& src, NodeMap& map, std::vector<Component*>& copies) {
    auto dst = std::make_unique<Node>(src.Name());
    map[&src] = dst.get();
    dst->SetTag(src.Tag());
    dst->SetActive(src.ActiveSelf());
    dst->Rect() = src.Rect();
    dst->SetKeepOnSceneChange(src.KeepOnSceneChange());
    for (const auto& c : src.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto copy = c->Clone()) copies.push_back(dst->AddComponent(std::move(copy)));
    }
    for (size_t i = 0; i < src.ChildCount(); ++i) {
        const Node* child = src.Child(i);
        if (!child->IsDestroyed()) dst->AddChild(CloneNode(*child, map, copies));
    }
    return dst;
}

}  // namespace

}  // namespace lc::engine
