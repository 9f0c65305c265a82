#include "ui/widgets/UIText.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizationManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/TextSizeSetting.h"
#include "core/scene/Util.h"
#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutSystem.h"
#include "ui/widgets/OutlineEx.h"

namespace lc {

UIText::UIText(const UIText& other)
    : engine::Text(other),
      LanguageKey(other.LanguageKey),
      OutLine(other.OutLine),
      OutlineColor(other.OutlineColor),
      OutlinePixel(other.OutlinePixel),
      PreviewLanguage(other.PreviewLanguage),
      args_(other.args_) {}

void UIText::Awake() {
    // An outline written in the template (outlineColor, outlineWidth) is the text's outline;
    // without this the refresh below would take it off again.
    if (!OutLine && outlineWidth > 0) {
        OutLine = true;
        OutlineColor = outlineColor;
        OutlinePixel = std::max(1, static_cast<int>(std::lround(outlineWidth)));
    }
    languageListener_ = LocalizationManager::Instance().AddLanguageChanged([this] { ApplyLanguage(); });
    // A fitted text takes the size of its new glyphs.
    sizeListener_ = TextSizeSetting::AddChanged([this] {
        if (!LanguageKey.empty()) RefitOnce();
    });
    ApplyLanguage();
}

void UIText::OnDestroy() {
    if (languageListener_) LocalizationManager::Instance().RemoveLanguageChanged(languageListener_);
    languageListener_ = 0;
    if (sizeListener_) TextSizeSetting::RemoveChanged(sizeListener_);
    sizeListener_ = 0;
}

void UIText::SetText(const std::string& txt, const UIArgs& args) {
    args_ = args;
    LanguageKey.clear();
    text = Util::StringFormat(txt, args);
}

void UIText::SetKey(const std::string& key, const UIArgs& args) {
    LanguageKey = key;
    args_ = args;
    ApplyLanguage();
}

void UIText::ShowKey(engine::Text* text, const std::string& key, const UIArgs& args) {
    if (!text) return;
    if (auto* ui = dynamic_cast<UIText*>(text))
        ui->SetKey(key, args);
    else
        text->SetText(Util::StringFormat(LocalizationManager::Instance().GetText(key), args));
}

void UIText::ApplyLanguage() {
    if (!LanguageKey.empty()) {
        text = Util::StringFormat(LocalizationManager::Instance().GetText(LanguageKey), args_);
        RefitOnce();
    }
    RefreshOutline();
}

void UIText::RefitOnce() {
    auto* fitter = GetComponent<engine::ContentSizeFitter>();
    if (!fitter) return;
    fitter->SetEnabled(true);
    fitter->Fit();
    engine::LayoutSystem::ForceRebuild(*GetNode());
    fitter->SetEnabled(false);
}

void UIText::RefreshOutline() {
    if (OutLine) {
        if (OutlinePixel < 2) OutlinePixel = 1;
    } else {
        OutlinePixel = 0;
    }
    auto* effect = GetComponent<OutlineEx>();
    if (!effect) effect = GetNode()->AddComponent<OutlineEx>();
    effect->Refresh(OutlineColor, static_cast<float>(OutlinePixel));
}

void UIText::Preview() {
    if (auto* fitter = GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(true);
    if (!LanguageKey.empty())
        text =
            Util::StringFormat(LocalizationManager::Instance().GetText(LanguageKey, PreviewLanguage), args_);
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::RegisterLazy<UIText>("UIText", [] {
    return TemplateProps::Merge(TemplateProps::Inherit("Text"),
                                {{"LanguageKey", TemplateProps::Str(&UIText::LanguageKey)},
                                 {"OutLine", TemplateProps::Flag(&UIText::OutLine)},
                                 {"OutlineColor", TemplateProps::Col(&UIText::OutlineColor)},
                                 {"OutlinePixel", TemplateProps::Whole(&UIText::OutlinePixel)},
                                 {"PreviewLanguage", TemplateProps::Pick(&UIText::PreviewLanguage,
                                                                         {"ChineseSimplified", "English"})}});
});
}

}  // namespace lc
