#pragma once

#include <memory>
#include <string>

#include "core/GameSettings.h"
#include "core/scene/UIArg.h"
#include "engine/ui/Text.h"

namespace lc {

// A text that can show a language key (and follows language changes) or a formatted text,
// with an optional outline. SetText/SetKey pass the text through Util::StringFormat, so "\n"
// and "@" become line breaks and {0}, {1} ... are filled.
class UIText : public engine::Text {
  public:
    std::string LanguageKey;
    bool OutLine = false;
    engine::Color OutlineColor = engine::Color::Black();
    int OutlinePixel = 1;
    LocalizationLanguage PreviewLanguage = LocalizationLanguage::ChineseSimplified;

    UIText() = default;
    UIText(const UIText& other);
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void SetText(const std::string& txt, const UIArgs& args = {});
    void SetKey(const std::string& key, const UIArgs& args = {});
    // Shows a language key on any text; a UIText keeps following language changes.
    static void ShowKey(engine::Text* text, const std::string& key, const UIArgs& args = {});
    void RefreshOutline();
    void Preview();
    const UIArgs& LastArgs() const { return args_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ApplyLanguage();
    void RefitOnce();
    UIArgs args_;
    int languageListener_ = 0;
    int sizeListener_ = 0;
};

}  // namespace lc
