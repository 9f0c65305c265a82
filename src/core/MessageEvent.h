#pragma once

#include <type_traits>

#include "core/Messenger.h"

namespace lc {

// A typed handle on one bus event: the name and its argument types checked at compile time.
template <typename... Args>
class MessageEvent {
  public:
    constexpr explicit MessageEvent(const char* name) : name_(name) {}
    constexpr const char* Name() const { return name_; }

    template <typename T, typename... P>
    void AddListener(std::type_identity_t<T>* owner, void (T::*fn)(P...)) const {
        CheckParams<P...>();
        Messenger::AddListener<T>(name_, owner, fn);
    }
    template <typename T, typename... P>
    void RemoveListener(std::type_identity_t<T>* owner, void (T::*fn)(P...)) const {
        CheckParams<P...>();
        Messenger::RemoveListener<T>(name_, owner, fn);
    }
    void AddListener(const void* owner, std::string_view id, std::function<void(Args...)> fn) const {
        Messenger::AddListener<Args...>(name_, owner, id, std::move(fn));
    }
    void RemoveListener(const void* owner, std::string_view id) const {
        Messenger::RemoveListener<Args...>(name_, owner, id);
    }
    void Broadcast(const Args&... args) const { Messenger::Broadcast(name_, args...); }

  private:
    template <typename... P>
    static constexpr void CheckParams() {
        static_assert(std::is_same_v<messenger_detail::Signature<messenger_detail::Arg<P>...>,
                                     messenger_detail::Signature<Args...>>,
                      "handler parameters differ from the event's arguments");
    }

    const char* name_;
};

}  // namespace lc
