// The engine layer: tweens, resource folders, the text measurer and sprite catalog in use and
// the text size scale.
#include "GameStateGuard.h"
#include "engine/res/AtlasRegistry.h"
#include "engine/res/ResourceCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

namespace lc::test {
namespace {

using namespace engine;
using Layer = GameStateGuard::Layer;

// Tweens hold their targets; the test's nodes are gone, so its tweens go too.
const bool kTweens = GameStateGuard::Register(Layer::Engine, "tweens", [] {
    return [idle = TweenManager::Instance().ActiveCount() == 0] {
        if (idle) TweenManager::Instance().KillAll();
    };
});

// A test that pointed a cache at its own folder leaves it; the cached entries go with it.
const bool kResources = GameStateGuard::Register(Layer::Engine, "resource folders", [] {
    return [templates = ResourceCache::Instance().Root(), atlases = AtlasRegistry::Instance().Folder()] {
        if (ResourceCache::Instance().Root() != templates) ResourceCache::Instance().SetRoot(templates);
        if (AtlasRegistry::Instance().Folder() != atlases) AtlasRegistry::Instance().SetFolder(atlases);
    };
});

const bool kText = GameStateGuard::Register(Layer::Engine, "text measuring", [] {
    return [measurer = &TextMeasurer::Current(), scale = Text::SizeScale()] {
        if (&TextMeasurer::Current() != measurer) TextMeasurer::SetCurrent(measurer);
        if (Text::SizeScale() != scale) Text::SetSizeScale(scale);
    };
});

const bool kSprites = GameStateGuard::Register(Layer::Engine, "sprite catalog", [] {
    return [catalog = SpriteCatalog::Current()] { SpriteCatalog::SetCurrent(catalog); };
});

}  // namespace
}  // namespace lc::test
