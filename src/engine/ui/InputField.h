#pragma once

#include <string>

#include "engine/scene/Rect.h"
#include "engine/ui/Color.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace lc::engine {

// A one-line text entry. A click selects it (InputSystem routes typed text here); typing
// appends UTF-8 text (Chinese from the platform's text input), backspace removes the last
// character, submit or a press elsewhere ends the edit. A caret blinks after the text.
class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
  public:
    DrawPart DrawRole() const override { return DrawPart::Field; }
    int characterLimit = 0;  // in characters; 0 = no limit
    NodeRef textComponent;   // node with the Text showing the value
    NodeRef placeholder;     // shown while the value is empty
    Color caretColor = Color::White();
    float caretWidth = 3.0f;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    std::unique_ptr<Component> Clone() const override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);  // cut to the limit; notifies when changed
    bool IsFocused() const { return focused_; }
    // Caret rectangle in canvas units (y up), and whether it shows at this time.
    bool CaretRect(Rect& out) const;
    bool CaretVisible(double unscaledTime) const;

    void OnPointerClick(PointerEvent& e) override;
    void OnTextInput(const char* utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;
    void OnDeselect() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    void Refresh();
    std::string text_;
    bool focused_ = false;
    double focusTime_ = 0.0;
};

}  // namespace lc::engine
