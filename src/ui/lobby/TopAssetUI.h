#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lc {

class UIText;
struct PlayerData_Currency;

// The currency bar (experience, coins, diamonds): a change counts up or down to the new
// value in 0.3 s. The add buttons open the shop, or grant currency in Debug mode.
class TopAssetUI : public engine::Component {
  public:
    struct TextItem {
        UIText* text = nullptr;
        float anmTime = 0.3f;
        std::int64_t cacheValue = 0;  // the value last shown or being counted to
        engine::Tween::Ptr tween;

        void Show(std::int64_t value);  // at once
        void CountTo(std::int64_t value);
    };
    struct CacheData {
        std::int64_t exp = 0, coin = 0, diamond = 0;
    };

    static constexpr int kDebugDiamonds = 10000;
    static constexpr int kDebugExp = 100000;
    static constexpr int kDebugCoins = 100000;

    TextItem textCoin, textExp, textDiamond;
    CacheData cacheData;

    TopAssetUI() = default;
    TopAssetUI(const TopAssetUI& other);
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void ShowAtOnce();
    void OnUpdateTopAssetUI();
    void OnClick_btnAddCoin();
    void OnClick_btnAddExp();
    void OnClick_btnAddDiamond();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static void AddOrOpenShop(PlayerData_Currency& currency, int debugAmount);
    void ReadValues();
};

}  // namespace lc
