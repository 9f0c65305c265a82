#include "app/SceneScriptTarget.h"

#include "app/SceneDump.h"
#include "app/ScreenPaths.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace lc::app {

using engine::Node;

Node* SceneScriptTarget::Resolve(const std::string& path, std::string* found) {
    input_.SetCanvas(ScreenPaths::FindCanvas(scene_));
    return ScreenPaths::Resolve(scene_, path, found);
}

std::string SceneScriptTarget::Click(const std::string& path) {
    std::string why;
    Node* n = Resolve(path, &why);
    if (n && !input_.Click(n, &why)) return why;
    return why;
}

std::string SceneScriptTarget::Press(const std::string& path, double seconds) {
    std::string why;
    Node* n = Resolve(path, &why);
    if (n && !input_.Press(n, seconds, &why)) return why;
    return why;
}

std::string SceneScriptTarget::Drag(const std::string& from, const std::string& to) {
    std::string why;
    Node* a = Resolve(from, &why);
    if (!a) return why;
    Node* b = Resolve(to, &why);
    if (!b) return why;
    if (!input_.Drag(a, b, &why)) return why;
    return "";
}

std::string SceneScriptTarget::Type(const std::string& path, const std::string& text) {
    std::string why;
    Node* n = Resolve(path, &why);
    if (n && !input_.Type(n, text, &why)) return why;
    return why;
}

bool SceneScriptTarget::IsVisible(const std::string& path, std::string* found) {
    Node* n = Resolve(path, found);
    if (!n) return false;
    if (n->ActiveInHierarchy()) return true;
    // Name the node that hides it.
    const Node* hidden = n;
    for (const Node* p = n; p; p = p->Parent()) {
        if (!p->ActiveSelf()) hidden = p;
    }
    *found = "the node exists but is inactive (" + hidden->Path() + " is switched off)";
    return false;
}

bool SceneScriptTarget::ReadText(const std::string& path, std::string* text, std::string* found) {
    Node* n = Resolve(path, found);
    if (!n) return false;
    if (auto* field = n->GetComponent<engine::InputField>()) {
        *text = field->GetText();
        return true;
    }
    auto* t = n->GetComponent<engine::Text>();
    if (!t) {
        *found = "no text on " + n->Path();
        return false;
    }
    *text = t->VisibleText();  // what the player reads: mark-up removed
    return true;
}

std::string SceneScriptTarget::Shot(const std::string& file) {
    return shot_(file);
}

std::string SceneScriptTarget::Dump(const std::string& file) {
    return SceneDump::Write(scene_, file);
}

}  // namespace lc::app
