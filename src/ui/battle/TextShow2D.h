#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/BoundFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"

namespace lc {

// Floating numbers and words over the fighters (damage, critical, heal, status name), drawn
// from one pool of text widgets per style so a long fight makes no new widgets.
class TextShow2D : public engine::Component {
  public:
    struct StyleTemplate {
        engine::NodeRef templateText;  // a hidden text node copied for this style
        int typeIndex = 0;
    };
    static constexpr int kDamage = 0;
    static constexpr int kCritical = 1;
    static constexpr int kHeal = 2;
    static constexpr int kStatus = 3;

    engine::Vec2 animatorOffset{0.0f, 128.0f};
    float animatorTime = 0.6f;
    engine::Ease easeType = engine::Ease::Linear;
    float randomX = 128.0f;
    bool isAnimatorScale = false;
    float aniamtorScaleTime = 0.3f;
    std::vector<StyleTemplate> styleTemplates;

    TextShow2D() = default;
    // A copy takes the template settings over, never the running state.
    std::unique_ptr<engine::Component> Clone() const override { return engine::BoundFields::Clone(*this); }

    void ShowNumberText(engine::Vec2 worldPos, double value, int style);
    void ShowStringText(engine::Vec2 worldPos, std::string text, int style);
    // "+12.5" above zero, "-12.5" or "0.0" otherwise.
    static std::string NumberText(double value, std::string& builder);

    // Text widgets copied from the templates so far (all styles).
    size_t CreatedCount() const { return created_; }
    size_t CreatedCount(int style) const;
    // The most texts of a style that were rising at the same moment.
    size_t PeakInFlight(int style) const;
    size_t IdleCount(int style) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Node* Take(int style);
    void Release(int style, const engine::NodeRef& text);
    float SpreadDraw();
    // Where a new text starts so that it does not print over one still rising.
    engine::Vec2 ClearOfRising(const engine::Node* node, engine::Vec2 from) const;

    std::vector<std::vector<engine::NodeRef>> queueTextList;
    std::vector<engine::NodeRef> rising_;  // texts on their way up, oldest first
    std::vector<std::string> stringBuilders;
    size_t created_ = 0;
    struct StyleCounts {
        size_t created = 0;
        size_t inFlight = 0;
        size_t peak = 0;
    };
    std::vector<StyleCounts> counts_;
    bool listening_ = false;
    // Only the look depends on it: the gameplay random service is never drawn from here.
    std::uint32_t spreadState_ = 0x9E3779B9u;
};

}  // namespace lc
