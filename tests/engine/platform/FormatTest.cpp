/*
 * Checks how numbers become text, how cultures change the separators, and how placeholders are
 * read and refused. Most cases use the invariant culture, so that a failure there points to the
 * format and not to the language.
 */
#include "engine/platform/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

// Find gives null for a language that has no culture, as SerboCroatian shows below, so this may
// only be called for one that has.
const Culture& Of(DeviceLanguage language) {
    return *Culture::Find(language);
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Rounding starts from the shortest
// decimal digits of a value: 2.675f is stored slightly below 2.675 and still gives 2.68. A
// negative number that rounds to zero loses its sign.
TEST(Format, NumbersFollowTheirFormat) {
    const struct {
        FormatArgument value;
        const char* format;
        const char* expected;
    } cases[] = {
        {25000, "N0", "25,000"},
        {999, "N0", "999"},
        {-1234567, "N0", "-1,234,567"},
        {4294967295u, "N0", "4,294,967,295"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {999.5f, "N0", "1,000"},
        {1234.5, "N", "1,234.50"},
        {2.675f, "f2", "2.68"},
        {0.005, "F2", "0.01"},
        {0.0004, "F2", "0.00"},
        {-0.004, "F2", "0.00"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0, "0", "0"},
        {7, "00", "07"},
        {-7, "00", "-07"},
        {123, "00", "123"},
        {9.96f, "00.0", "10.0"},
        {1.5, "0.0#", "1.5"},
        {1500, "#,0 km", "1,500 km"},
        {0.256, "0%", "26%"},
        {42, "D4", "0042"},
        {10, "x2", "0a"},
        {0.1f, "", "0.1"},
        {1200.0, "", "1200"},
        {0.00025, "", "0.00025"},
        {std::numeric_limits<float>::infinity(), "N0", "Infinity"},
        {true, "", "True"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(ToString(value, format, Culture::Invariant()), expected) << format;
}

TEST(Format, SeparatorsComeFromTheCulture) {
    EXPECT_EQ(Format(Of(DeviceLanguage::Spanish), "{0:N2} {1}", 12345.678, 0.5f), "12.345,68 0,5");
    EXPECT_EQ(Format(Of(DeviceLanguage::French), "{0:N0}", 1234567), "1\u00A0234\u00A0567");
    EXPECT_EQ(Culture::Find(DeviceLanguage::SerboCroatian), nullptr);
}

TEST(Format, PlaceholdersRepeatPadAndEscape) {
    // With 5 and a, {0:00} gives 05, {0,3} pads on the left to three places and {1,-3} on the
    // right. Doubled braces stand for one, so {{{0}}} gives {5}.
    EXPECT_EQ(Format(Culture::Invariant(), "{1}{0:00}:{0,3}|{1,-3}|{{{0}}}", 5, std::string("a")), "a05:  5|a  |{5}");
}

TEST(Format, AMalformedFormatIsRefused) {
    // There is one argument, so {1} is already out of range.
    for (const char* format : {"{1}", "{-1}", "{0", "0}", "{}", "{x}", "{0,99999999}", "{0:Q}", "{0:N-1}", "{0:.}"})
        EXPECT_THROW(Format(Culture::Invariant(), format, 1), FormatException) << format;
}

TEST(Culture, ALocaleNameGivesItsLanguage) {
    EXPECT_EQ(LanguageOfLocale("es_MX.UTF-8"), DeviceLanguage::Spanish);
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), DeviceLanguage::English);
    EXPECT_EQ(LanguageOfLocale("tlh"), DeviceLanguage::Unknown);
    EXPECT_EQ(static_cast<int>(DeviceLanguage::Spanish), 34);
}

}  // namespace
}  // namespace Engine
