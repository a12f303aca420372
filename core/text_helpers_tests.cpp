/*
 * Checks the text helpers and the conversion between code page 1250 and UTF-8 with fixed inputs,
 * mostly at the edges: empty texts, the limits of 32 bits, numbers wider than their field and
 * characters that have no counterpart.
 */
#include <gtest/gtest.h>

#include "cp1250.h"
#include "text_helpers.h"

namespace {

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(TextHelpers, PadNumberAndNumberToLetters) {
    EXPECT_EQ(PadNumber(7, 4, '0'), "0007");
    EXPECT_EQ(PadNumber(12345, 4, '0'), "12345");
    EXPECT_EQ(PadNumber(-5, 4, '0'), "00-5");
    EXPECT_EQ(PadNumber(3, 2, '0'), "03");
    struct Case {
        int number;
        std::string alphabet;
        int width;
        char fill;
        std::string expected;
    };
    // 675 is 25 * 26 + 25, hence ZZ after the padding. 456976 is 26 to the fourth, the first
    // number needing five letters, and shows that the width never cuts.
    const Case cases[] = {
        {0, kLetters, 4, 'A', "AAAA"},  {1, kLetters, 4, 'A', "AAAB"},
        {26, kLetters, 4, 'A', "AABA"}, {675, kLetters, 4, 'A', "AAZZ"},
        {-3, kLetters, 4, 'A', "AAAA"}, {0, "", 8, '*', "**ERROR!"},
        {5, "01", 0, ' ', "101"},       {456976, kLetters, 4, 'A', "BAAAA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberToLetters(c.number, c.alphabet, c.width, c.fill), c.expected) << c.number;
}

TEST(TextHelpers, TrimLastCharAndColor) {
    const std::pair<std::string, std::string> trims[] = {
        {"   ", ""}, {"  a b  ", "a b"}, {"\ta ", "\ta"}, {"", ""}, {"x", "x"}};
    for (const auto& [in, out] : trims) {
        std::string s = in;
        TrimSpaces(s);
        EXPECT_EQ(s, out);
        EXPECT_EQ(Trimmed(in), out);
    }
    EXPECT_EQ(LastCharPos("a(b)c)", ')'), 6);
    EXPECT_EQ(LastCharPos("(abc", '('), 1);
    EXPECT_EQ(LastCharPos("abc", ')'), -1);
    EXPECT_EQ(LastCharPos("", ')'), -1);
    EXPECT_EQ(ColorToHtml(0x00332211), 0x00112233);
    // The top byte 0x7F must vanish while the low 0xFF moves up to the third byte.
    EXPECT_EQ(ColorToHtml(0x7F0000FF), 0x00FF0000);
    EXPECT_EQ(ColorToHtml(ColorToHtml(0x00ABCDEF)), 0x00ABCDEF);
}

TEST(TextHelpers, ParseInt) {
    EXPECT_EQ(ParseInt("  -12"), -12);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
    // A trailing space is refused although leading ones are skipped, and the twenty digits
    // exercise the early stop inside the loop.
    for (const char* bad : {"", " ", "12 ", "1x", "-", "2147483648", "99999999999999999999"})
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
}

TEST(Cp1250, EveryByteSurvivesUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Starts as true so that the check below proves the call itself clears the flag.
    bool lossy = true;
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all), &lossy), all);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(Cp1250ToUtf8("\x8A\x9E\xE8\xF8\xB9"), "\xC5\xA0\xC5\xBE\xC4\x8D\xC5\x99\xC4\x85");
    EXPECT_EQ(Cp1250ToUtf8("\x80"), "\xE2\x82\xAC");  // the euro sign
}

TEST(Cp1250, CharactersWithoutAFormBecomeQuestionMarks) {
    bool lossy = false;
    // "Kůň" survives, the snowman, a Chinese character and a broken sequence do not.
    EXPECT_EQ(Utf8ToCp1250("K\xC5\xAF\xC5\x88 \xE2\x98\x83\xE4\xB8\xAD\xC3", &lossy),
              "K\xF9\xF2 ???");
    EXPECT_TRUE(lossy);
    // The flag is still true from the call before, so this also shows that it is reset for each
    // conversion.
    EXPECT_EQ(Utf8ToCp1250("plain", &lossy), "plain");
    EXPECT_FALSE(lossy);
}

}  // namespace
