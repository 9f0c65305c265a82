#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace lc::engine {
namespace {

using Log = std::vector<std::string>;

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};

// Writes "name" on each Update, "name:Start" on Start.
class Ticker : public Component {
  public:
    Ticker(Log* log, std::string name) : log_(log), name_(std::move(name)) {}

  protected:
    void Start() override { log_->push_back(name_ + ":Start"); }
    void Update(float) override { log_->push_back(name_); }

  private:
    Log* log_;
    std::string name_;
};

// A Ticker that Node::Clone copies.
class CopyableTicker : public Ticker {
  public:
    using Ticker::Ticker;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// Overrides Start only: it must still start once, though it is not updated afterwards.
class StartOnly : public Component {
  public:
    explicit StartOnly(int* starts) : starts_(starts) {}

  protected:
    void Start() override { ++*starts_; }

  private:
    int* starts_;
};

TEST(NodeActiveFlag, FollowsSetActiveReparentingCopiesAndDestroy) {
    Scene scene;
    Node* root = scene.Root();
    Node* a = root->CreateChild("a");
    Node* b = a->CreateChild("b");
    Node* c = b->CreateChild("c");
    Node* hidden = root->CreateChild("hidden");
    hidden->SetActive(false);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool a, b, c;
    };
    const std::vector<Step> steps = {
        {"start", [] {}, true, true, true},
        {"b off", [&] { b->SetActive(false); }, true, false, false},
        {"b off again", [&] { b->SetActive(false); }, true, false, false},
        {"c out from under b", [&] { c->SetParent(a); }, true, false, true},
        {"c back under b", [&] { c->SetParent(b); }, true, false, false},
        {"b on", [&] { b->SetActive(true); }, true, true, true},
        {"a off", [&] { a->SetActive(false); }, false, false, false},
        {"b to the root", [&] { b->SetParent(root); }, false, true, true},
        {"b under hidden", [&] { b->SetParent(hidden); }, false, false, false},
        {"hidden on", [&] { hidden->SetActive(true); }, false, true, true},
        {"c off, then b off and on",
         [&] {
             c->SetActive(false);
             b->SetActive(false);
             b->SetActive(true);
         },
         false, true, false},
        {"c on", [&] { c->SetActive(true); }, false, true, true},
        {"b destroyed", [&] { b->Destroy(); }, false, false, false},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(a->ActiveInHierarchy(), s.a) << s.what;
        EXPECT_EQ(b->ActiveInHierarchy(), s.b) << s.what;
        EXPECT_EQ(c->ActiveInHierarchy(), s.c) << s.what;
    }
    scene.EndFrame();
}

TEST(NodeActiveFlag, ACopyIsInactiveUntilAttachedToAnActiveParent) {
    Scene scene;
    Node* tpl = scene.Root()->CreateChild("tpl");
    tpl->CreateChild("child");
    auto copy = tpl->Clone();
    Node* copyChild = copy->Find("child");
    EXPECT_FALSE(copy->ActiveInHierarchy());
    EXPECT_FALSE(copyChild->ActiveInHierarchy());
    Node* off = scene.Root()->CreateChild("off");
    off->SetActive(false);
    Node* placed = off->AddChild(std::move(copy));
    EXPECT_FALSE(copyChild->ActiveInHierarchy());
    off->SetActive(true);
    EXPECT_TRUE(placed->ActiveInHierarchy());
    EXPECT_TRUE(copyChild->ActiveInHierarchy());
}

TEST(NodeComponentLookup, AnswersFollowAddsAndDestroys) {
    Scene scene;
    Node* n = scene.Root()->CreateChild("n");
    // Misses are remembered too; adding must forget them.
    EXPECT_EQ(n->GetComponent<Base>(), nullptr);
    EXPECT_EQ(n->GetComponent<Derived>(), nullptr);
    auto* other = n->AddComponent<Other>();
    auto* derived = n->AddComponent<Derived>();
    EXPECT_EQ(n->GetComponent<Base>(), derived);
    EXPECT_EQ(n->GetComponent<Derived>(), derived);
    EXPECT_EQ(n->GetComponent<Other>(), other);
    auto* plain = n->AddComponent<Base>();
    EXPECT_EQ(n->GetComponent<Base>(), derived);  // the first match wins
    derived->Destroy();
    EXPECT_EQ(n->GetComponent<Base>(), plain);  // at once, before the end of the frame
    EXPECT_EQ(n->GetComponent<Derived>(), nullptr);
    scene.EndFrame();
    EXPECT_EQ(n->GetComponent<Base>(), plain);
    EXPECT_EQ(n->Components().size(), 2u);
    plain->Destroy();
    scene.EndFrame();
    EXPECT_EQ(n->GetComponent<Base>(), nullptr);
    EXPECT_EQ(n->GetComponent<Other>(), other);
    // A copy answers with its own components.
    auto copy = n->Clone();
    EXPECT_EQ(copy->GetComponent<Other>(), nullptr);  // Other is not copyable: Clone() gives null
    EXPECT_EQ(n->GetComponent<Other>(), other);
}

// An edit, then one frame: what that frame's updates wrote.
struct FrameStep {
    const char* what;
    std::function<void()> act;
    Log frame;
};

void PlayFrames(Scene& scene, Log& log, const std::vector<FrameStep>& steps) {
    for (const FrameStep& s : steps) {
        s.act();
        scene.EndFrame();
        log.clear();
        scene.Update(0.016f);
        EXPECT_EQ(log, s.frame) << s.what;
    }
}

TEST(SceneUpdateList, FollowsReorderingActivationEnablingAndDestroy) {
    Log log;
    Scene scene;
    Node* a = scene.Root()->CreateChild("a");
    Node* b = scene.Root()->CreateChild("b");
    a->AddComponent<Ticker>(&log, "a");
    auto* tb = b->AddComponent<Ticker>(&log, "b");
    int starts = 0;
    a->AddComponent<StartOnly>(&starts);
    const std::vector<FrameStep> steps = {
        {"first frame", [] {}, {"a:Start", "a", "b:Start", "b"}},
        {"same", [] {}, {"a", "b"}},
        {"b first", [&] { b->SetAsFirstSibling(); }, {"b", "a"}},
        {"b disabled", [&] { tb->SetEnabled(false); }, {"a"}},
        {"b enabled", [&] { tb->SetEnabled(true); }, {"b", "a"}},
        {"a hidden", [&] { a->SetActive(false); }, {"b"}},
        {"a shown", [&] { a->SetActive(true); }, {"b", "a"}},
        {"a moved under b", [&] { a->SetParent(b, 0); }, {"b", "a"}},
        {"c added before a",
         [&] { b->AddChild(std::make_unique<Node>("c"), 0)->AddComponent<Ticker>(&log, "c"); },
         {"b", "c:Start", "c", "a"}},
        {"b's ticker destroyed", [&] { tb->Destroy(); }, {"c", "a"}},
    };
    PlayFrames(scene, log, steps);
    EXPECT_EQ(starts, 1);
}

// The walk skips subtrees whose count says no component there wants an Update, so the counts
// must follow every edit, including edits made while a subtree is outside the scene.
TEST(SceneUpdateList, SkippedSubtreesComeBackWhenTheyGainAnUpdate) {
    Log log;
    Scene scene;
    Node* root = scene.Root();
    int starts = 0;
    Node* quiet = root->CreateChild("quiet");
    quiet->AddComponent<StartOnly>(&starts);
    Node* inner = quiet->CreateChild("inner");
    Node* bare = root->CreateChild("bare");
    auto outside = std::make_unique<Node>("outside");
    auto* late = outside->CreateChild("deep")->AddComponent<CopyableTicker>(&log, "late");
    Node* moved = nullptr;
    const std::vector<FrameStep> steps = {
        {"nothing updates", [] {}, {}},
        {"ticker under a quiet node",
         [&] { inner->AddComponent<Ticker>(&log, "inner"); },
         {"inner:Start", "inner"}},
        {"disabled outside the scene", [&] { late->SetEnabled(false); }, {"inner"}},
        {"attached while disabled", [&] { moved = root->AddChild(std::move(outside)); }, {"inner"}},
        {"enabled in the scene", [&] { late->SetEnabled(true); }, {"inner", "late:Start", "late"}},
        {"a copy attached", [&] { root->AddChild(moved->Clone()); }, {"inner", "late", "late:Start", "late"}},
        {"moved under a bare node", [&] { moved->SetParent(bare); }, {"inner", "late", "late"}},
        {"quiet node destroyed", [&] { quiet->Destroy(); }, {"late", "late"}},
        {"bare node destroyed", [&] { bare->Destroy(); }, {"late"}},
    };
    PlayFrames(scene, log, steps);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(root->UpdateComponentCount(), 1);  // the copy's ticker only
}

// Neither a Start nor an Update of its own: nothing to run on any frame.
class Inert : public Component {};

// Once one component of a type has shown it has neither a Start nor an Update, later ones of that
// type are never listed: adding, showing and hiding them leaves the update list as it is. A type
// with a Start of its own still starts every component of it.
TEST(SceneUpdateList, TypesWithoutStartOrUpdateAreKnownAfterTheirFirstFrame) {
    Scene scene;
    Node* root = scene.Root();
    int starts = 0;
    root->CreateChild("first")->AddComponent<Inert>();
    root->CreateChild("firstStart")->AddComponent<StartOnly>(&starts);
    scene.Update(0.016f);
    EXPECT_EQ(root->UpdateComponentCount(), 0);
    const std::uint64_t version = Node::UpdateListVersion();
    Node* later = root->CreateChild("later");
    later->AddComponent<Inert>();
    later->SetActive(false);
    later->SetActive(true);
    EXPECT_EQ(root->UpdateComponentCount(), 0) << "a later inert component is not counted";
    EXPECT_EQ(Node::UpdateListVersion(), version) << "nor does it make the list stale";
    root->CreateChild("laterStart")->AddComponent<StartOnly>(&starts);
    EXPECT_EQ(root->UpdateComponentCount(), 1) << "a type with a Start of its own waits for it";
    scene.Update(0.016f);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(root->UpdateComponentCount(), 0);
}

}  // namespace
}  // namespace lc::engine
