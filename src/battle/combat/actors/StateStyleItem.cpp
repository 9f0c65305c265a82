#include "battle/combat/actors/StateStyleItem.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace lc {

StateStyleItem::StateStyleItem(engine::Node* widget) : gameObject(widget) {
    if (widget) imgCD = widget->Find<engine::Image>("imgCD");
}

void StateStyleItem::SetActive(bool isActive) {
    if (gameObject) gameObject->SetActive(isActive);
}

void StateStyleItem::SetData(const std::shared_ptr<RoleStatusData>& data) {
    if (tweenerCore_CD_Anm && tweenerCore_CD_Anm->IsActive()) tweenerCore_CD_Anm->Kill();
    tweenerCore_CD_Anm.reset();
    roleStatusData = data;
    if (!data || !gameObject) return;
    engine::NodeRef icon = gameObject->Ref();
    auto hide = [icon] {
        if (engine::Node* n = icon.Get()) n->SetActive(false);
    };
    if (imgCD) {
        imgCD->SetFillAmount(1.0f);
        tweenerCore_CD_Anm = engine::Tweens::FillAmount(imgCD, 0.0f, data->cdMax);
    } else {
        tweenerCore_CD_Anm = engine::Tweens::DelayedCall(data->cdMax, [] {});
        tweenerCore_CD_Anm->SetTarget(gameObject);
    }
    tweenerCore_CD_Anm->SetEase(engine::Ease::Linear).OnComplete(hide);
}

}  // namespace lc
