#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

// Compact JSON text (no whitespace), members in the order they are written. Numbers use the
// shortest text that reads back to the same value of their own precision, so a float 2233.4
// is written "2233.4", not widened to double first.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Int(std::int64_t v);
    void Float(float v);
    void Double(double v);
    void Bool(bool v);
    void String(std::string_view v);
    void Null();

    // Appends `v` as a quoted JSON string to `out`.
    static void AppendQuoted(std::string& out, std::string_view v);

  private:
    void BeforeValue();

    std::string& out_;
    std::vector<bool> firstInScope_;
    bool afterKey_ = false;
};

}  // namespace lc
