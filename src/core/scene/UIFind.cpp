#include "core/scene/UIFind.h"

#include "engine/platform/Log.h"

namespace lc {

namespace {
std::vector<std::string>& MissList() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

engine::Node* UIFind::NodeAt(const engine::Node* root, std::string_view path) {
    if (!root) {
        Report(root, path, "no root for");
        return nullptr;
    }
    // Shallow-const like Node::Find: "." is the root itself.
    if (path.empty() || path == ".") return root->Find("");
    engine::Node* n = root->Find(path);
    if (!n) Report(root, path, "missing");
    return n;
}

const std::vector<std::string>& UIFind::Misses() {
    return MissList();
}

void UIFind::ClearMisses() {
    MissList().clear();
}

void UIFind::Report(const engine::Node* root, std::string_view path, const std::string& what) {
    std::string line = what + " \"" + std::string(path) + "\" under " + (root ? root->Path() : "(none)");
    MissList().push_back(line);
    LC_LOG_ERROR(Ui, line);
}

}  // namespace lc
