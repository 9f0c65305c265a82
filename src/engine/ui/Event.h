#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace lc::engine {

// A list of listeners invoked in the order they were added. Listeners may add or remove
// listeners while the event runs; the change applies to the next Invoke. Listeners belong to
// the object they were added to: a copy (a cloned widget) starts with none, so a copied button
// never calls the original's handler.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    int AddListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy) fn(args...);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace lc::engine
