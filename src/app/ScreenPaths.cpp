#include "app/ScreenPaths.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace lc::app {

using engine::Node;

namespace {

constexpr const char* kLayers[] = {"NormalLayer", "PopLayer", "TopLayer"};

void AddActiveChildren(Node* parent, std::vector<Node*>& out) {
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        Node* c = parent->Child(i);
        if (c->ActiveInHierarchy()) out.push_back(c);
    }
}

std::string ChildNames(const Node* n) {
    std::string names;
    for (size_t i = 0; i < n->ChildCount() && i < 12; ++i) names += (i ? ", " : "") + n->Child(i)->Name();
    if (n->ChildCount() > 12) names += ", ...";
    return names.empty() ? "no children" : "children: " + names;
}

}  // namespace

engine::Canvas* ScreenPaths::FindCanvas(const engine::Scene& scene) {
    Node* root = scene.Root();
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        Node* c = root->Child(i);
        if (c->IsDestroyed()) continue;
        if (auto* canvas = c->GetComponent<engine::Canvas>()) return canvas;
    }
    return nullptr;
}

std::vector<Node*> ScreenPaths::OpenScreens(const engine::Scene& scene) {
    std::vector<Node*> screens;
    engine::Canvas* canvas = FindCanvas(scene);
    if (!canvas) return screens;
    Node* canvasNode = canvas->GetNode();
    if (Node* uiRoot = canvasNode->Find("UIRoot")) {
        for (const char* layer : kLayers) {
            if (Node* l = uiRoot->Find(layer)) AddActiveChildren(l, screens);
        }
        return screens;
    }
    AddActiveChildren(canvasNode, screens);
    return screens;
}

Node* ScreenPaths::Resolve(const engine::Scene& scene, std::string_view path, std::string* found) {
    size_t slash = path.find('/');
    std::string_view screenName = path.substr(0, slash);
    Node* screen = nullptr;
    std::string open;
    for (Node* s : OpenScreens(scene)) {
        if (s->Name() == screenName) screen = s;
        open += (open.empty() ? "" : ", ") + s->Name();
    }
    if (!screen) {
        if (found)
            *found = "no open screen " + std::string(screenName) +
                     " (open: " + (open.empty() ? "none" : open) + ")";
        return nullptr;
    }
    if (slash == std::string_view::npos) return screen;
    // Walk segment by segment so the message can say where the path stopped.
    Node* at = screen;
    std::string_view rest = path.substr(slash + 1);
    while (!rest.empty()) {
        size_t next = rest.find('/');
        std::string_view seg = rest.substr(0, next);
        Node* child = at->Find(seg);
        if (!child) {
            if (found)
                *found = "no \"" + std::string(seg) + "\" under " + at->Path() + " (" + ChildNames(at) + ")";
            return nullptr;
        }
        at = child;
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    return at;
}

}  // namespace lc::app
