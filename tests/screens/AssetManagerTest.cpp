#include <gtest/gtest.h>

#include "ScreenTestFixture.h"
#include "core/scene/ComponentSingleton.h"
#include "core/scene/GObjPool.h"
#include "core/scene/RuntimeModeShow.h"
#include "core/scene/Util.h"

namespace lc {
namespace {

// A screen that records what happened to it.
class ProbeScreen : public UIBase {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override {
        shows.push_back(args);
        activeAtShow = GetNode()->ActiveInHierarchy();
        enablesAtShow = enables;
    }
    std::vector<UIArgs> shows;
    int enables = 0;
    int enablesAtShow = -1;
    bool activeAtShow = false;

  protected:
    void OnEnable() override { ++enables; }
};
class NormalA : public ProbeScreen {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};
class NormalB : public ProbeScreen {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};
class PopA : public ProbeScreen {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};
class PopB : public ProbeScreen {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};
class TopA : public ProbeScreen {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};
class NoTemplate : public ProbeScreen {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};
class NoScreenWidget : public ProbeScreen {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};

class AssetManagerTest : public test::ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        UseTemplateFolder();
        auto& reg = ScreenRegistry::Instance();
        reg.Add<NormalA>("NormalA", {}, false);
        reg.Add<NormalB>("NormalB", {}, false);
        reg.Add<PopA>("PopA", {}, false);
        reg.Add<PopB>("PopB", {}, false);
        reg.Add<TopA>("TopA", {}, false);
        reg.Add<NoScreenWidget>("NoScreenWidget", {}, false);
        for (auto [name, layer] : {std::pair{"NormalA", "Normal"},
                                   {"NormalB", "Normal"},
                                   {"PopA", "Pop"},
                                   {"PopB", "Pop"},
                                   {"TopA", "Top"}}) {
            WriteTemplate(name, std::string(R"({"layer":")") + layer +
                                    R"(","root":{"name":"r","widgets":[{"type":")" + name +
                                    R"("}],"children":[{"name":"child"}]}})");
        }
        WriteTemplate("NoScreenWidget",
                      R"({"layer":"Pop","root":{"name":"r","widgets":[{"type":"Image"}]}})");
    }
    static bool Shown(UIBase* s) { return s && s->GetNode()->ActiveInHierarchy(); }
};

TEST_F(AssetManagerTest, CanvasHasTheThreeLayersInDrawOrder) {
    engine::Node* root = ui().UIRoot;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ui().CanvasNode()->Name(), "Canvas");
    EXPECT_EQ(ui().CanvasNode()->Parent(), scene.Root());
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->Child(0)->Name(), "NormalLayer");
    EXPECT_EQ(root->Child(1)->Name(), "PopLayer");
    EXPECT_EQ(root->Child(2)->Name(), "TopLayer");
    EXPECT_EQ(ui().LayerNode(UILayer::Pop), root->Child(1));
    EXPECT_NE(ui().CanvasNode()->Find("UICamera"), nullptr);
    EXPECT_EQ(canvas().referenceResolution.x, 750.0f);
    EXPECT_EQ(canvas().match, 0.5f);
}

TEST_F(AssetManagerTest, ReplacesAnExistingCanvasWhenCreated) {
    scene.Root()->CreateChild("Canvas");
    engine::NodeRef stale = scene.Root()->Child(scene.Root()->ChildCount() - 1)->Ref();
    // A second manager after the first one's object is gone builds a new canvas.
    ui().GetNode()->Destroy();
    scene.EndFrame();
    EXPECT_FALSE(ComponentSingleton<AssetManager>::HasInstance());
    AssetManager& fresh = ui();
    Step();
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_NE(fresh.CanvasNode(), nullptr);
    EXPECT_FALSE(fresh.CanvasNode()->IsDestroyed());
}

TEST_F(AssetManagerTest, PopOverNormalKeepsItNormalHidesEverything) {
    auto* a = ui().Open<NormalA>();
    auto* pop = ui().Open<PopA>();
    auto* top = ui().Open<TopA>();
    ASSERT_TRUE(a && pop && top);
    EXPECT_TRUE(Shown(a) && Shown(pop) && Shown(top));
    EXPECT_EQ(pop->GetNode()->Parent(), ui().LayerNode(UILayer::Pop));
    EXPECT_EQ(top->GetNode()->Parent(), ui().LayerNode(UILayer::Top));

    auto* b = ui().Open<NormalB>();
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(pop));
    EXPECT_FALSE(Shown(top));  // every layer
}

TEST_F(AssetManagerTest, ReopeningShowsAgainWithNewArgumentsAndRaisesToTop) {
    auto* p1 = ui().Open<PopA>({"first", 1});
    auto* p2 = ui().Open<PopB>();
    EXPECT_EQ(p2->GetNode()->SiblingIndex(), 1);
    auto* again = ui().Open<PopA>({"second", 2.5, true});
    EXPECT_EQ(again, p1);  // same instance
    EXPECT_EQ(p1->GetNode()->SiblingIndex(), 1);
    ASSERT_EQ(p1->shows.size(), 2u);
    EXPECT_EQ(p1->shows[0][0].ToText(), "first");
    ASSERT_EQ(p1->shows[1].size(), 3u);
    EXPECT_EQ(p1->shows[1][0].ToText(), "second");
    EXPECT_EQ(p1->shows[1][1].AsDouble(), 2.5);
    EXPECT_TRUE(p1->shows[1][2].AsBool());
    EXPECT_EQ(p1->enables, 1);  // stayed visible: no second OnEnable
}

TEST_F(AssetManagerTest, OnShowRunsAfterTheScreenBecameActive) {
    auto* a = ui().Open<NormalA>();
    EXPECT_TRUE(a->activeAtShow);
    EXPECT_EQ(a->enablesAtShow, 1);
    ui().Close<NormalA>();
    ui().Open<NormalA>();
    EXPECT_EQ(a->enablesAtShow, 2);
    EXPECT_TRUE(a->shows.back().empty());
}

TEST_F(AssetManagerTest, CloseHidesAndGetUIReturnsTheHiddenInstance) {
    EXPECT_EQ(ui().GetUI<PopA>(), nullptr);
    ui().Close<PopA>();  // never opened: nothing happens
    EXPECT_EQ(ui().GetUI<PopA>(), nullptr);
    EXPECT_TRUE(errors.empty());

    auto* pop = ui().Open<PopA>();
    ui().Close<PopA>();
    EXPECT_EQ(ui().GetUI<PopA>(), pop);
    EXPECT_FALSE(Shown(pop));
    EXPECT_FALSE(pop->GetNode()->IsDestroyed());
}

TEST_F(AssetManagerTest, MissingTemplateOrScreenWidgetOpensNothingAndReportsNothing) {
    ScreenRegistry::Instance().Add<NoTemplate>("NoTemplate", {}, false);
    size_t before = ui().LayerNode(UILayer::Normal)->ChildCount();
    EXPECT_EQ(ui().Open<NoTemplate>({"x"}), nullptr);
    EXPECT_EQ(ui().GetUI<NoTemplate>(), nullptr);
    EXPECT_EQ(ui().Open<NoScreenWidget>(), nullptr);
    EXPECT_EQ(ui().GetUI<NoScreenWidget>(), nullptr);
    EXPECT_EQ(ui().Open("../etc/passwd"), nullptr);
    EXPECT_EQ(ui().LayerNode(UILayer::Normal)->ChildCount(), before);
    EXPECT_EQ(ui().LayerNode(UILayer::Pop)->ChildCount(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AssetManagerTest, ScreenNodeIsNamedAfterItsClass) {
    auto* a = ui().Open<NormalA>();
    EXPECT_EQ(a->GetNode()->Name(), "NormalA");
    EXPECT_EQ(a->GetNode()->Path(), "Canvas/UIRoot/NormalLayer/NormalA");
    EXPECT_NE(At("NormalA/child"), nullptr);
}

TEST_F(AssetManagerTest, SingletonIsRecreatedAfterItsObjectWasDestroyed) {
    AssetManager* first = &ui();
    EXPECT_TRUE(first->GetNode()->KeepOnSceneChange());
    EXPECT_EQ(first->GetNode()->Name(), "AssetManager");
    scene.ChangeScene();
    Step();
    EXPECT_EQ(&ui(), first);  // survives a scene change
    first->GetNode()->Destroy();
    Step();
    AssetManager* second = &ui();
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_NE(second->GetNode(), nullptr);
    EXPECT_EQ(ComponentSingleton<AssetManager>::HasInstance(), true);
}

TEST(UtilTest, StringFormatLineBreaksThenPlaceholders) {
    struct Case {
        const char* in;
        UIArgs args;
        const char* out;
    };
    const Case cases[] = {
        {"a@b", {}, "a\nb"},
        {"a\\nb", {}, "a\nb"},
        {"{0}@{1}", {}, "{0}\n{1}"},
        {"得到{0}金币@{1}", {UIArg(200), UIArg("钻石")}, "得到200金币\n钻石"},
        {"{0}{2}", {UIArg(1)}, "1{2}"},  // no such argument: left as written
        {"{{0}} {0:F1}", {UIArg(1.5)}, "{0} 1.5"},
        {"\\", {}, "\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::StringFormat(c.in, c.args), c.out) << c.in;
}

TEST(UtilTest, ArgumentTextForms) {
    EXPECT_EQ(UIArg(true).ToText(), "True");
    EXPECT_EQ(UIArg(12).ToText(), "12");
    EXPECT_EQ(UIArg(0.1f).ToText(), "0.10000000149011612");
    EXPECT_EQ(UIArg(0.25).ToText(), "0.25");
    EXPECT_EQ(UIArg(std::string("文")).ToText(), "文");
    int x = 3;
    UIArg p(&x);
    EXPECT_FALSE(p.IsBool());  // a pointer is an object, never a flag
    EXPECT_EQ(p.Pointer<int>(), &x);
    bool called = false;
    UIArg cb([&](bool v) { called = v; });
    ASSERT_NE(cb.GetBoolAction(), nullptr);
    (*cb.GetBoolAction())(true);
    EXPECT_TRUE(called);
    UIArg plain([&] { called = false; });
    ASSERT_NE(plain.GetAction(), nullptr);
    EXPECT_EQ(plain.GetBoolAction(), nullptr);
}

class PoolTest : public test::ScreenTestFixture {};

class PoolItem : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};

TEST_F(PoolTest, ReusesOnlyAHiddenFrontElement) {
    engine::Node* parent = Util::CreateFullscreenUI("poolParent", ui().LayerNode(UILayer::Pop));
    engine::Node* tpl = parent->CreateChild("tpl");
    tpl->AddComponent<PoolItem>();
    tpl->SetActive(false);
    GObjPool<PoolItem> pool(tpl);
    PoolItem* a = pool.GetObj();
    PoolItem* b = pool.GetObj();
    EXPECT_EQ(a->GetNode()->Name(), "1");
    EXPECT_EQ(b->GetNode()->Name(), "2");
    EXPECT_TRUE(a->GetNode()->ActiveSelf());
    pool.Recycle(b);  // b to the front, hidden
    EXPECT_EQ(pool.objList.front(), b);
    EXPECT_EQ(pool.GetObj(), b);  // recycled one first
    EXPECT_EQ(pool.objList.back(), b);
    // Front (a) still shown: a new copy even though hidden ones may sit further back.
    pool.Recycle(a);
    PoolItem* a2 = pool.GetObj();
    EXPECT_EQ(a2, a);
    pool.RecycleAll();
    pool.objList.front()->GetNode()->SetActive(true);  // front shown again
    PoolItem* c = pool.GetObj();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(c->GetNode()->Name(), "3");
    EXPECT_EQ(pool.objList.size(), 3u);
}

TEST_F(PoolTest, FullscreenUiStretchesOverItsParent) {
    engine::Node* n = Util::CreateFullscreenUI("full", ui().LayerNode(UILayer::Top));
    EXPECT_EQ(n->Parent(), ui().LayerNode(UILayer::Top));
    EXPECT_EQ(n->Rect().AnchorMin().x, 0.0f);
    EXPECT_EQ(n->Rect().AnchorMax().y, 1.0f);
    EXPECT_EQ(n->Rect().Size().x, canvas().CanvasSize().x);
    EXPECT_EQ(n->Rect().Size().y, canvas().CanvasSize().y);
    EXPECT_EQ(Util::CreateFullscreenUI("loose", nullptr)->Parent(), scene.Root());
}

TEST_F(PoolTest, RuntimeModeShowHidesObjectsOfTheOtherMode) {
    GameSettings::Instance().Mode = RuntimeMode::Debug;
    for (RuntimeMode mode : {RuntimeMode::Release, RuntimeMode::Debug}) {
        engine::Node* holder = ui().LayerNode(UILayer::Top)->CreateChild("holder");
        engine::Node* o1 = holder->CreateChild("o1");
        auto* show = holder->AddComponent<RuntimeModeShow>();
        show->runtimeMode = mode;
        show->showObjs = {o1->Ref()};
        o1->SetActive(mode == RuntimeMode::Release);
        Step();
        EXPECT_EQ(o1->ActiveSelf(), mode == RuntimeMode::Debug);
    }
    engine::Node* empty = ui().LayerNode(UILayer::Top)->CreateChild("empty");
    empty->AddComponent<RuntimeModeShow>()->runtimeMode = RuntimeMode::Release;
    Step();
    EXPECT_TRUE(empty->ActiveSelf());
}

}  // namespace
}  // namespace lc
