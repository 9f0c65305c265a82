#include "engine/scene/Component.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace lc::engine {

Component::Component(const Component& other) {
    CopySettings(other);
}

void Component::CopySettings(const Component& other) {
    enabled_ = other.enabled_;
    laysOut_ = other.laysOut_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!updateless_) Node::BumpUpdateList();  // one without an Update is never listed
    RecountUpdate();
    if (node_) node_->MarkLayoutDirty();  // a fitter follows its group only while it is enabled
    SyncState();
}

namespace {
// Types whose Update is this base one: a board cell's images, a sound's player... Made anew many
// times, each would otherwise be listed, and keep its subtree walked, until its first frame.
// Main thread only, as the scene; a type missing here only costs that first frame.
std::vector<const std::type_info*> gUpdatelessTypes;
}  // namespace

bool Component::KnownUpdateless(const Component& c) {
    const std::type_info* type = &typeid(c);
    return std::find(gUpdatelessTypes.begin(), gUpdatelessTypes.end(), type) != gUpdatelessTypes.end();
}

void Component::Start() {
    baseStart_ = true;
}

void Component::Update(float) {
    updateless_ = true;  // the scene's update walk drops it from its list
    if (baseStart_ && !KnownUpdateless(*this)) gUpdatelessTypes.push_back(&typeid(*this));
    RecountUpdate();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy();
}

void Component::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    RecountUpdate();
    if (node_) node_->ComponentsChanged(!updateless_);
    Scene::QueueDestroy(this);
}

void Component::SyncState() {
    if (!node_ || tornDown_) return;
    bool nodeActive = node_->ActiveInHierarchy();
    if (nodeActive && !awoken_ && !destroyed_) {
        awoken_ = true;
        Awake();
    }
    bool want = enabled_ && !destroyed_ && node_->ActiveInHierarchy();
    if (want == enabledState_) return;
    enabledState_ = want;
    if (want) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunFrame(float dt) {
    if (!IsActiveAndEnabled()) return;
    if (!started_) {
        started_ = true;
        Start();
        if (!IsActiveAndEnabled()) return;
    }
    Update(dt);
}

void Component::RecountUpdate() {
    const bool wants = node_ && enabled_ && !destroyed_ && !updateless_;
    if (wants == countedUpdate_) return;
    countedUpdate_ = wants;
    node_->AddCounts({0, wants ? 1 : -1});
}

void Component::Teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    if (enabledState_) {
        enabledState_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
}

}  // namespace lc::engine
