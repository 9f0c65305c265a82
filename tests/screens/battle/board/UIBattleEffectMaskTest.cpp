#include "../../ScreenTestFixture.h"
#include "ui/battle/UIBattleEffectItem.h"
#include "ui/battle/UIBattleEffectMask.h"

namespace lc::test {
namespace {

class UIBattleEffectMaskTest : public ScreenTestFixture {
  protected:
    void TearDown() override {
        UIBattleEffectMask::hasUI = false;
        ScreenTestFixture::TearDown();
    }
};

TEST_F(UIBattleEffectMaskTest, CoveringScreenHidesEffectsThatAppearWhileItIsUp) {
    engine::Node* cover = ui().CanvasNode()->CreateChild("cover");
    cover->SetActive(false);
    cover->AddComponent<UIBattleEffectMask>();
    engine::Node* effect = ui().CanvasNode()->CreateChild("effect");
    effect->SetActive(false);
    engine::Node* visual = effect->CreateChild("visual");
    effect->AddComponent<UIBattleEffectItem>()->effectObj = visual->Ref();

    cover->SetActive(true);
    EXPECT_FALSE(UIBattleEffectMask::hasUI);  // only once the frame ends
    Step(1);
    EXPECT_TRUE(UIBattleEffectMask::hasUI);
    effect->SetActive(true);
    EXPECT_FALSE(visual->ActiveSelf());

    effect->SetActive(false);
    cover->SetActive(false);
    EXPECT_FALSE(UIBattleEffectMask::hasUI);
    effect->SetActive(true);
    EXPECT_TRUE(visual->ActiveSelf());
}

}  // namespace
}  // namespace lc::test
