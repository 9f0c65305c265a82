#include "ui/adtest/UIAdTest.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "ui/widgets/UIButton.h"

namespace lc {

LC_REGISTER_SCREEN(UIAdTest)

void UIAdTest::Awake() {
    if (auto* b = Find<UIButton>(GetNode(), "top/btnClose"))
        b->onClick.AddListener([this] { OnClick_btnClose(); });
}

void UIAdTest::OnClick_btnClose() {
    AssetManager::Instance().Close<UIAdTest>();
    AssetManager::Instance().Open("UIMain");
}

}  // namespace lc
