#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/GameSettings.h"
#include "engine/platform/JsonLimits.h"
#include "profile/JsonWriter.h"
#include "profile/OrderedDict.h"
#include "profile/SaveJsonReader.h"
#include "profile/SaveMember.h"
#include "profile/SaveNumberText.h"

namespace lc {

// Converts saved values to compact JSON and back. A record lists its public fields with
// `static constexpr auto SaveMembers()`; the JSON members come out in that order. Reading is
// forgiving where older saves may differ (missing members keep their initial value, unknown
// members are ignored, member names match without regard to case when no exact match exists)
// and strict where the text cannot be the type (a string where a number belongs): then Read
// fails with a message naming the member.
template <typename T>
struct SaveCodec;

template <typename T>
concept SaveRecord = requires {
    T::SaveMembers();
};

// Names of an enumeration used as a dictionary key.
template <typename E>
struct SaveEnumNames;

template <>
struct SaveEnumNames<RuntimeMode> {
    static constexpr std::array<RuntimeMode, 2> kValues{RuntimeMode::Debug, RuntimeMode::Release};
    static std::string_view Name(RuntimeMode v) { return ToString(v); }
};

namespace savecodec_detail {

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

inline std::string Kind(const SaveJson& j) {
    return j.type_name();
}

template <typename I>
[[nodiscard]] bool ReadInteger(const SaveJson& j, I& out, std::string& error) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        auto v = j.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
            v <= static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
            out = static_cast<I>(v);
            return true;
        }
    } else if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            out = static_cast<I>(v);
            return true;
        }
    } else if (j.is_number_float()) {
        // An integral number written with a fraction part ("3.0") still counts.
        double d = j.get<double>();
        if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
            d < -static_cast<double>(std::numeric_limits<I>::min())) {
            out = static_cast<I>(d);
            return true;
        }
    }
    error = "expected an integer, found " + engine::JsonLimits::Describe(j);
    return false;
}

template <typename F>
[[nodiscard]] bool ReadFloating(const SaveJson& j, F& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number, found " + Kind(j);
        return false;
    }
    out = static_cast<F>(j.get<double>());
    return true;
}

// Dictionary keys are member names: integer keys as digits, enumerations by name.
template <typename K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static std::string ToKey(const std::string& k) { return k; }
    static bool FromKey(const std::string& s, std::string& k) {
        k = s;
        return true;
    }
};

template <>
struct KeyCodec<int> {
    static std::string ToKey(int k) { return SaveNumberText::Format(k); }
    static bool FromKey(const std::string& s, int& k) {
        auto v = SaveNumberText::ParseInt(s);
        if (v) k = *v;
        return v.has_value();
    }
};

template <typename E>
requires std::is_enum_v<E>
struct KeyCodec<E> {
    static std::string ToKey(E k) { return std::string(SaveEnumNames<E>::Name(k)); }
    static bool FromKey(const std::string& s, E& k) {
        for (E v : SaveEnumNames<E>::kValues) {
            if (EqualsNoCase(s, SaveEnumNames<E>::Name(v))) {
                k = v;
                return true;
            }
        }
        if (auto n = SaveNumberText::ParseInt(s)) {
            for (E v : SaveEnumNames<E>::kValues) {
                if (static_cast<int>(v) == *n) {
                    k = v;
                    return true;
                }
            }
        }
        return false;
    }
};

}  // namespace savecodec_detail

template <>
struct SaveCodec<bool> {
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
    [[nodiscard]] static bool Read(const SaveJson& j, bool& out, std::string& error) {
        if (!j.is_boolean()) {
            error = "expected true or false, found " + savecodec_detail::Kind(j);
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <typename I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct SaveCodec<I> {
    static void Write(JsonWriter& w, I v) { w.Int(static_cast<std::int64_t>(v)); }
    [[nodiscard]] static bool Read(const SaveJson& j, I& out, std::string& error) {
        return savecodec_detail::ReadInteger(j, out, error);
    }
};

template <>
struct SaveCodec<float> {
    static void Write(JsonWriter& w, float v) { w.Float(v); }
    [[nodiscard]] static bool Read(const SaveJson& j, float& out, std::string& error) {
        return savecodec_detail::ReadFloating(j, out, error);
    }
};

template <>
struct SaveCodec<double> {
    static void Write(JsonWriter& w, double v) { w.Double(v); }
    [[nodiscard]] static bool Read(const SaveJson& j, double& out, std::string& error) {
        return savecodec_detail::ReadFloating(j, out, error);
    }
};

template <>
struct SaveCodec<std::string> {
    static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
    [[nodiscard]] static bool Read(const SaveJson& j, std::string& out, std::string& error) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) {
            error = "expected a string, found " + savecodec_detail::Kind(j);
            return false;
        }
        out = j.get_ref<const std::string&>();
        return true;
    }
};

template <typename T>
struct SaveCodec<std::vector<T>> {
    static void Write(JsonWriter& w, const std::vector<T>& v) {
        w.BeginArray();
        for (const T& e : v) SaveCodec<T>::Write(w, e);
        w.EndArray();
    }
    [[nodiscard]] static bool Read(const SaveJson& j, std::vector<T>& out, std::string& error) {
        out.clear();
        if (j.is_null()) return true;
        if (!j.is_array()) {
            error = "expected an array, found " + savecodec_detail::Kind(j);
            return false;
        }
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T e{};
            if (!SaveCodec<T>::Read(j[i], e, error)) {
                error = "[" + std::to_string(i) + "] " + error;
                return false;
            }
            out.push_back(std::move(e));
        }
        return true;
    }
};

// A shared list (a hero's worn equipment) is saved as the list itself; reading makes a new one.
template <typename T>
struct SaveCodec<std::shared_ptr<T>> {
    static void Write(JsonWriter& w, const std::shared_ptr<T>& v) {
        if (v) {
            SaveCodec<T>::Write(w, *v);
        } else {
            SaveCodec<T>::Write(w, T{});
        }
    }
    [[nodiscard]] static bool Read(const SaveJson& j, std::shared_ptr<T>& out, std::string& error) {
        auto fresh = std::make_shared<T>();
        if (!SaveCodec<T>::Read(j, *fresh, error)) return false;
        out = std::move(fresh);
        return true;
    }
};

template <typename K, typename V>
struct SaveCodec<OrderedDict<K, V>> {
    using Keys = savecodec_detail::KeyCodec<K>;
    static void Write(JsonWriter& w, const OrderedDict<K, V>& d) {
        w.BeginObject();
        for (const auto& [k, v] : d) {
            w.Key(Keys::ToKey(k));
            SaveCodec<V>::Write(w, v);
        }
        w.EndObject();
    }
    [[nodiscard]] static bool Read(const SaveJson& j, OrderedDict<K, V>& out, std::string& error) {
        out.clear();
        if (j.is_null()) return true;
        if (!j.is_object()) {
            error = "expected an object, found " + savecodec_detail::Kind(j);
            return false;
        }
        // Two member names can be one key ("1" and "01"); the later replaces the earlier in its
        // place, as Set does, found through this index rather than a scan per member.
        std::unordered_map<K, std::size_t> places;
        places.reserve(j.size());
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key{};
            if (!Keys::FromKey(it.key(), key)) {
                error = "key \"" + it.key() + "\" does not fit the dictionary";
                return false;
            }
            V value{};
            if (!SaveCodec<V>::Read(it.value(), value, error)) {
                error = "\"" + it.key() + "\": " + error;
                return false;
            }
            if (auto [at, added] = places.emplace(key, out.size()); added) {
                out.AppendNew(key, std::move(value));
            } else {
                out.ValueAt(at->second) = std::move(value);
            }
        }
        return true;
    }
};

template <SaveRecord R>
struct SaveCodec<R> {
    static void Write(JsonWriter& w, const R& r) {
        w.BeginObject();
        std::apply(
            [&](const auto&... m) {
                ((w.Key(m.name),
                  SaveCodec<std::remove_cvref_t<decltype(r.*(m.member))>>::Write(w, r.*(m.member))),
                 ...);
            },
            R::SaveMembers());
        w.EndObject();
    }

    [[nodiscard]] static bool Read(const SaveJson& j, R& out, std::string& error) {
        if (j.is_null()) {
            out = R{};
            return true;
        }
        if (!j.is_object()) {
            error = "expected an object, found " + savecodec_detail::Kind(j);
            return false;
        }
        R fresh{};
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = true;
            if (!ReadMember(it.key(), it.value(), fresh, ok, error, false)) {
                ReadMember(it.key(), it.value(), fresh, ok, error, true);
            }
            if (!ok) {
                error = "\"" + it.key() + "\": " + error;
                return false;
            }
        }
        out = std::move(fresh);
        return true;
    }

  private:
    // Reads the member named `key` into `r`; returns whether a field had that name.
    static bool ReadMember(const std::string& key, const SaveJson& v, R& r, bool& ok, std::string& error,
                           bool ignoreCase) {
        bool matched = false;
        std::apply(
            [&](const auto&... m) {
                (
                    [&] {
                        if (matched) return;
                        bool same = ignoreCase ? savecodec_detail::EqualsNoCase(key, m.name) : key == m.name;
                        if (!same) return;
                        matched = true;
                        using F = std::remove_cvref_t<decltype(r.*(m.member))>;
                        ok = SaveCodec<F>::Read(v, r.*(m.member), error);
                    }(),
                    ...);
            },
            R::SaveMembers());
        return matched;
    }
};

// The compact JSON text of a value.
template <typename T>
std::string ToSaveJson(const T& v) {
    std::string out;
    JsonWriter w(out);
    SaveCodec<T>::Write(w, v);
    return out;
}

// Parses `text` and converts it to T; false with `error` when it is not JSON or does not fit.
template <typename T>
[[nodiscard]] bool FromSaveJson(std::string_view text, T& out, std::string& error) {
    SaveJson j;
    if (std::string why; !SaveJsonReader::Parse(text, j, &why)) {
        error = "not JSON: " + why;
        return false;
    }
    return SaveCodec<T>::Read(j, out, error);
}

}  // namespace lc
