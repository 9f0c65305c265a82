// Every node reference a template binds is declared once, in its type's registration, and a
// clone of a template-built tree re-points each of them into the clone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/scene/TemplateProps.h"
#include "engine/res/Template.h"
#include "engine/res/TemplateRegistry.h"
#include "engine/scene/BoundFields.h"
#include "engine/scene/Node.h"

namespace lc {
namespace {

namespace fs = std::filesystem;
using engine::Node;
using Field = std::pair<std::type_index, std::string>;  // a class and one of its bound fields

// Walks both trees in step and maps each template node to the node at the same position in the
// copy. ASSERT_EQ returns from the current call only, so on a count mismatch that node's children
// stay unpaired while its siblings are still visited.
void Pair(const Node& from, Node& to, std::map<const Node*, Node*>& pairs) {
    pairs[&from] = &to;
    ASSERT_EQ(from.ChildCount(), to.ChildCount()) << from.Name();
    for (size_t i = 0; i < from.ChildCount(); ++i) Pair(*from.Child(i), *to.Child(i), pairs);
}

// The root itself counts as inside; a null node does not.
bool Inside(const Node* n, const Node& root) {
    for (; n; n = n->Parent())
        if (n == &root) return true;
    return false;
}

// Builds the path from the leaf upwards by prepending, so a child "b" of root "a" gives "/a/b".
// Null gives an empty string.
std::string PathOf(const Node* n) {
    std::string path;
    for (; n; n = n->Parent()) path = "/" + n->Name() + path;
    return path;
}

// The copy of a template component: the first unused one of its class in the copied node.
engine::Component* CopyOf(const engine::Component& c, Node& to, std::set<engine::Component*>& used) {
    // The type is compared first, so insert marks only components of the right class. With two of
    // one class on a node, the second call skips the first copy and returns the second, which
    // relies on both nodes listing components in the same order.
    for (const auto& d : to.Components())
        if (typeid(*d) == typeid(c) && used.insert(d.get()).second) return d.get();
    return nullptr;
}

class BoundReferences {
  public:
    // Filled across all checked templates and compared at the end with the registered fields.
    std::set<Field> covered;
    // Collected instead of asserted on the spot, so one run lists every wrong reference.
    std::vector<std::string> problems;

    // Clones the template and checks every reference that points into it.
    void Check(const engine::Template& tpl, const std::string& file) {
        const Node& original = tpl.Prototype();
        // Owns the copied tree, and pairs holds raw pointers into it, so it has to outlive the
        // loop.
        std::unique_ptr<Node> copy = tpl.Instantiate();
        std::map<const Node*, Node*> pairs;
        Pair(original, *copy, pairs);
        for (const auto& [from, to] : pairs) {
            std::set<engine::Component*> used;
            for (const auto& c : from->Components()) {
                engine::Component* d = CopyOf(*c, *to, used);
                if (!d) continue;  // a component without a copy
                // Fields without a refs function hold no node references and are skipped.
                for (const auto& f : engine::BoundFields::Of(typeid(*c)))
                    if (f.refs) CheckField(f, *c, *d, original, pairs, file + PathOf(from));
            }
        }
    }

  private:
    // refs appends pointers to the reference slots of a component. Calling it for template and
    // copy gives two lists matched by index, so differing sizes, say 3 and 2, are reported and end
    // the check.
    void CheckField(const engine::BoundFields::Field& f, engine::Component& c, engine::Component& d,
                    const Node& original, const std::map<const Node*, Node*>& pairs,
                    const std::string& where) {
        std::vector<engine::NodeRef*> a, b;
        f.refs(c, a);
        f.refs(d, b);
        if (a.size() != b.size()) {
            problems.push_back(where + " " + f.name + ": the copy holds " + std::to_string(b.size()) +
                               " references, the template " + std::to_string(a.size()));
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            const Node* target = a[i]->Get();
            // An empty reference, or one leading out of the template, has no counterpart in the
            // copy to compare with.
            if (!target || !Inside(target, original)) continue;
            // Recorded before the comparison: a field bound to the wrong node is a problem, but
            // not an uncovered field. The key is the component's runtime class, so a binding on a
            // derived class does not cover its base.
            covered.insert({typeid(c), f.name});
            if (b[i]->Get() != pairs.at(target))
                problems.push_back(where + " " + f.name + " points to " +
                                   (Inside(b[i]->Get(), original) ? "the template's " + PathOf(target)
                                                                  : std::string("somewhere else")) +
                                   " instead of its copy");
        }
    }
};

std::vector<fs::path> TemplateFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(LC_SOURCE_DIR) / "assets" / "ui"))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Supplies bindings for fields that no template under assets/ui binds.
    files.push_back(fs::path(LC_TEST_DATA_DIR) / "templates" / "BoundReferences.json");
    return files;
}

TEST(BoundReferencesTest, EveryBoundReferencePointsIntoTheCloneNotTheTemplate) {
    TemplateProps::ApplyPending();
    BoundReferences check;
    for (const fs::path& file : TemplateFiles()) {
        std::vector<std::string> errors;
        auto tpl = engine::Template::Load(file, errors, nullptr);
        // A load error fails the test but does not stop it, so the remaining files are still
        // checked.
        for (const auto& e : errors) ADD_FAILURE() << e;
        if (tpl) check.Check(*tpl, file.filename().string());
    }
    for (const auto& p : check.problems) ADD_FAILURE() << p;

    // Every reference field of every registered class was seen bound inside a template.
    std::map<std::type_index, std::string> names;
    for (const auto& [name, type] : engine::TemplateRegistry::Instance().Types()) {
        EXPECT_NE(type.cls, std::type_index(typeid(void))) << name << " is registered without its class";
        // emplace keeps the first name when several share a class, so each class is examined once.
        names.emplace(type.cls, name);
    }
    int fields = 0;
    for (const auto& [cls, name] : names) {
        for (const auto& f : engine::BoundFields::Of(cls)) {
            if (!f.refs) continue;
            ++fields;
            EXPECT_TRUE(check.covered.count({cls, f.name}))
                << "no template binds " << name << "." << f.name
                << " to a node of its own tree: add one to tests/data/templates/BoundReferences.json";
        }
    }
    // A lower bound, because with an empty registry the loops above would run zero times and pass.
    EXPECT_GE(fields, 40);  // the widget kit's and the screens' references are all listed
}

}  // namespace
}  // namespace lc
