#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/BroadcastException.h"
#include "core/ListenerException.h"

namespace lc {

namespace messenger_detail {
// Arguments travel decayed; string literals travel as std::string.
template <typename T>
struct ArgOf {
    using type = T;
};
template <>
struct ArgOf<const char*> {
    using type = std::string;
};
template <>
struct ArgOf<char*> {
    using type = std::string;
};
template <typename T>
using Arg = typename ArgOf<std::decay_t<T>>::type;

template <typename... Args>
struct Signature {};
}  // namespace messenger_detail

// The process-wide, string-keyed event bus. Main thread only. A handler is identified by its
// owner object and its function (a member function, a free function, or an id the owner
// chooses for a lambda), so removing with the same pair finds the registration.
class Messenger {
  public:
    // Member function handler: AddListener(MsgKey::Battle_OnAddExp, this, &UIAwards::OnAddExp).
    template <typename T, typename... P>
    static void AddListener(std::string_view name, std::type_identity_t<T>* owner, void (T::*fn)(P...)) {
        Add<messenger_detail::Arg<P>...>(
            name, MemberKey(owner, fn),
            [owner, fn](const messenger_detail::Arg<P>&... a) { (owner->*fn)(a...); });
    }
    template <typename T, typename... P>
    static void RemoveListener(std::string_view name, std::type_identity_t<T>* owner, void (T::*fn)(P...)) {
        Remove<messenger_detail::Arg<P>...>(name, MemberKey(owner, fn));
    }

    // Free function handler.
    template <typename... P>
    static void AddListener(std::string_view name, void (*fn)(P...)) {
        Add<messenger_detail::Arg<P>...>(name, FreeKey(fn),
                                         [fn](const messenger_detail::Arg<P>&... a) { fn(a...); });
    }
    template <typename... P>
    static void RemoveListener(std::string_view name, void (*fn)(P...)) {
        Remove<messenger_detail::Arg<P>...>(name, FreeKey(fn));
    }

    // Lambda handler named by (owner, id): AddListener<int>(name, this, "exp", [this](int v) {...}).
    template <typename... Args>
    static void AddListener(std::string_view name, const void* owner, std::string_view id,
                            std::type_identity_t<std::function<void(Args...)>> fn) {
        Add<messenger_detail::Arg<Args>...>(
            name, IdKey(owner, id),
            [fn = std::move(fn)](const messenger_detail::Arg<Args>&... a) { fn(a...); });
    }
    template <typename... Args>
    static void RemoveListener(std::string_view name, const void* owner, std::string_view id) {
        Remove<messenger_detail::Arg<Args>...>(name, IdKey(owner, id));
    }

    // Calls every listener, in registration order, as the list stood when the broadcast began.
    template <typename... A>
    static void Broadcast(std::string_view name, const A&... args) {
        static_assert(sizeof...(A) <= 3, "events carry at most three arguments");
        using Sig = messenger_detail::Signature<messenger_detail::Arg<A>...>;
        auto snapshot = ListenersFor(name, typeid(Sig));
        for (const auto& l : snapshot)
            static_cast<const Listener<messenger_detail::Arg<A>...>&>(*l).fn(args...);
    }

    static void MarkAsPermanent(std::string_view name);
    static void Cleanup();  // drops every entry not marked permanent
    static void PrintEventTable();
    static void ClearAll();  // tests: every entry and every permanent name

    static bool HasEntry(std::string_view name);
    static std::size_t ListenerCount(std::string_view name);
    static std::size_t EntryCount();

    // Tests: the whole table and the permanent names, to put back after a case.
    struct Saved;
    static std::shared_ptr<const Saved> Save();
    static void Restore(const Saved& saved);

  private:
    struct HandlerKey {
        const void* target = nullptr;
        std::string function;
        bool operator==(const HandlerKey&) const = default;
    };
    struct ListenerBase {
        explicit ListenerBase(HandlerKey k) : key(std::move(k)) {}
        virtual ~ListenerBase() = default;
        HandlerKey key;
    };
    template <typename... D>
    struct Listener final : ListenerBase {
        Listener(HandlerKey k, std::function<void(const D&...)> f)
            : ListenerBase(std::move(k)), fn(std::move(f)) {}
        std::function<void(const D&...)> fn;
    };
    using ListenerList = std::vector<std::shared_ptr<const ListenerBase>>;
    struct SignatureInfo {
        std::type_index type;
        std::string description;
    };

    template <typename... D>
    static SignatureInfo Describe() {
        static_assert(sizeof...(D) <= 3, "events carry at most three arguments");
        return {typeid(messenger_detail::Signature<D...>), DescribeSignature({TypeNameOf<D>()...})};
    }
    template <typename T>
    static std::string TypeNameOf();

    template <typename... D>
    static void Add(std::string_view name, HandlerKey key,
                    std::type_identity_t<std::function<void(const D&...)>> fn) {
        AddErased(name, Describe<D...>(),
                  std::make_shared<const Listener<D...>>(std::move(key), std::move(fn)));
    }
    template <typename... D>
    static void Remove(std::string_view name, const HandlerKey& key) {
        RemoveErased(name, Describe<D...>(), key);
    }

    template <typename T, typename F>
    static HandlerKey MemberKey(const T* owner, F fn) {
        return {owner, std::string(reinterpret_cast<const char*>(&fn), sizeof fn) + typeid(F).name()};
    }
    template <typename F>
    static HandlerKey FreeKey(F fn) {
        return {nullptr, std::string(reinterpret_cast<const char*>(&fn), sizeof fn) + typeid(F).name()};
    }
    static HandlerKey IdKey(const void* owner, std::string_view id) {
        return {owner, "id:" + std::string(id)};
    }

    struct Entry;
    static std::map<std::string, Entry, std::less<>>& Table();
    static std::vector<std::string>& PermanentMessages();

    static std::string DescribeSignature(const std::vector<std::string>& argTypes);
    static void AddErased(std::string_view name, const SignatureInfo& sig,
                          std::shared_ptr<const ListenerBase> l);
    static void RemoveErased(std::string_view name, const SignatureInfo& sig, const HandlerKey& key);
    static ListenerList ListenersFor(std::string_view name, const std::type_info& signature);
};

}  // namespace lc

#include "core/TypeName.h"

template <typename T>
std::string lc::Messenger::TypeNameOf() {
    return lc::TypeName<T>();
}
