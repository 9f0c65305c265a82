#pragma once

#include <map>
#include <string>

#include "core/scene/ComponentSingleton.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIArg.h"
#include "core/scene/UIBase.h"
#include "core/scene/UILayer.h"
#include "engine/scene/NodeRef.h"

namespace lc::engine {
class Canvas;
}

namespace lc {

// The single screen canvas and the screens on it. A screen is made from its template on its
// first opening, kept, and only hidden when closed. Opening a Normal screen hides every other.
class AssetManager : public ComponentSingleton<AssetManager> {
  public:
    engine::Node* UIRoot = nullptr;
    engine::Node* UICamera = nullptr;
    std::map<UILayer, engine::Node*> _layers;

    template <class T>
    T* Open(const UIArgs& args = {}) {
        return dynamic_cast<T*>(Open(ScreenRegistry::Instance().NameOf<T>(), args));
    }
    template <class T>
    T* GetUI() {
        return dynamic_cast<T*>(GetUI(ScreenRegistry::Instance().NameOf<T>()));
    }
    template <class T>
    void Close() {
        Close(ScreenRegistry::Instance().NameOf<T>());
    }

    // By class name (scripts, the template test). Null when there is no such template.
    UIBase* Open(const std::string& name, const UIArgs& args = {});
    UIBase* GetUI(const std::string& name) const;
    void Close(const std::string& name);

    engine::Canvas* GetCanvas() const { return canvas_; }
    engine::Node* CanvasNode() const { return canvasNode_.Get(); }
    engine::Node* LayerNode(UILayer layer) const;
    // Every screen made so far, by class name.
    const std::map<std::string, UIBase*>& Screens() const { return _uiInScene; }

  protected:
    void Awake() override;

  private:
    void CreateCanvas();
    void ShowScreen(UIBase* screen, const UIArgs& args);
    UIBase* Instantiate(const std::string& name);

    std::map<std::string, UIBase*> _uiInScene;
    engine::NodeRef canvasNode_;
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace lc
