/*
 * Checks that a used copy of a node tree can be put back to its template's state without building
 * new nodes. MakeTemplate builds the tree, Use changes a clone of it in many ways, RestoreFrom
 * takes the changes back, and ExpectSame walks the result next to a fresh clone. The second test
 * gives the copy another shape, or puts a component into the template that cannot be assigned, and
 * expects RestoreFrom to return false.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/TemplateRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lc::engine {
namespace {

// Copied by Clone but not assignable: a subtree holding one cannot be restored.
class CopyOnly : public Component {
  public:
    // With this override the component is present in the clone too, so copy and template match in
    // shape and only the missing assignment can cause the refusal.
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// A board cell's shape: a button on a background, an icon it tints, a number and a hidden light.
std::unique_ptr<Node> MakeTemplate() {
    TemplateRegistry::Instance();  // lists the widgets' node references, as loading a template does
    auto cell = std::make_unique<Node>("cell");
    cell->Rect().SetSizeDelta({160, 160});
    cell->AddComponent<Image>()->sprite = "atlas/cell";
    Node* icon = cell->CreateChild("icon");
    icon->AddComponent<Image>()->sprite = "atlas/monster";
    // The target is the icon child and not the button's own node, so a copy has to point the
    // reference at its own icon. ExpectSame checks this.
    cell->AddComponent<Button>()->SetTargetGraphic(icon->Ref());
    Text* number = cell->CreateChild("number")->AddComponent<Text>();
    number->text = "0";
    number->fontSize = 24;
    Node* light = cell->CreateChild("light");
    light->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    light->SetActive(false);
    return cell;
}

// Everything a copy gets from its original, compared field by field; references must point at the
// same place inside each subtree.
void ExpectSame(const Node& got, const Node& want, const Node& gotRoot, const Node& wantRoot) {
    // The name tags each failure, so a mismatch deep in the recursion shows which node it belongs
    // to.
    const std::string at = want.Name();
    EXPECT_EQ(got.Name(), want.Name());
    EXPECT_EQ(got.ActiveSelf(), want.ActiveSelf()) << at;
    const RectTransform &g = got.Rect(), &w = want.Rect();
    EXPECT_EQ(g.AnchoredPosition(), w.AnchoredPosition()) << at;
    EXPECT_EQ(g.SizeDelta(), w.SizeDelta()) << at;
    EXPECT_EQ(g.LocalScale(), w.LocalScale()) << at;
    // A destroyed component can stay in the list until the frame ends, so the live ones are
    // gathered first and then compared by position.
    std::vector<const Component*> gc, wc;
    for (const auto& c : got.Components())
        if (!c->IsDestroyed()) gc.push_back(c.get());
    for (const auto& c : want.Components())
        if (!c->IsDestroyed()) wc.push_back(c.get());
    // The loop below indexes both lists with one counter, so the sizes must agree first. A failed
    // ASSERT leaves only this call; the caller goes on with the next child.
    ASSERT_EQ(gc.size(), wc.size()) << at;
    for (size_t i = 0; i < gc.size(); ++i) {
        // Equal dynamic types are what make the static_casts of wc[i] below valid.
        ASSERT_EQ(typeid(*gc[i]), typeid(*wc[i])) << at;
        EXPECT_EQ(gc[i]->Enabled(), wc[i]->Enabled()) << at;
        if (auto* gi = dynamic_cast<const Image*>(gc[i])) {
            auto* wi = static_cast<const Image*>(wc[i]);
            EXPECT_EQ(gi->sprite, wi->sprite) << at;
            EXPECT_EQ(gi->color, wi->color) << at;
            EXPECT_EQ(gi->fillAmount, wi->fillAmount) << at;
        }
        if (auto* gt = dynamic_cast<const Text*>(gc[i])) {
            auto* wt = static_cast<const Text*>(wc[i]);
            EXPECT_EQ(gt->text, wt->text) << at;
            EXPECT_EQ(gt->fontSize, wt->fontSize) << at;
            EXPECT_EQ(gt->color, wt->color) << at;
        }
        if (auto* gb = dynamic_cast<const Button*>(gc[i])) {
            auto* wb = static_cast<const Button*>(wc[i]);
            // Compared with zero, not with the other button: listeners added during use must be
            // gone after a restore.
            EXPECT_EQ(gb->onClick.ListenerCount(), 0u) << at;
            EXPECT_EQ(gb->IsPressed(), wb->IsPressed()) << at;
            const Node* gTarget = gb->targetGraphic.Get();
            const Node* wTarget = wb->targetGraphic.Get();
            ASSERT_TRUE(gTarget && wTarget) << at;
            // Each target is held against its own root. A restored button that pointed at another
            // tree's icon would pass the name check below but fail here.
            EXPECT_TRUE(gTarget == &gotRoot || gotRoot.IsAncestorOf(gTarget))
                << at << ": target left the subtree";
            EXPECT_TRUE(wTarget == &wantRoot || wantRoot.IsAncestorOf(wTarget)) << at;
            EXPECT_EQ(gTarget->Name(), wTarget->Name()) << at;
        }
    }
    ASSERT_EQ(got.ChildCount(), want.ChildCount()) << at;
    for (size_t i = 0; i < got.ChildCount(); ++i)
        ExpectSame(*got.Child(i), *want.Child(i), gotRoot, wantRoot);
}

// Plays a layer on a copy: what the board does to a cell while it is fought over.
void Use(Node& cell) {
    // Only the root is renamed. The restore accepts that and brings back "cell", while a renamed
    // child makes it refuse.
    cell.SetName("grid_1_2");
    cell.Rect().SetLocalScale({0.5f, 0.5f});
    cell.GetComponent<Image>()->color = Color{1, 0, 0, 1};
    cell.GetComponent<Button>()->onClick.AddListener([] {});
    Node* icon = cell.Find("icon");
    icon->GetComponent<Image>()->sprite = "atlas/boss";
    icon->Rect().SetAnchoredPosition({0, 8});
    icon->AddComponent<Image>();  // a part added while playing
    cell.Find("number")->GetComponent<Text>()->text = "1234";
    cell.Find("light")->SetActive(true);
    cell.Find("light")->GetComponent<Image>()->SetEnabled(false);
}

TEST(NodeRestore, AUsedCopyBecomesWhatAFreshCopyIsKeepingItsNodes) {
    Scene scene;
    const auto tpl = MakeTemplate();
    Node* cell = scene.Root()->AddChild(tpl->Clone());
    Node* icon = cell->Find("icon");
    Image* iconImage = icon->GetComponent<Image>();
    Use(*cell);
    // The fresh copy is active, so hiding the cell here also tests that the restore switches the
    // root back on.
    cell->SetActive(false);
    ASSERT_TRUE(cell->RestoreFrom(*tpl));
    scene.EndFrame();  // the added part goes
    const auto fresh = tpl->Clone();
    ExpectSame(*cell, *fresh, *cell, *fresh);
    EXPECT_EQ(cell->Find("icon"), icon) << "the nodes are kept";
    EXPECT_EQ(icon->GetComponent<Image>(), iconImage) << "and their components";
}

// The first three cases change the copy alone. The last one changes the template before it is
// cloned, so both sides hold the same components.
TEST(NodeRestore, ADifferentShapeIsRefused) {
    struct Case {
        const char* what;
        std::function<void(Node&)> change;
        bool inTheOriginalToo;
    };
    const std::vector<Case> cases = {
        {"a child added", [](Node& n) { n.CreateChild("extra"); }, false},
        {"a child renamed", [](Node& n) { n.Find("number")->SetName("count"); }, false},
        {"a child destroyed", [](Node& n) { n.Find("light")->Destroy(); }, false},
        {"a component it cannot assign", [](Node& n) { n.Find("icon")->AddComponent<CopyOnly>(); }, true},
    };
    for (const Case& c : cases) {
        // Scene and template are built anew for each case, so no change carries over to the next.
        Scene scene;
        auto tpl = MakeTemplate();
        if (c.inTheOriginalToo) c.change(*tpl);
        Node* cell = scene.Root()->AddChild(tpl->Clone());
        if (!c.inTheOriginalToo) c.change(*cell);
        cell->SetActive(false);
        EXPECT_FALSE(cell->RestoreFrom(*tpl)) << c.what;
    }
}

}  // namespace
}  // namespace lc::engine
