#pragma once

#include <memory>

namespace lc {

// A plain class reached through `T::Instance()`: the first read creates T with its
// parameterless constructor and then runs its initialisation hook. A class with a private
// constructor befriends Singleton<T>.
template <typename T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance_) {
            instance_.reset(new T());
            static_cast<Singleton<T>&>(*instance_).OnInit();
        }
        return *instance_;
    }

    static bool HasInstance() { return instance_ != nullptr; }
    // Tests: drop the instance so the next read builds a fresh one.
    static void ResetInstance() { instance_.reset(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

  protected:
    Singleton() = default;
    virtual ~Singleton() = default;
    // Runs once, right after construction, with the full T in place.
    virtual void OnInit() {}

  private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace lc
