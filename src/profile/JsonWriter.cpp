#include "profile/JsonWriter.h"

#include "profile/SaveNumberText.h"

#include <cmath>

namespace lc {

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (firstInScope_.empty()) return;
    if (!firstInScope_.back()) out_ += ',';
    firstInScope_.back() = false;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    firstInScope_.push_back(true);
}

void JsonWriter::EndObject() {
    out_ += '}';
    firstInScope_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    firstInScope_.push_back(true);
}

void JsonWriter::EndArray() {
    out_ += ']';
    firstInScope_.pop_back();
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(out_, key);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::Int(std::int64_t v) {
    BeforeValue();
    out_ += SaveNumberText::Format(v);
}

// JSON has no text for NaN or infinity; such a value is written as null and does not read back.
void JsonWriter::Float(float v) {
    BeforeValue();
    out_ += std::isfinite(v) ? SaveNumberText::Format(v) : "null";
}

void JsonWriter::Double(double v) {
    BeforeValue();
    out_ += std::isfinite(v) ? SaveNumberText::Format(v) : "null";
}

void JsonWriter::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
}

void JsonWriter::String(std::string_view v) {
    BeforeValue();
    AppendQuoted(out_, v);
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view v) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char ch : v) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace lc
