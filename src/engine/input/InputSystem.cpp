#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace lc::engine {

namespace {

constexpr int kScriptPointer = 1000;  // scripted input never mixes with a real finger

template <class H>
H* HandlerOn(Node* n) {
    if (!n) return nullptr;
    for (const auto& c : n->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) return h;
    }
    return nullptr;
}

// The nearest node from n upwards with a handler of type H.
template <class H>
Node* HandlerNode(Node* n) {
    for (; n; n = n->Parent()) {
        if (HandlerOn<H>(n)) return n;
    }
    return nullptr;
}

template <class H, class F>
void Send(const NodeRef& ref, F&& call) {
    if (H* h = HandlerOn<H>(ref.Get())) call(*h);
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

std::vector<Node*> InputSystem::Raycast(Vec2 position) const {
    return canvas_ ? Raycaster::Raycast(*canvas_, position) : std::vector<Node*>{};
}

Node* InputSystem::TopHit(Vec2 position) const {
    auto hits = Raycast(position);
    return hits.empty() ? nullptr : hits.front();
}

PointerEvent InputSystem::MakeEvent(const Pointer& p, int id, Node* hit) {
    PointerEvent e;
    e.pointerId = id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.pressTime = p.pressTime;
    e.hit = hit;
    e.system = this;
    return e;
}

void InputSystem::UpdateHover(Pointer& p, int id, Node* hit) {
    std::vector<NodeRef> now;
    for (Node* n = hit; n; n = n->Parent()) {
        if (HandlerOn<PointerEnterHandler>(n) || HandlerOn<PointerExitHandler>(n)) now.push_back(n->Ref());
    }
    auto contains = [](const std::vector<NodeRef>& v, Node* n) {
        return std::any_of(v.begin(), v.end(), [n](const NodeRef& r) { return r.Get() == n; });
    };
    PointerEvent e = MakeEvent(p, id, hit);
    for (const NodeRef& old : p.hovered) {
        if (old.Get() && !contains(now, old.Get()))
            Send<PointerExitHandler>(old, [&](auto& h) { h.OnPointerExit(e); });
    }
    for (const NodeRef& fresh : now) {
        if (!contains(p.hovered, fresh.Get()))
            Send<PointerEnterHandler>(fresh, [&](auto& h) { h.OnPointerEnter(e); });
    }
    p.hovered = std::move(now);
}

void InputSystem::PointerDown(Vec2 position, int id) {
    Pointer& p = pointers_[id];
    p = Pointer{true, false, false, position, position, now_, {}, {}, {}, {}, std::move(p.hovered)};
    Node* hit = TopHit(position);
    UpdateHover(p, id, hit);
    Node* down = HandlerNode<PointerDownHandler>(hit);
    Node* click = HandlerNode<PointerClickHandler>(hit);
    if (Node* sel = Selected(); sel && sel != click && sel != down) Select(nullptr);
    if (down) p.pressed = down->Ref();
    if (click) p.clicked = click->Ref();
    if (Node* drag = HandlerNode<DragHandler>(hit)) p.dragged = drag->Ref();
    if (Node* lp = HandlerNode<LongPressHandler>(hit)) p.longPress = lp->Ref();
    PointerEvent e = MakeEvent(p, id, hit);
    Send<PointerDownHandler>(p.pressed, [&](auto& h) { h.OnPointerDown(e); });
}

void InputSystem::PointerMove(Vec2 position, int id) {
    Pointer& p = pointers_[id];
    Vec2 delta = position - p.position;
    p.position = position;
    Node* hit = TopHit(position);
    UpdateHover(p, id, hit);
    if (!p.down) return;
    PointerEvent e = MakeEvent(p, id, hit);
    e.delta = delta;
    if (!p.dragging && p.dragged.Get() && Distance(position, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        p.clicked = {};  // a drag is not a click
        if (Node* begin = HandlerNode<BeginDragHandler>(p.dragged.Get())) {
            Send<BeginDragHandler>(begin->Ref(), [&](auto& h) { h.OnBeginDrag(e); });
        }
    }
    if (p.dragging) Send<DragHandler>(p.dragged, [&](auto& h) { h.OnDrag(e); });
}

void InputSystem::PointerUp(Vec2 position, int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) return;
    Pointer& p = it->second;
    if (!(position == p.position)) PointerMove(position, id);
    p.down = false;
    Node* hit = TopHit(position);
    PointerEvent e = MakeEvent(p, id, hit);
    Send<PointerUpHandler>(p.pressed, [&](auto& h) { h.OnPointerUp(e); });
    if (p.dragging) {
        Send<EndDragHandler>(p.dragged, [&](auto& h) { h.OnEndDrag(e); });
    } else if (p.clicked.Get() && HandlerNode<PointerClickHandler>(hit) == p.clicked.Get()) {
        Send<PointerClickHandler>(p.clicked, [&](auto& h) { h.OnPointerClick(e); });
    }
    p.dragging = false;
    if (id == kScriptPointer) UpdateHover(p, id, nullptr);  // a scripted finger lifts away
}

void InputSystem::Wheel(Vec2 position, Vec2 delta) {
    Node* hit = TopHit(position);
    Node* target = HandlerNode<ScrollHandler>(hit);
    if (!target) return;
    Pointer p;
    p.position = position;
    PointerEvent e = MakeEvent(p, 0, hit);
    e.scrollDelta = delta;
    Send<ScrollHandler>(target->Ref(), [&](auto& h) { h.OnScroll(e); });
}

void InputSystem::Select(Node* node) {
    Node* old = Selected();
    if (old == node) return;
    selected_ = node ? node->Ref() : NodeRef{};
    if (old) Send<TextInputHandler>(old->Ref(), [](auto& h) { h.OnDeselect(); });
}

void InputSystem::TextInput(std::string_view utf8) {
    std::string s(utf8);
    Send<TextInputHandler>(selected_, [&](auto& h) { h.OnTextInput(s.c_str()); });
}

void InputSystem::Backspace() {
    Send<TextInputHandler>(selected_, [](auto& h) { h.OnBackspace(); });
}

void InputSystem::Submit() {
    NodeRef sel = selected_;
    selected_ = {};
    Send<TextInputHandler>(sel, [](auto& h) { h.OnSubmit(); });
}

void InputSystem::Update(double unscaledDt) {
    now_ += unscaledDt;
    for (auto& [id, p] : pointers_) {
        if (!p.down || p.dragging || p.longFired || now_ - p.pressTime < longPressSeconds) continue;
        p.longFired = true;
        PointerEvent e = MakeEvent(p, id, TopHit(p.position));
        Send<LongPressHandler>(p.longPress, [&](auto& h) { h.OnLongPress(e); });
    }
    if (holdLeft_ > 0.0) {
        holdLeft_ -= unscaledDt;
        if (holdLeft_ <= 1e-9) {
            holdLeft_ = 0.0;
            PointerUp(holdPosition_, kScriptPointer);
        }
    }
}

bool InputSystem::Reachable(Node* target, Vec2& center, std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!target) return fail("no such node");
    if (!target->ActiveInHierarchy()) return fail("\"" + target->Path() + "\" is not visible");
    center = target->Rect().WorldRect().Center();
    Node* top = TopHit(center);
    if (!top) return fail("nothing can be pressed at \"" + target->Path() + "\"");
    if (top != target && !target->IsAncestorOf(top) && !top->IsAncestorOf(target)) {
        return fail("\"" + target->Path() + "\" is covered by \"" + top->Path() + "\"");
    }
    return true;
}

bool InputSystem::Click(Node* target, std::string* error) {
    Vec2 c;
    if (!Reachable(target, c, error)) return false;
    PointerDown(c, kScriptPointer);
    PointerUp(c, kScriptPointer);
    return true;
}

bool InputSystem::Press(Node* target, double seconds, std::string* error) {
    Vec2 c;
    if (!Reachable(target, c, error)) return false;
    PointerDown(c, kScriptPointer);
    holdPosition_ = c;
    holdLeft_ = std::max(seconds, 1e-6);
    return true;
}

bool InputSystem::Drag(Node* from, Node* to, std::string* error, int steps) {
    Vec2 a;
    if (!Reachable(from, a, error)) return false;
    if (!to || !to->ActiveInHierarchy()) {
        if (error) *error = "drag target is not visible";
        return false;
    }
    Vec2 b = to->Rect().WorldRect().Center();
    PointerDown(a, kScriptPointer);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        PointerMove(Vec2::Lerp(a, b, static_cast<float>(i) / steps), kScriptPointer);
    PointerUp(b, kScriptPointer);
    return true;
}

bool InputSystem::Type(Node* target, std::string_view text, std::string* error) {
    if (!Click(target, error)) return false;
    if (!Selected()) {
        if (error) *error = "\"" + target->Path() + "\" does not take text";
        return false;
    }
    TextInput(text);
    return true;
}

}  // namespace lc::engine
