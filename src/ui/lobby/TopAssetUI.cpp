#include "ui/lobby/TopAssetUI.h"

#include "core/GameSettings.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "engine/tween/Tweens.h"
#include "profile/PlayerData.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<TopAssetUI>("TopAssetUI");
}

TopAssetUI::TopAssetUI(const TopAssetUI& other) : engine::Component(other) {}

void TopAssetUI::TextItem::Show(std::int64_t value) {
    if (tween) tween->Kill();
    tween.reset();
    cacheValue = value;
    if (text) text->SetText(std::to_string(value));
}

void TopAssetUI::TextItem::CountTo(std::int64_t value) {
    if (value == cacheValue) return;
    if (tween && tween->IsActive()) tween->Complete();  // a running count jumps to its end first
    const std::int64_t from = cacheValue;
    cacheValue = value;
    UIText* target = text;
    // Counted as a fraction of the way, so large balances keep every digit.
    tween = engine::Tweens::Float(0.0f, 1.0f, anmTime, [target, from, value](float t) {
        const auto shown = static_cast<std::int64_t>(
            static_cast<double>(from) + static_cast<double>(value - from) * static_cast<double>(t));
        if (target) target->SetText(std::to_string(t >= 1.0f ? value : shown));
    });
    tween->SetEase(engine::Ease::Linear).SetUnscaled(true);
    if (text) tween->SetTarget(text->GetNode());
}

void TopAssetUI::Awake() {
    engine::Node* root = GetNode();
    textCoin.text = Find<UIText>(root, "Coin/textCoin");
    textExp.text = Find<UIText>(root, "Exp/textExp");
    textDiamond.text = Find<UIText>(root, "Diamond/textDiamond");
    if (auto* b = Find<UIButton>(root, "Coin/btnAddCoin"))
        b->onClick.AddListener([this] { OnClick_btnAddCoin(); });
    if (auto* b = Find<UIButton>(root, "Exp/btnAddExp"))
        b->onClick.AddListener([this] { OnClick_btnAddExp(); });
    if (auto* b = Find<UIButton>(root, "Diamond/btnAddDiamond"))
        b->onClick.AddListener([this] { OnClick_btnAddDiamond(); });
}

void TopAssetUI::OnEnable() {
    ShowAtOnce();
    Msg::UpdateTopAssetUI.AddListener(this, &TopAssetUI::OnUpdateTopAssetUI);
}

void TopAssetUI::OnDisable() {
    Msg::UpdateTopAssetUI.RemoveListener(this, &TopAssetUI::OnUpdateTopAssetUI);
}

void TopAssetUI::OnDestroy() {
    for (TextItem* item : {&textCoin, &textExp, &textDiamond})
        if (item->tween) item->tween->Kill();
}

void TopAssetUI::ReadValues() {
    cacheData.exp = PlayerData::exp.value;
    cacheData.coin = PlayerData::coin.value;
    cacheData.diamond = PlayerData::diamond.value;
}

void TopAssetUI::ShowAtOnce() {
    ReadValues();
    textExp.Show(cacheData.exp);
    textCoin.Show(cacheData.coin);
    textDiamond.Show(cacheData.diamond);
}

void TopAssetUI::OnUpdateTopAssetUI() {
    ReadValues();
    textExp.CountTo(cacheData.exp);
    textCoin.CountTo(cacheData.coin);
    textDiamond.CountTo(cacheData.diamond);
}

void TopAssetUI::AddOrOpenShop(PlayerData_Currency& currency, int debugAmount) {
    if (GameSettings::Instance().IsDebug())
        currency.Add(debugAmount, true);
    else
        AssetManager::Instance().Open("UIShop");
}

void TopAssetUI::OnClick_btnAddCoin() {
    AddOrOpenShop(PlayerData::coin, kDebugCoins);
}

void TopAssetUI::OnClick_btnAddExp() {
    AddOrOpenShop(PlayerData::exp, kDebugExp);
}

void TopAssetUI::OnClick_btnAddDiamond() {
    AddOrOpenShop(PlayerData::diamond, kDebugDiamonds);
}

}  // namespace lc
