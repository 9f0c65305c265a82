#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace lc::engine {
namespace {

// Records every lifecycle call as "name:Event".
class Probe : public Component {
  public:
    Probe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    int updates = 0;

  protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update(float) override {
        ++updates;
        Write("Update");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

  private:
    void Write(const char* e) { log_->push_back(name_ + ":" + e); }
    std::vector<std::string>* log_;
    std::string name_;
};

using Log = std::vector<std::string>;

TEST(NodeLifecycle, FullOrderThroughShowHideAndDestroy) {
    Log log;
    Scene scene;
    Node* n = scene.Root()->CreateChild("screen");
    n->AddComponent<Probe>(&log, "p");
    scene.Update(0.016f);
    scene.Update(0.016f);
    n->SetActive(false);
    n->SetActive(true);
    n->Destroy();
    EXPECT_TRUE(n->IsDestroyed());
    scene.EndFrame();
    EXPECT_EQ(log, (Log{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update", "p:OnDisable",
                        "p:OnEnable", "p:OnDisable", "p:OnDestroy"}));
}

TEST(NodeLifecycle, DetachedTreeWaitsUntilAttachedAndAwakesWholeSubtreeFirst) {
    Log log;
    Scene scene;
    auto tree = std::make_unique<Node>("tpl");
    tree->AddComponent<Probe>(&log, "root");
    tree->CreateChild("child")->AddComponent<Probe>(&log, "child");
    EXPECT_TRUE(log.empty());  // not in a scene: no callbacks yet
    scene.Root()->AddChild(std::move(tree));
    EXPECT_EQ(log, (Log{"root:Awake", "child:Awake", "root:OnEnable", "child:OnEnable"}));
}

TEST(NodeLifecycle, InactiveParentHidesChildAndReparentingKeepsStateQuiet) {
    Log log;
    Scene scene;
    Node* a = scene.Root()->CreateChild("a");
    Node* b = scene.Root()->CreateChild("b");
    Node* c = a->CreateChild("c");
    c->AddComponent<Probe>(&log, "c");
    log.clear();
    c->SetParent(b);  // active -> active: nothing fires
    EXPECT_TRUE(log.empty());
    b->SetActive(false);
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_TRUE(c->ActiveSelf());
    c->SetParent(a);  // inactive -> active
    EXPECT_EQ(log, (Log{"c:OnDisable", "c:OnEnable"}));
}

TEST(NodeLifecycle, DisabledComponentIsAwokenButNotEnabled) {
    Log log;
    Scene scene;
    auto tree = std::make_unique<Node>("n");
    auto* p = tree->AddComponent<Probe>(&log, "p");
    p->SetEnabled(false);
    scene.Root()->AddChild(std::move(tree));
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"p:Awake"}));
    p->SetEnabled(true);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"p:Awake", "p:OnEnable", "p:Start", "p:Update"}));
}

// Adds a sibling component and destroys another node during its own Update.
class Mutator : public Component {
  public:
    Log* log = nullptr;
    Node* victim = nullptr;

  protected:
    void Update(float) override {
        if (done_) return;
        done_ = true;
        GetNode()->AddComponent<Probe>(log, "late");
        if (victim) victim->Destroy();
    }

  private:
    bool done_ = false;
};

TEST(NodeLifecycle, ChangesDuringTheWalkAreSafe) {
    Log log;
    Scene scene;
    Node* first = scene.Root()->CreateChild("first");
    Node* second = scene.Root()->CreateChild("second");
    second->AddComponent<Probe>(&log, "victim");
    auto* m = first->AddComponent<Mutator>();
    m->log = &log;
    m->victim = second;
    log.clear();
    scene.Update(0.1f);
    // The new component woke at once but starts next frame; the destroyed node no longer updates.
    EXPECT_EQ(log, (Log{"late:Awake", "late:OnEnable"}));
    scene.EndFrame();
    EXPECT_EQ(scene.Root()->ChildCount(), 1u);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"late:Awake", "late:OnEnable", "victim:OnDisable", "victim:OnDestroy", "late:Start",
                        "late:Update"}));
}

TEST(NodeLifecycle, UpdateRunsInTreeOrder) {
    Log log;
    Scene scene;
    Node* a = scene.Root()->CreateChild("a");
    a->CreateChild("a1")->AddComponent<Probe>(&log, "a1");
    a->AddComponent<Probe>(&log, "a");
    scene.Root()->CreateChild("b")->AddComponent<Probe>(&log, "b");
    log.clear();
    scene.Update(0.1f);
    log.clear();
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"a:Update", "a1:Update", "b:Update"}));
}

TEST(NodeFind, SlashPathsAndSiblings) {
    Scene scene;
    Node* hpBg = scene.Root()->CreateChild("UIBattle")->CreateChild("hpBg");
    Node* value = hpBg->CreateChild("imgHpValue");
    Node* other = hpBg->CreateChild("txtHp");
    Node* screen = scene.Root()->Find("UIBattle");
    EXPECT_EQ(screen->Find("hpBg/imgHpValue"), value);
    EXPECT_EQ(screen->Find("hpBg/txtHp"), other);
    EXPECT_EQ(screen->Find("hpBg/missing"), nullptr);
    EXPECT_EQ(screen->Find("imgHpValue"), nullptr);  // only direct paths, no deep search
    EXPECT_EQ(hpBg->FirstChild(), value);
    EXPECT_EQ(hpBg->LastChild(), other);
    other->SetAsFirstSibling();
    EXPECT_EQ(other->SiblingIndex(), 0);
    EXPECT_EQ(value->SiblingIndex(), 1);
    EXPECT_EQ(value->Path(), "UIBattle/hpBg/imgHpValue");
    value->Destroy();
    EXPECT_EQ(screen->Find("hpBg/imgHpValue"), nullptr);  // gone for lookups at once
    scene.EndFrame();
    EXPECT_EQ(hpBg->ChildCount(), 1u);
}

TEST(NodeClone, CopyIsIndependentAndDetached) {
    Log log;
    Scene scene;
    Node* tpl = scene.Root()->CreateChild("row");
    tpl->SetTag("item");
    tpl->Rect().SetSizeDelta({200, 50});
    Node* label = tpl->CreateChild("label");
    label->SetActive(false);
    label->AddComponent<Probe>(&log, "label");
    auto copy = tpl->Clone();
    EXPECT_EQ(copy->GetScene(), nullptr);
    EXPECT_EQ(copy->Tag(), "item");
    EXPECT_EQ(copy->Rect().SizeDelta(), (Vec2{200, 50}));
    ASSERT_NE(copy->Find("label"), nullptr);
    EXPECT_NE(copy->Find("label"), label);
    EXPECT_FALSE(copy->Find("label")->ActiveSelf());
    EXPECT_NE(copy->Find<Probe>("label"), label->GetComponent<Probe>());
    copy->Rect().SetSizeDelta({1, 1});
    copy->Find("label")->SetName("renamed");
    EXPECT_EQ(tpl->Rect().SizeDelta(), (Vec2{200, 50}));
    EXPECT_NE(tpl->Find("label"), nullptr);
    Node* placed = scene.Root()->AddChild(std::move(copy));
    placed->Find("renamed")->SetActive(true);
    EXPECT_EQ(log, (Log{"label:Awake", "label:OnEnable"}));
}

TEST(NodeRefs, WeakReferenceClearsOnDestroy) {
    Scene scene;
    Node* n = scene.Root()->CreateChild("n");
    NodeRef ref = n->Ref();
    EXPECT_EQ(ref.Get(), n);
    n->Destroy();
    EXPECT_EQ(ref.Get(), nullptr);
    scene.EndFrame();
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(SceneChange, KeepsRootAndMarkedChildren) {
    Scene scene;
    Node* canvas = scene.Root()->CreateChild("Canvas");
    canvas->SetKeepOnSceneChange(true);
    scene.Root()->CreateChild("level");
    scene.ChangeScene();
    scene.EndFrame();
    ASSERT_EQ(scene.Root()->ChildCount(), 1u);
    EXPECT_EQ(scene.Root()->Child(0), canvas);
}

TEST(SceneTeardown, DestroyingTheSceneDisablesEverything) {
    Log log;
    long long before = Node::LiveCount();
    {
        Scene scene;
        scene.Root()->CreateChild("a")->AddComponent<Probe>(&log, "a");
    }
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(Node::LiveCount(), before);
}

}  // namespace
}  // namespace lc::engine
