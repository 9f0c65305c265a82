#include "ui/lobby/UIShopGetResult.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIShopGetResult)

void UIShopGetResult::OnShow(const UIArgs& args) {
    if (!found_) {
        found_ = true;
        view_.InitFind(GetNode(), {"bg/imgLight", "bg/AssetUI", "bg/AssetUI/equipSlotParent"});
        Find<UIText>(GetNode(), "bg/textTitle");
        LobbyButtons::Wire(GetNode(), "bg/btnOk", [this] { OnClick_btnOk(); });
    }
    if (!args.empty())
        if (const ShopResultData* data = args[0].Pointer<const ShopResultData>()) shown = *data;
    const ShopResultType type = shown.resultType;
    view_.ShowPanels(type == ShopResultType::exp, type == ShopResultType::gold,
                     type == ShopResultType::diamond, type == ShopResultType::equips);
    view_.ShowMultiplier(shown.awardMultiplyingPower);
    view_.ShowAmounts(shown.last_exp, shown.last_gold, shown.last_diamond);
    const size_t pieces = type == ShopResultType::equips ? view_.FillSlots(shown.listRandomEquipIds, 0) : 0;
    view_.Reveal(pieces, true);
}

void UIShopGetResult::OnDisable() {
    view_.Stop();
}

void UIShopGetResult::OnClick_btnOk() {
    AssetManager::Instance().Close("UIShopGetResult");
}

}  // namespace lc
