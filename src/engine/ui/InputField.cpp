#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/platform/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace lc::engine {

std::unique_ptr<Component> InputField::Clone() const {
    auto copy = std::make_unique<InputField>(*this);
    copy->focused_ = false;
    return copy;
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = std::string(Utf8::Prefix(text, static_cast<size_t>(characterLimit)));
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEvent& e) {
    if (!IsInteractable() || !e.system) return;
    e.system->Select(GetNode());
    focused_ = true;
    focusTime_ = GameTime::UnscaledTime();
}

void InputField::OnTextInput(const char* utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string s(utf8);
    std::erase_if(s, [](char c) { return c == '\n' || c == '\r'; });  // one line only
    SetText(text_ + s);
}

void InputField::OnBackspace() {
    if (!focused_ || text_.empty()) return;
    SetText(text_.substr(0, Utf8::LastStart(text_)));
}

void InputField::OnSubmit() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDeselect() {
    OnSubmit();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

void InputField::Update(float) {
    Refresh();
}

void InputField::Refresh() {
    if (Node* n = textComponent.Get()) {
        if (auto* t = n->GetComponent<Text>()) {
            t->richText = false;  // typed '<' stays text
            t->text = text_;
        }
    }
    if (Node* p = placeholder.Get()) {
        if (p->ActiveSelf() != text_.empty()) p->SetActive(text_.empty());
    }
}

bool InputField::CaretVisible(double unscaledTime) const {
    return focused_ && std::fmod(unscaledTime - focusTime_, 1.0) < 0.5;
}

bool InputField::CaretRect(Rect& out) const {
    Node* n = textComponent.Get();
    auto* t = n ? n->GetComponent<Text>() : nullptr;
    if (!t) return false;
    const TextLayout& layout = t->Layout();
    Rect box = n->Rect().LocalRect();
    float height = static_cast<float>(t->fontSize);
    // Runs are measured from the top left, y down; the caret follows the last run.
    float x = 0.0f, yTop = 0.0f;
    if (!layout.runs.empty()) {
        const TextRun& last = layout.runs.back();
        x = last.x + last.width;
        yTop = last.y;
        height = last.height;
    } else {
        float col = AnchorX(t->alignment);
        float row = AnchorY(t->alignment);
        x = box.w * col;
        yTop = (box.h - height) * row;
    }
    Vec2 a = n->Rect().LocalToWorld({box.x + x, box.y + box.h - yTop - height});
    Vec2 b = n->Rect().LocalToWorld({box.x + x + caretWidth, box.y + box.h - yTop});
    out = Rect::FromMinMax(a, b);
    return true;
}

}  // namespace lc::engine
