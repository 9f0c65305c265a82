#include "GameStateGuard.h"

#include <algorithm>
#include <utility>

namespace lc::test {

namespace {

struct Part {
    GameStateGuard::Layer layer;
    std::string name;
    GameStateGuard::Snapshot snapshot;
};

// Filled from static initialisers in any order; sorted by layer when read.
std::vector<Part>& Parts() {
    static std::vector<Part> parts;
    return parts;
}

const std::vector<Part>& SortedParts() {
    std::vector<Part>& parts = Parts();
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.layer < b.layer; });
    return parts;
}

}  // namespace

bool GameStateGuard::Register(Layer layer, std::string name, Snapshot snapshot) {
    Parts().push_back({layer, std::move(name), std::move(snapshot)});
    return true;
}

std::vector<std::string> GameStateGuard::PartNames() {
    std::vector<std::string> names;
    for (const Part& p : SortedParts()) names.push_back(p.name);
    return names;
}

GameStateGuard::GameStateGuard() {
    for (const Part& p : SortedParts()) restores_.push_back(p.snapshot());
}

GameStateGuard::~GameStateGuard() {
    // Higher layers first: the ad service stops calling back before the log sink goes back.
    for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
}

}  // namespace lc::test
