#pragma once

#include <functional>
#include <memory>

#include "config/ConfigsRole.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Image;
class Text;
}  // namespace lc::engine

namespace lc {

// One hero of the table on the hero screen: card picture, quality badge, lock and selected styles.
class ItemHeroCard : public ItemBaseUI {
  public:
    std::shared_ptr<const Configs::Hero> heroConfigData;
    std::function<void(ItemHeroCard&)> onClickHeroCard;
    bool isShowSelectedStyle = false;

    void InitFind(engine::Node* root) override;
    void OnClick_btnItem() override;
    // Fills the card; false (and a warning) when the hero is not in the table.
    void UpdateShow(int heroId);
    int HeroId() const { return heroConfigData ? heroConfigData->heroId : 0; }

  private:
    engine::Node* lockStyle_ = nullptr;
    engine::Node* selectedStyle_ = nullptr;
    engine::Node* textSelectedStyle_ = nullptr;
    engine::Image* imgQuality_ = nullptr;
    engine::Image* imgHeroCard_ = nullptr;
    engine::Text* textHeroName_ = nullptr;
};

}  // namespace lc
