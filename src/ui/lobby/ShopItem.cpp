#include "ui/lobby/ShopItem.h"

#include "ads/AdService.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData.h"
#include "profile/ShopTake.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
constexpr const char* kBonusColor = "#FF00F0";
constexpr const char* kUsedUpColor = "#FF1700";
constexpr const char* kFullCountColor = "#E04545";

std::string Colored(const std::string& text, const char* color) {
    return std::string("<color=") + color + ">" + text + "</color>";
}
}  // namespace

void ShopItem::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    imgShopIcon = Find<engine::Image>(root, "imgShopIcon");
    textShopContent = Find<UIText>(root, "textShopContent");
    btnAdGet = UIFind::NodeAt(root, "btnAdGet");
    textGetCount = Find<UIText>(root, "btnAdGet/textGetCount");
    textShopBonusPrompt = Find<UIText>(root, "textShopBonusPrompt");
    if (auto* b = Find<UIButton>(root, "btnAdGet")) b->onClick.AddListener([this] { OnClick_btnAdGet(); });
}

bool ShopItem::NamesMissingEquipment(const Configs::Shop& shop) {
    if (shop.shopItemId != 4 || !shop.equipIds) return false;
    for (int id : *shop.equipIds) {
        if (ConfigManager::Equips.Contains(id)) continue;
        LC_LOG_WARNING(Ui, "shop item " + std::to_string(shop.shopItemId) +
                               "'s equipment pool holds unknown equipment: " + std::to_string(id));
        return true;
    }
    return false;
}

void ShopItem::SetData(const Configs::Shop& shop) {
    shopItemConfig = &shop;
    shopItemId = shop.shopItemId;
    isUnavailable = NamesMissingEquipment(shop);
    Refresh();
}

PlayerData_Shop* ShopItem::Record() const {
    return PlayerData::shops.Get(shopItemId);
}

void ShopItem::Refresh() {
    const PlayerData_Shop* rec = Record();
    if (!shopItemConfig || !rec) return;
    const Configs::Shop& shop = *shopItemConfig;
    if (imgShopIcon) imgShopIcon->sprite = std::string("SA_UI/") + "shop_" + std::to_string(shop.shopItemId);
    if (textShopContent) {
        const int amounts[] = {0, shop.exp, shop.gold, shop.diamond};
        const bool currency = shop.shopItemId >= 1 && shop.shopItemId <= 3;
        textShopContent->SetText(currency ? std::to_string(amounts[shop.shopItemId])
                                          : ConfigNames::Shop(shop));
    }
    const bool left = ShopTake::HasTakesLeft(shop, *rec);
    if (textGetCount) {
        const std::string count =
            "(" + std::to_string(rec->getCount) + "/" + std::to_string(shop.dailyTimes) + ")";
        textGetCount->SetText(left ? count : Colored(count, kFullCountColor));
    }
    if (textShopBonusPrompt) {
        std::string text;
        if (isUnavailable)
            text = LobbyText::Get("shop_unavailable");
        else if (!left)
            text = Colored(LobbyText::Get("shop_used_up"), kUsedUpColor);
        else if (ShopTake::BonusPercent(shop, *rec) >= 100)
            text = Colored(LobbyText::Get("shop_bonus_sure"), kBonusColor);
        else
            text = Colored(LobbyText::Get("shop_bonus_chance", {ShopTake::BonusPercent(shop, *rec)}),
                           kBonusColor);
        textShopBonusPrompt->SetText(text);
    }
    if (auto* b = btnAdGet ? btnAdGet->GetComponent<engine::Button>() : nullptr)
        b->SetInteractable(!isUnavailable);
}

void ShopItem::OnClick_btnAdGet() {
    const PlayerData_Shop* rec = Record();
    if (!shopItemConfig || !rec || isUnavailable) return;
    if (!ShopTake::HasTakesLeft(*shopItemConfig, *rec)) {
        LobbyText::Notice(LobbyText::Get("shop_daily_limit"));
        return;
    }
    AssetManager::Instance().Open("UIPromptAD",
                                  {LobbyText::Get("shop_ad_ask"), UIArg::BoolAction([this](bool yes) {
                                       if (yes) LookAd();
                                   })});
}

void ShopItem::LookAd() {
    engine::NodeRef self = gameObject->Ref();
    AdService::Instance()
        .RewardLoadAndPlay(ConfigNames::Shop(*shopItemConfig), 1, "")
        .OnLoadSuccess({})
        .OnPlaySuccess({})
        .OnClick({})
        .OnClose({})
        .OnLoadFail(
            [](const AdCallbackData& d) { LobbyText::Confirm(LobbyText::Get("ad_load_failed") + d.Message); })
        .OnPlayFail(
            [](const AdCallbackData& d) { LobbyText::Confirm(LobbyText::Get("ad_play_failed") + d.Message); })
        .OnReward([this, self](const AdCallbackData&) {
            if (self.Get()) OnReward();
        });
}

void ShopItem::OnReward() {
    PlayerData::CacheLookAdSucceedNum();
    AssetManager::Instance().Open("UIAchievement", {false});
    Msg::Lobby_Update_btnAchievement_RedDot.Broadcast();
    PlayerData_Shop* rec = Record();
    if (!shopItemConfig || !rec) return;
    if (!ShopTake::HasTakesLeft(*shopItemConfig, *rec)) {  // never more than the day allows
        LobbyText::Notice(LobbyText::Get("shop_daily_limit"));
        return;
    }
    ShopTake::Take(*shopItemConfig, *rec, engine::RandomService::Instance(), shopResultData);
    PlayerData::Save(true);
    Refresh();
    UIBase* result = AssetManager::Instance().Open("UIShopGetResult", {&shopResultData});
    if (result && onResultShown) onResultShown(result->GetNode());
}

}  // namespace lc
