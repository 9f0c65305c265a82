#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "profile/SaveCodec.h"
#include "profile/SaveNumberText.h"

namespace lc {

// One saved static field: its name, the text of its DefaultValue and how it turns into its
// stored text and back. A class lists its saved fields in declaration order; that list serves
// saving, loading and the tests alike.
struct SaveField {
    std::string name;
    std::string defaultText;  // text of DefaultValue, empty when there is none
    std::function<std::string()> toText;
    // Writes the value itself as JSON (a string quoted, a number bare), for dumps.
    std::function<void(JsonWriter&)> toJson;
    // Assigns the field from its stored text (nullptr: nothing stored). Returns false with
    // `error` when the text is JSON that does not fit; the field then holds a fresh default.
    std::function<bool(const std::string* text, std::string& error)> fromText;
};

// The stored text of one value and its reading back, by kind of type: strings as they are,
// numbers and booleans as invariant text, everything else as compact JSON.
template <typename V>
struct SaveValueText {
    static std::string Format(const V& v) {
        if constexpr (std::is_same_v<V, std::string>) {
            return v;
        } else if constexpr (std::is_arithmetic_v<V>) {
            return SaveNumberText::Format(v);
        } else {
            return ToSaveJson(v);
        }
    }

    [[nodiscard]] static bool Assign(const std::string* text, const std::optional<V>& defaultValue, V& field,
                       std::string& error) {
        if constexpr (std::is_same_v<V, std::string>) {
            if (text && !text->empty()) {
                field = *text;
            } else {
                field = defaultValue.value_or(std::string());
            }
            return true;
        } else if constexpr (std::is_arithmetic_v<V>) {
            std::optional<V> parsed = text ? Parse(*text) : std::nullopt;
            field = parsed ? *parsed : defaultValue.value_or(V{});
            return true;
        } else {
            field = V{};
            if (!text || text->empty()) return true;
            V read{};
            if (!FromSaveJson(*text, read, error)) return false;
            field = std::move(read);
            return true;
        }
    }

  private:
    static std::optional<V> Parse(const std::string& text) {
        if constexpr (std::is_same_v<V, bool>) {
            return SaveNumberText::ParseBool(text);
        } else if constexpr (std::is_same_v<V, float>) {
            return SaveNumberText::ParseFloat(text);
        } else if constexpr (std::is_same_v<V, double>) {
            return SaveNumberText::ParseDouble(text);
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            return SaveNumberText::ParseInt64(text);
        } else {
            static_assert(std::is_same_v<V, int>, "unsupported saved number type");
            return SaveNumberText::ParseInt(text);
        }
    }
};

template <typename V>
SaveField MakeSaveField(std::string name, V* field, std::optional<V> defaultValue = std::nullopt) {
    SaveField f;
    f.name = std::move(name);
    f.defaultText = defaultValue ? SaveValueText<V>::Format(*defaultValue) : std::string();
    f.toText = [field] { return SaveValueText<V>::Format(*field); };
    f.toJson = [field](JsonWriter& w) { SaveCodec<V>::Write(w, *field); };
    f.fromText = [field, defaultValue](const std::string* text, std::string& error) {
        return SaveValueText<V>::Assign(text, defaultValue, *field, error);
    };
    return f;
}

}  // namespace lc
