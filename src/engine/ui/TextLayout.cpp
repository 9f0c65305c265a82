#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/LineBreaks.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace lc::engine {

namespace {

// A piece the line breaker never splits (a Chinese character, a Latin word, a space, a break).
struct Unit {
    size_t span = 0;
    std::string text;
    float width = 0.0f;
    bool space = false;
    bool newline = false;
    bool word = false;           // Latin letters, may be split if longer than a line
    bool noBreakBefore = false;  // joined to the previous unit
    bool closing = false;        // closing punctuation
};

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

bool EndsInDigit(const std::string& text) {
    return !text.empty() && text.back() >= '0' && text.back() <= '9';
}

// A sign before a number ("HP+50"): today's UAX #14 keeps it with the word before it, the
// library's older tables do not.
bool IsSign(char32_t cp) {
    return cp == '+' || cp == '$' || cp == 0x00A3 || cp == 0x00A5 || cp == 0x20AC;
}

class Breaker {
  public:
    Breaker(const std::vector<RichSpan>& spans, const TextMeasurer& m) : spans_(spans), m_(m) {}

    std::vector<Unit> Tokenize() const {
        // Break opportunities come from the whole text, so a style change opens none.
        std::string all;
        std::vector<size_t> offsets;
        for (const RichSpan& span : spans_) {
            offsets.push_back(all.size());
            all += span.text;
        }
        const std::vector<bool> breaks = LineBreaks::Before(all);
        std::vector<Unit> units;
        bool prevWord = false;  // a word continues across a style change
        char32_t prevCp = 0;
        for (size_t s = 0; s < spans_.size(); ++s) {
            std::string_view t = spans_[s].text;
            for (size_t pos = 0; pos < t.size();) {
                size_t start = pos;
                char32_t cp = Utf8::Next(t, pos);
                if (cp == '\r') continue;  // texts edited on Windows
                // Our rule on top of the standard's: opening punctuation never ends a line.
                const bool joined = !breaks[offsets[s] + start] || TextLayout::IsOpeningPunctuation(prevCp);
                if (cp == '\n' || IsSpace(cp)) {
                    units.push_back(
                        Unit{s, std::string(t.substr(start, pos - start)), 0, cp != '\n', cp == '\n'});
                    prevWord = false;
                } else if (TextLayout::IsCjk(cp) || TextLayout::IsClosingPunctuation(cp) ||
                           TextLayout::IsOpeningPunctuation(cp)) {
                    Unit u{s, std::string(t.substr(start, pos - start))};
                    // Closing punctuation never starts a line; a number keeps its unit ("5点", "3秒").
                    const bool afterNumber = prevWord && EndsInDigit(units.back().text);
                    u.closing = TextLayout::IsClosingPunctuation(cp);
                    u.noBreakBefore = joined || u.closing || afterNumber;
                    units.push_back(std::move(u));
                    prevWord = false;
                } else {
                    const bool keep = joined || (prevWord && IsSign(cp));
                    if (prevWord && keep && units.back().span == s) {
                        units.back().text += t.substr(start, pos - start);
                    } else {
                        Unit u{s, std::string(t.substr(start, pos - start))};
                        u.word = true;
                        u.noBreakBefore = keep;
                        units.push_back(std::move(u));
                    }
                    prevWord = true;
                }
                prevCp = cp;
            }
        }
        for (auto& u : units) u.width = Measure(u);
        return units;
    }

    float Measure(const Unit& u) const {
        if (u.newline) return 0.0f;
        const RichSpan& s = spans_[u.span];
        return m_.Width(u.text, s.size, s.bold);
    }

    // Splits a word that cannot fit any line into single characters.
    std::vector<Unit> SplitWord(const Unit& u) const {
        std::vector<Unit> parts;
        for (size_t pos = 0; pos < u.text.size();) {
            size_t start = pos;
            Utf8::Next(u.text, pos);
            Unit p{u.span, u.text.substr(start, pos - start)};
            p.noBreakBefore = parts.empty() && u.noBreakBefore;
            p.width = Measure(p);
            parts.push_back(std::move(p));
        }
        return parts;
    }

  private:
    const std::vector<RichSpan>& spans_;
    const TextMeasurer& m_;
};

using Line = std::vector<Unit>;

float WidthOf(const Line& line) {
    float w = 0.0f;
    for (const auto& u : line) w += u.width;
    return w;
}

// Units of a line that show a character of their own (not a space, not closing punctuation).
int Characters(const Line& line) {
    int n = 0;
    for (const auto& u : line)
        if (!u.space && !u.newline && !u.closing) n += u.word ? static_cast<int>(Utf8::Length(u.text)) : 1;
    return n;
}

// A paragraph should not end in a line of one character ("伤" / "害"): the last group the
// line above may give up moves down when it fits.
void AvoidOneCharacterLastLine(Line& above, Line& last, float maxWidth) {
    if (maxWidth <= 0 || Characters(last) != 1 || above.size() < 3) return;
    size_t k = above.size() - 1;
    while (k > 0 && above[k].noBreakBefore) --k;
    if (k == 0 || above[k - 1].space) return;
    const Line group(above.begin() + k, above.end());
    if (WidthOf(group) + WidthOf(last) > maxWidth + 0.01f) return;
    last.insert(last.begin(), group.begin(), group.end());
    above.erase(above.begin() + k, above.end());
}

std::vector<Line> BreakLines(std::vector<Unit> units, float maxWidth, const Breaker& breaker) {
    std::vector<Line> lines(1);
    std::vector<bool> wrapped;  // per finished line: ended by wrapping, not by '\n'
    float width = 0.0f;
    auto finish = [&](bool soft = true) {
        while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
        lines.emplace_back();
        wrapped.push_back(soft);
        width = 0.0f;
    };
    for (size_t i = 0; i < units.size(); ++i) {
        Unit& u = units[i];
        Line& line = lines.back();
        if (u.newline) {
            finish(false);
            continue;
        }
        if (maxWidth <= 0 || width + u.width <= maxWidth + 0.01f) {
            line.push_back(u);
            width += u.width;
            continue;
        }
        if (u.space) {  // a space where the line overflows becomes the break
            finish();
            continue;
        }
        // Back off to the last place a break is allowed.
        size_t k = line.size();
        bool joined = u.noBreakBefore;
        while (joined && k > 0) {
            joined = line[k - 1].noBreakBefore;
            --k;
        }
        if (k == 0 && !line.empty()) {
            // Nowhere allowed: break here anyway, but never leave closing punctuation alone
            // at the start of a line; the unit before it goes down with it.
            k = line.size();
            if (u.closing) {
                while (k > 1 && line[k - 1].closing) --k;
                if (k > 1) --k;
            }
        }
        if (line.empty()) {
            if (u.word && Utf8::Length(u.text) > 1) {
                auto parts = breaker.SplitWord(u);
                units.erase(units.begin() + i);
                units.insert(units.begin() + i, parts.begin(), parts.end());
                --i;
                continue;
            }
            line.push_back(u);
            width += u.width;
            continue;
        }
        Line carry(line.begin() + k, line.end());
        line.erase(line.begin() + k, line.end());
        finish();
        while (!carry.empty() && carry.front().space) carry.erase(carry.begin());
        for (auto& c : carry) {
            width += c.width;
            lines.back().push_back(std::move(c));
        }
        --i;  // retry u on the new line
    }
    while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
    wrapped.push_back(false);
    for (size_t i = 1; i < lines.size(); ++i)
        if (!wrapped[i] && wrapped[i - 1]) AvoidOneCharacterLastLine(lines[i - 1], lines[i], maxWidth);
    return lines;
}

float AlignFactorX(TextAnchor a) {
    int col = static_cast<int>(a) % 3;
    return col * 0.5f;
}

float AlignFactorY(TextAnchor a) {
    int row = static_cast<int>(a) / 3;
    return row * 0.5f;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichSpan>& spans, const RichSpan& base,
                             const TextLayoutOptions& opt, const TextMeasurer& m) {
    Breaker breaker(spans, m);
    float maxWidth = opt.wrap ? opt.width : 0.0f;
    std::vector<Line> lines = BreakLines(breaker.Tokenize(), maxWidth, breaker);

    TextLayout out;
    out.lineCount = static_cast<int>(lines.size());
    std::vector<float> lineWidths;
    std::vector<size_t> lineFirstRun;
    float y = 0.0f;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float height = 0.0f, ascent = 0.0f;
        for (const Unit& u : line) {
            height = std::max(height, m.LineHeight(spans[u.span].size, spans[u.span].bold));
            ascent = std::max(ascent, m.Ascent(spans[u.span].size, spans[u.span].bold));
        }
        if (line.empty()) {
            height = m.LineHeight(base.size, base.bold);
            ascent = m.Ascent(base.size, base.bold);
        }
        lineFirstRun.push_back(out.runs.size());
        float x = 0.0f;
        for (size_t i = 0; i < line.size();) {
            size_t j = i;
            std::string text;
            while (j < line.size() && line[j].span == line[i].span) text += line[j++].text;
            const RichSpan& s = spans[line[i].span];
            TextRun run{
                std::move(text), s.color, s.size, s.bold, x, 0.0f, 0.0f, m.LineHeight(s.size, s.bold)};
            run.width = m.Width(run.text, s.size, s.bold);
            run.y = y + ascent - m.Ascent(s.size, s.bold);
            x += run.width;
            out.runs.push_back(std::move(run));
            i = j;
        }
        lineWidths.push_back(x);
        out.contentWidth = std::max(out.contentWidth, x);
        y += li + 1 < lines.size() ? height * opt.lineSpacing : height;
    }
    out.contentHeight = y;
    float dy = (opt.height - out.contentHeight) * AlignFactorY(opt.alignment);
    for (size_t li = 0; li < lines.size(); ++li) {
        float dx = (opt.width - lineWidths[li]) * AlignFactorX(opt.alignment);
        size_t end = li + 1 < lines.size() ? lineFirstRun[li + 1] : out.runs.size();
        for (size_t r = lineFirstRun[li]; r < end; ++r) {
            out.runs[r].x += dx;
            out.runs[r].y += dy;
        }
    }
    return out;
}

bool TextLayout::IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool TextLayout::IsClosingPunctuation(char32_t cp) {
    static constexpr std::u32string_view kClosing =
        U"，。！？、；：）」』】》〉〕］｝”’…—・·～％,.!?;:)]}%\u201D\u2019\u300B";
    return kClosing.find(cp) != std::u32string_view::npos;
}

bool TextLayout::IsOpeningPunctuation(char32_t cp) {
    static constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛“‘([{\u201C\u2018";
    return cp != 0 && kOpening.find(cp) != std::u32string_view::npos;
}

}  // namespace lc::engine
