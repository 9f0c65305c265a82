#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace lc::engine {

namespace {

enum class TagKind { Color, Size, Bold };

struct Tag {
    TagKind kind;
    bool closing = false;
    std::string_view value;
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// body is the text between '<' and '>'.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag{TagKind::Bold, false, {}};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    if (eq != std::string_view::npos) tag.value = Unquote(body.substr(eq + 1));
    bool hasValue = eq != std::string_view::npos;
    if (name == "color") {
        tag.kind = TagKind::Color;
    } else if (name == "size") {
        tag.kind = TagKind::Size;
    } else if (name == "b") {
        tag.kind = TagKind::Bold;
    } else {
        return std::nullopt;
    }
    // Opening color/size need a value, closing tags and <b> take none.
    bool wantsValue = !tag.closing && tag.kind != TagKind::Bold;
    if (wantsValue != hasValue) return std::nullopt;
    return tag;
}

class Builder {
  public:
    explicit Builder(const RichSpan& base) { stack_.push_back(base); }

    void Text(std::string_view t) {
        if (t.empty()) return;
        const RichSpan& style = stack_.back();
        if (!out_.empty()) {
            RichSpan& last = out_.back();
            if (last.color == style.color && last.size == style.size && last.bold == style.bold) {
                last.text += t;
                return;
            }
        }
        RichSpan span = style;
        span.text = std::string(t);
        out_.push_back(std::move(span));
    }

    void Apply(const Tag& tag) {
        if (tag.closing) {
            Close(tag.kind);
            return;
        }
        RichSpan next = stack_.back();
        next.text.clear();
        if (tag.kind == TagKind::Color) {
            if (auto c = Color::Parse(tag.value)) next.color = *c;
        } else if (tag.kind == TagKind::Size) {
            int n = 0;
            auto [p, ec] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), n);
            if (ec == std::errc() && p == tag.value.data() + tag.value.size() && n > 0) next.size = n;
        } else {
            next.bold = true;
        }
        stack_.push_back(std::move(next));
        kinds_.push_back(tag.kind);
    }

    std::vector<RichSpan> Take() { return std::move(out_); }

  private:
    void Close(TagKind kind) {
        // Close the innermost open tag of that kind; a stray closer changes nothing.
        for (size_t i = kinds_.size(); i > 0; --i) {
            if (kinds_[i - 1] != kind) continue;
            kinds_.resize(i - 1);
            stack_.resize(i);
            return;
        }
    }

    std::vector<RichSpan> stack_;
    std::vector<TagKind> kinds_;
    std::vector<RichSpan> out_;
};

}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view markup, const RichSpan& base) {
    Builder b(base);
    size_t textStart = 0;
    size_t pos = 0;
    while (pos < markup.size()) {
        if (markup[pos] != '<') {
            ++pos;
            continue;
        }
        size_t close = markup.find('>', pos + 1);
        if (close == std::string_view::npos) break;
        std::optional<Tag> tag = ReadTag(markup.substr(pos + 1, close - pos - 1));
        if (!tag) {
            ++pos;  // not mark-up: keep the '<' as text
            continue;
        }
        b.Text(markup.substr(textStart, pos - textStart));
        b.Apply(*tag);
        pos = textStart = close + 1;
    }
    b.Text(markup.substr(textStart));
    return b.Take();
}

std::vector<RichSpan> RichText::Plain(std::string_view text, const RichSpan& base) {
    if (text.empty()) return {};
    RichSpan span = base;
    span.text = std::string(text);
    return {span};
}

std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    for (const auto& s : Parse(markup, RichSpan{})) out += s.text;
    return out;
}

}  // namespace lc::engine
