#include "config/ConfigProblems.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "config/ConfigManager.h"
#include "config/ConfigRegistry.h"
#include "engine/platform/FloatChars.h"

namespace lc {

namespace {

template <typename T>
std::string ShortestText(T value) {
    char buffer[32];
    auto [ptr, ec] = engine::FloatChars::Write(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
}

ConfigPlace WholeTableOf(std::string_view record) {
    return {record, ""};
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

bool ConfigProblems::NotLoaded(std::string_view name) {
    const ConfigTableInfo* table = ConfigRegistry::Find(name);
    return table && table->count() == 0 && ConfigManager::SourceFileOf(table->recordName).empty();
}

void ConfigProblems::Add(const ConfigPlace& at, std::string_view field, std::string message) {
    if (!NotLoaded(at.record)) Record(at, field, std::move(message));
}

void ConfigProblems::AddNotLoaded(std::string_view record) {
    Record(WholeTableOf(record), "", "not loaded: no file, or its file did not load");
}

void ConfigProblems::Record(const ConfigPlace& at, std::string_view field, std::string message) {
    ConfigProblem p;
    p.record = std::string(at.record);
    const std::string source = ConfigManager::SourceFileOf(at.record);
    // Without a file, the name a designer gives it: the record type with a lower-case first letter.
    std::string named = p.record;
    if (!named.empty()) named[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(named[0])));
    p.file = source.empty() ? named + ".json" : std::filesystem::path(source).filename().string();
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
    } else if (!ConfigManager::Descs.Contains(textId) && !NotLoaded("Desc")) {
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
