#include "config/ConfigProblems.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "config/ConfigManager.h"

namespace lc {

namespace {

template <typename T>
std::string ShortestText(T value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
}

}  // namespace

std::string NumberText(double value) {
    return ShortestText(value);
}
std::string NumberText(float value) {
    return ShortestText(value);
}

std::string ConfigProblem::ToString() const {
    std::string line = file + ": ";
    if (!key.empty()) line += key + ": ";
    if (!field.empty()) line += field + ": ";
    return line + message;
}

void ConfigProblems::Add(const ConfigPlace& at, std::string_view field, std::string message) {
    ConfigProblem p;
    p.record = std::string(at.record);
    const std::string source = ConfigManager::SourceFileOf(at.record);
    p.file = source.empty() ? p.record + ".json" : std::filesystem::path(source).filename().string();
    p.key = at.key;
    p.field = std::string(field);
    p.message = std::move(message);
    problems_.push_back(std::move(p));
}

bool ConfigProblems::NeedSize(const ConfigPlace& at, std::string_view field, std::size_t size,
                              std::size_t minSize, std::size_t maxSize) {
    if (size >= minSize && size <= maxSize) return true;
    std::string need;
    if (minSize == maxSize) {
        need = "needs exactly " + std::to_string(minSize);
    } else if (size < minSize) {
        need = "needs at least " + std::to_string(minSize);
    } else {
        need = "allows at most " + std::to_string(maxSize);
    }
    Add(at, field,
        need + (minSize == 1 && maxSize == 1 ? " element" : " elements") + ", has " + std::to_string(size));
    return false;
}

void ConfigProblems::NeedText(const ConfigPlace& at, std::string_view field, const std::string& textId) {
    if (textId.empty()) {
        Add(at, field, "empty text id");
    } else if (!ConfigManager::Descs.Contains(textId)) {
        Add(at, field, "text id \"" + textId + "\" is not in Descs");
    }
}

void ConfigProblems::NeedFractions(const ConfigPlace& at, std::string_view field,
                                   const Configs::ConfigArray<float>& values) {
    if (!values) return;
    for (std::size_t i = 0; i < values->size(); ++i) {
        float v = (*values)[i];
        if (!(v >= 0.0f && v <= 1.0f))
            Add(at, field, "element [" + std::to_string(i) + "] = " + NumberText(v) + " is outside 0..1");
    }
}

std::size_t ConfigProblems::CountFor(std::string_view record) const {
    return static_cast<std::size_t>(std::count_if(
        problems_.begin(), problems_.end(), [&](const ConfigProblem& p) { return p.record == record; }));
}

}  // namespace lc
