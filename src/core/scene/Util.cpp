#include "core/scene/Util.h"

#include "core/LocalizationManager.h"
#include "core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace lc {

engine::Node* Util::CreateFullscreenUI(const std::string& name, engine::Node* parent) {
    if (!parent) {
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        parent = scene->Root();
    }
    engine::Node* node = parent->CreateChild(name);
    node->SetTag("UI");
    node->Rect().Stretch();
    return node;
}

namespace {
std::vector<std::string> Texts(const UIArgs& args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const UIArg& a : args) texts.push_back(a.ToText());
    return texts;
}
}  // namespace

std::string Util::LangText(const std::string& key, const UIArgs& args) {
    return LocalizationManager::Instance().FormatText(key, Texts(args));
}

std::string Util::StringFormat(std::string_view txt, const UIArgs& args) {
    return TextFormat::Format(txt, Texts(args));
}

std::string Util::FillPlaceholders(std::string_view txt, const UIArgs& args) {
    return TextFormat::FillPlaceholders(txt, Texts(args));
}

}  // namespace lc
