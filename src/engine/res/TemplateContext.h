#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

namespace lc::engine {

class Node;
class SpriteCatalog;

// What a property reader gets while a template is read: typed value readers that record an
// error naming the file, node path and property on a wrong value, and deferred node references
// resolved once the whole tree exists.
class TemplateContext {
  public:
    TemplateContext(std::string file, const SpriteCatalog* sprites)
        : file_(std::move(file)), sprites_(sprites) {}

    // Where the reader is (set by the loader).
    void At(Node* node, std::string nodePath, std::string property);
    Node* CurrentNode() const { return node_; }
    const SpriteCatalog* Sprites() const { return sprites_; }

    void Error(std::string_view message);
    const std::vector<std::string>& Errors() const { return errors_; }

    std::optional<float> Float(const nlohmann::ordered_json& v);
    std::optional<int> Int(const nlohmann::ordered_json& v);
    std::optional<bool> Bool(const nlohmann::ordered_json& v);
    std::optional<std::string> String(const nlohmann::ordered_json& v);
    std::optional<Vec2> Vector(const nlohmann::ordered_json& v);  // [x, y]
    std::optional<engine::Color> Colour(
        const nlohmann::ordered_json& v);  // "#RRGGBB[AA]", a name, or [r,g,b(,a)] 0..1
    // A sprite "Atlas/name" that must exist in the atlases.
    std::optional<std::string> Sprite(const nlohmann::ordered_json& v);
    // One of names; the index.
    std::optional<int> Choice(const nlohmann::ordered_json& v, std::initializer_list<std::string_view> names);
    // A node path relative to the current node ("label", "../group", "." for itself), filled in
    // after the tree is built.
    void NodeReference(const nlohmann::ordered_json& v, NodeRef& field);

    // Runs fn once every property of the current widget has been read (for settings that
    // depend on others, such as a native size on the sprite).
    void AfterWidget(std::function<void()> fn) { afterWidget_.push_back(std::move(fn)); }
    void RunAfterWidget();

    // Called by the loader when the tree is complete.
    void ResolveReferences();
    // The reference fields bound since there were `from` of them, in order (for the loader's
    // check that a property declares each one).
    std::size_t PendingCount() const { return pending_.size(); }
    std::vector<NodeRef*> PendingFields(std::size_t from) const;

  private:
    struct Pending {
        Node* from;
        std::string path;
        NodeRef* field;
        std::string where;
    };
    std::string Where() const;
    std::string file_;
    const SpriteCatalog* sprites_;
    Node* node_ = nullptr;
    std::string nodePath_;
    std::string property_;
    std::vector<std::string> errors_;
    std::vector<Pending> pending_;
    std::vector<std::function<void()>> afterWidget_;
};

}  // namespace lc::engine
