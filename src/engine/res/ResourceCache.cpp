#include "engine/res/ResourceCache.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc::engine {

ResourceCache& ResourceCache::Instance() {
    static ResourceCache cache;
    return cache;
}

void ResourceCache::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    entries_.clear();
}

std::filesystem::path ResourceCache::Root() const {
    return root_ ? *root_ : Paths::ResourceRoot();
}

void ResourceCache::Clear() {
    entries_.clear();
}

bool ResourceCache::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string_view part =
            name.substr(start, slash == std::string_view::npos ? name.size() - start : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::filesystem::path ResourceCache::FileFor(std::string_view name) const {
    return Root() / (std::string(name) + ".json");
}

const Template* ResourceCache::GetTemplate(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) return it->second.tpl.get();
    Entry& e = entries_[std::string(name)];
    if (!IsSafeName(name)) {
        e.errors.push_back("template name \"" + std::string(name) + "\" is not a resource name");
    } else if (!Exists(name)) {
        // A missing template is an ordinary answer (callers check for none): not logged.
        e.errors.push_back(FileFor(name).string() + ": no such template");
        return nullptr;
    } else {
        e.tpl = Template::Load(FileFor(name), e.errors, SpriteCatalog::Current());
    }
    for (const auto& err : e.errors) LC_LOG_ERROR(General, err);
    return e.tpl.get();
}

std::unique_ptr<Node> ResourceCache::Instantiate(std::string_view name) {
    const Template* t = GetTemplate(name);
    return t ? t->Instantiate() : nullptr;
}

const std::vector<std::string>& ResourceCache::Errors(std::string_view name) const {
    static const std::vector<std::string> none;
    auto it = entries_.find(name);
    return it == entries_.end() ? none : it->second.errors;
}

bool ResourceCache::Exists(std::string_view name) const {
    std::error_code ec;
    return IsSafeName(name) && std::filesystem::is_regular_file(FileFor(name), ec);
}

}  // namespace lc::engine
