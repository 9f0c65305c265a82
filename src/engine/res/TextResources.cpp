#include "engine/res/TextResources.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Paths.h"

namespace lc::engine {

TextResources& TextResources::Instance() {
    static TextResources texts;
    return texts;
}

void TextResources::SetRoot(std::filesystem::path root) {
    if (root.empty())
        root_.reset();
    else
        root_ = std::move(root);
    Clear();
}

const std::string* TextResources::Get(const std::string& resourcePath) {
    auto it = texts_.find(resourcePath);
    if (it == texts_.end()) {
        std::filesystem::path file = (root_ ? *root_ : Paths::ResourceRoot()) / resourcePath;
        std::optional<std::string> text;
        std::ifstream in(file, std::ios::binary);
        if (in && std::filesystem::is_regular_file(file)) {
            std::ostringstream ss;
            ss << in.rdbuf();
            text = ss.str();
        }
        it = texts_.emplace(resourcePath, std::move(text)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace lc::engine
