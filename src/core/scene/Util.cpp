#include "core/scene/Util.h"

#include <charconv>

#include "core/LocalizationManager.h"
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

std::string Util::LangText(const std::string& key, const UIArgs& args) {
    return StringFormat(LocalizationManager::Instance().GetText(key), args);
}

std::string Util::StringFormat(std::string_view txt, const UIArgs& args) {
    std::string out;
    out.reserve(txt.size());
    for (size_t i = 0; i < txt.size(); ++i) {
        if (txt[i] == '@') {
            out += '\n';
        } else if (txt[i] == '\\' && i + 1 < txt.size() && txt[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += txt[i];
        }
    }
    return args.empty() ? out : FillPlaceholders(out, args);
}

std::string Util::FillPlaceholders(std::string_view txt, const UIArgs& args) {
    std::string out;
    for (size_t i = 0; i < txt.size(); ++i) {
        char c = txt[i];
        if ((c == '{' || c == '}') && i + 1 < txt.size() && txt[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = txt.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inner = txt.substr(i + 1, close - i - 1);
                std::string_view digits = inner.substr(0, inner.find_first_of(",:"));
                size_t index = 0;
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                    index < args.size()) {
                    out += args[index].ToText();
                    i = close;
                    continue;
                }
            }
        }
        out += c;  // not a placeholder we can fill: kept as written
    }
    return out;
}

}  // namespace lc
