#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ui/LineBreaks.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"

namespace lc::engine {
namespace {

const Color kRed = *Color::FromHex("E04545");
const Color kYellow = *Color::FromHex("FFD54A");
const Color kGreen = *Color::FromHex("5BD67A");

RichSpan Base() {
    return RichSpan{{}, Color::White(), 28, false};
}

RichSpan Span(std::string text, Color color, int size = 28, bool bold = false) {
    return RichSpan{std::move(text), color, size, bold};
}

struct ParseCase {
    std::string markup;
    std::vector<RichSpan> spans;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, Spans) {
    EXPECT_EQ(RichText::Parse(GetParam().markup, Base()), GetParam().spans);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(ParseCase{"金币不足", {Span("金币不足", Color::White())}},
                      ParseCase{"<color=red>金币不足</color>", {Span("金币不足", kRed)}},
                      ParseCase{"<color=yellow>成功</color>与<color=green>好</color>",
                                {Span("成功", kYellow), Span("与", Color::White()), Span("好", kGreen)}},
                      ParseCase{"<color=#11223344>a</color>",
                                {Span("a", Color{0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 0x44 / 255.f})}},
                      // Nesting: inner tags add to the outer style and closing restores it.
                      ParseCase{"<color=red>攻<size=40><b>击</b>力</size>高</color>",
                                {Span("攻", kRed), Span("击", kRed, 40, true), Span("力", kRed, 40),
                                 Span("高", kRed)}},
                      // Unknown tags stay as text; known tags never show, even malformed or stray.
                      ParseCase{"<i>斜</i>", {Span("<i>斜</i>", Color::White())}},
                      ParseCase{"a<b>b", {Span("a", Color::White()), Span("b", Color::White(), 28, true)}},
                      ParseCase{"x</b>y</color>z", {Span("xyz", Color::White())}},
                      ParseCase{"<color=nosuch>t</color>", {Span("t", Color::White())}},
                      ParseCase{"<size=abc>t</size>", {Span("t", Color::White())}},
                      ParseCase{"1 < 2 > 0", {Span("1 < 2 > 0", Color::White())}},
                      ParseCase{"<color=red>未闭合", {Span("未闭合", kRed)}},
                      ParseCase{"行一\n<b>行二</b>",
                                {Span("行一\n", Color::White()), Span("行二", Color::White(), 28, true)}}));

TEST(RichText, StripTagsLeavesVisibleText) {
    EXPECT_EQ(RichText::StripTags("<color=red>伤害</color><size=30>+5</size><u>x</u>"), "伤害+5<u>x</u>");
}

// Layout with the fixed measurer: CJK = size wide, ASCII = size/2; line height = size.
std::vector<std::string> Lines(const std::string& markup, float width,
                               TextAnchor align = TextAnchor::UpperLeft) {
    FixedWidthMeasurer m;
    auto spans = RichText::Parse(markup, RichSpan{{}, Color::White(), 10, false});
    TextLayoutOptions opt{width, 100, align, 1.0f, true};
    TextLayout layout = TextLayout::Build(spans, RichSpan{{}, Color::White(), 10, false}, opt, m);
    std::vector<std::string> lines;
    float lastY = -1;
    for (const auto& run : layout.runs) {
        if (run.y != lastY) lines.emplace_back();
        lastY = run.y;
        lines.back() += run.text;
    }
    EXPECT_EQ(static_cast<int>(layout.lineCount) >= static_cast<int>(lines.size()), true);
    return lines;
}

struct WrapCase {
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, Lines) {
    EXPECT_EQ(Lines(GetParam().text, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    ::testing::Values(
        WrapCase{"一二三四五六", 30, {"一二三", "四五六"}},
        // Closing punctuation never starts a line: the character before it moves down too.
        // ... and the paragraph's last line gets a second character from above.
        WrapCase{"一二三，四五", 30, {"一二", "三，", "四五"}},
        WrapCase{"一二三。」四", 30, {"一二", "三。」", "四"}},
        // Opening punctuation never ends a line.
        WrapCase{"一二「三四", 30, {"一二", "「三四"}},
        // Latin breaks at spaces, and a too-long word breaks between letters.
        WrapCase{"aa bb cc", 25, {"aa bb", "cc"}}, WrapCase{"abcdefgh", 20, {"abcd", "efgh"}},
        WrapCase{"造成100点", 30, {"造成", "100点"}},
        // Decimals and "Lv.10" stay whole (the standard has no break inside them); a hyphen and
        // the place before a letter word are breaks; a sign stays with its word.
        WrapCase{"冷却时间缩短到3.5秒", 80, {"冷却时间缩短到", "3.5秒"}},
        WrapCase{"攻击速度提高1.25倍", 80, {"攻击速度提高", "1.25倍"}},
        WrapCase{"等级Lv.10的英雄", 50, {"等级", "Lv.10的", "英雄"}},
        WrapCase{"Anti-Addiction", 50, {"Anti-", "Addiction"}}, WrapCase{"攻击HP+50", 40, {"攻击", "HP+50"}},
        // Explicit breaks, including an empty line.
        WrapCase{"一\n\n二", 100, {"一", "二"}},
        // A style change inside a word does not open a break.
        WrapCase{"xx <b>ab</b>cd", 30, {"xx", "abcd"}},
        // A number keeps its unit, also across a colour change; mid-text, where the one-character
        // rule below cannot step in.
        WrapCase{"攻击力提高5点", 55, {"攻击力提高", "5点"}},
        WrapCase{"提高5点攻击", 30, {"提高", "5点", "攻击"}},
        WrapCase{"攻击力提高<color=yellow>5</color>点", 55, {"攻击力提高", "5点"}},
        // No one-character last line: "伤" goes down to "害".
        WrapCase{"造成伤害", 30, {"造成", "伤害"}}, WrapCase{"获得冒险资源，", 60, {"获得冒险", "资源，"}},
        WrapCase{"一二三四\n五", 30, {"一二", "三四", "五"}},
        // ... unless the character from above does not fit, or the text is Latin.
        WrapCase{"一二三四", 15, {"一", "二", "三", "四"}}, WrapCase{"aa bb c", 25, {"aa bb", "c"}},
        // Closing punctuation is not left alone even where every break is barred.
        WrapCase{"「一二」", 20, {"「一", "二」"}}, WrapCase{"「一」，", 30, {"「", "一」，"}}));

TEST(LineBreaks, AllowedBeforeTheBytesThatStartABreakableCharacter) {
    // "a b": after the space; "3.5秒": none inside the number; "一\n二": forced after the line feed.
    const std::vector<bool> latin = LineBreaks::Before("a b");
    EXPECT_EQ(latin, (std::vector<bool>{false, false, true, false}));
    const std::string number = "到3.5秒";  // 到 and 秒 take three bytes each
    const std::vector<bool> n = LineBreaks::Before(number);
    std::vector<size_t> at;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i]) at.push_back(i);
    EXPECT_EQ(at, (std::vector<size_t>{3, 6}));  // before "3" and before "秒"
    EXPECT_TRUE(LineBreaks::Before("一\n二")[4]);
    EXPECT_EQ(LineBreaks::Before(""), std::vector<bool>{false});
}

// Wrapping only ever drops the spaces at a break: every other character is drawn once, in
// order, inside the box.
TEST(TextLayout, RandomTextsKeepEveryCharacterInsideTheBox) {
    const std::vector<std::string> pieces = {
        "一", "二", "，", "。", "「",  "」",   "a",         "bb",      "ccc",         " ",
        "\n", "！", "（", "）", "<b>", "</b>", "<size=14>", "</size>", "<color=red>", "</color>"};
    std::mt19937 rng(7);
    FixedWidthMeasurer m;
    RichSpan base{{}, Color::White(), 10, false};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        int n = static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) text += pieces[rng() % pieces.size()];
        float width = 20.0f + static_cast<float>(rng() % 80);
        TextLayout l = TextLayout::Build(RichText::Parse(text, base), base,
                                         {width, 0, TextAnchor::UpperLeft, 1, true}, m);
        std::string drawn, expected;
        for (const auto& run : l.runs) {
            drawn += run.text;
            EXPECT_LE(run.x + run.width, width + 0.01f) << text;
        }
        for (char c : RichText::StripTags(text)) {
            if (c != ' ' && c != '\n') expected += c;
        }
        std::erase_if(drawn, [](char c) { return c == ' '; });
        EXPECT_EQ(drawn, expected) << text << " @" << width;
    }
}

TEST(TextLayout, AlignmentAndBaselines) {
    FixedWidthMeasurer m;
    RichSpan base{{}, Color::White(), 10, false};
    auto spans = RichText::Parse("一<size=20>二</size>", base);
    TextLayout l = TextLayout::Build(spans, base, {100, 100, TextAnchor::MiddleCenter, 1.0f, true}, m);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_FLOAT_EQ(l.contentWidth, 30);
    EXPECT_FLOAT_EQ(l.contentHeight, 20);
    EXPECT_FLOAT_EQ(l.runs[0].x, 35);  // (100 - 30) / 2
    EXPECT_FLOAT_EQ(l.runs[1].x, 45);
    // Baselines line up: the small run sits lower by the ascent difference (16 - 8).
    EXPECT_FLOAT_EQ(l.runs[1].y, 40);  // (100 - 20) / 2
    EXPECT_FLOAT_EQ(l.runs[0].y, 48);
    TextLayout r = TextLayout::Build(spans, base, {100, 100, TextAnchor::LowerRight, 1.5f, true}, m);
    EXPECT_FLOAT_EQ(r.runs[1].x + r.runs[1].width, 100);
    EXPECT_FLOAT_EQ(r.runs[1].y, 80);
}

TEST(TextLayout, LineSpacingAddsToEveryLineButTheLast) {
    FixedWidthMeasurer m;
    RichSpan base{{}, Color::White(), 10, false};
    TextLayout l = TextLayout::Build(RichText::Parse("一\n二\n三", base), base,
                                     {100, 0, TextAnchor::UpperLeft, 1.5f, true}, m);
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_FLOAT_EQ(l.runs[2].y - 2, 28);  // 15 + 15, ascent offset 0 on a uniform line
    EXPECT_FLOAT_EQ(l.contentHeight, 40);
}

}  // namespace
}  // namespace lc::engine
