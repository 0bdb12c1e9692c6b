/*
 * Checks the small value types: dates and spans, the ordered map, text encodings, digests and
 * identifiers. Expected results are mostly written out as literals, so that a mistake shared by
 * two directions of a conversion still shows. Tests that depend on the time zone or the clock set
 * their own first.
 */
#include "engine/platform/Crypto.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Guid.h"
#include "engine/platform/OrderedMap.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TimeZone.h"

using namespace Engine;
using testing::ElementsAre;

TEST(DateTime, CountsTicksFromTheYearOne) {
    // A tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks each lie between the first
    // day of the year 1 and 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59");
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(2).ToString(), "2024-02-29T01:00:00");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsInsteadOfWrapping) {
    EXPECT_EQ(DateTime(2020, 1, 1) + TimeSpan::FromDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2020, 1, 1) - TimeSpan::MaxValue(), DateTime::MinValue());
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero());
    // This is minus one day, two hours, three minutes and 4.5 seconds: 86,400 + 7,200 + 180 + 4.5.
    // Each part carries the sign.
    const TimeSpan span = TimeSpan::FromSeconds(-93'784.5);
    EXPECT_THAT((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()}),
                ElementsAre(-1, -2, -3, -4, -500));
}

TEST(DateTime, ConvertsBetweenZonesAcrossTheChangeToSummerTime) {
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);
    // Clocks go forward at 01:00 UTC on this day. 00:30 becomes 01:30, but 01:30 becomes 03:30, so
    // no UTC time maps to a local hour of 2.
    for (const auto& [utcHour, localHour] : {std::pair{0, 1}, {1, 3}, {12, 14}}) {
        const DateTime utc(2025, 3, 30, utcHour, 30, 0, DateTimeKind::Utc);
        EXPECT_EQ(utc.ToLocalTime().Hour(), localHour);
        EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    }
}

TEST(DateTime, NowFollowsTheEnginesClock) {
    Testing::TestWorld world;
    const DateTime start = DateTime::UtcNow();
    // The engine's clock moves by the 90 seconds stepped, without any waiting.
    world.GetRuntime().Step(90.);
    EXPECT_EQ(start.ToString(), "2025-06-01T12:00:00Z");
    EXPECT_EQ((DateTime::UtcNow() - start).TotalMinutes(), 1.5);
}

TEST(DateTime, ParsesItsOwnFormAndNothingElse) {
    EXPECT_EQ(DateTime::Parse("2017-06-01T12:00:00.25Z"), DateTime(2017, 6, 1, 12).AddSeconds(0.25));
    for (const char* text : {"", "2017-06-01", "2017-13-01T12:00:00", "2017-06-01T24:00:00", "2017-06-01T12:00:00+1"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<std::string, int> map = {{"z", 1}, {"a", 2}, {"m", 3}};
    // This reference is held while other entries are removed and added, so those changes must
    // leave the element where it is.
    const int& last = map.At("m");
    map["z"] = 4;
    EXPECT_TRUE(map.Remove("a"));
    map.Add("a", 5);
    EXPECT_THROW(map.Add("a", 6), std::invalid_argument);
    EXPECT_THROW(map.At("q"), std::out_of_range);

    auto copy = map;
    copy["m"] = 7;
    // Writing to z kept its place, while a was removed and added again and so moved to the end.
    EXPECT_THAT(copy.Keys(), ElementsAre("z", "m", "a"));
    EXPECT_THAT(copy.Values(), ElementsAre(4, 7, 5));
    EXPECT_EQ(last, 3);
}

TEST(Encoding, Base64MatchesTheStandardAndRefusesMalformedText) {
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Zm9-", "Zm9v----", "Zm*v"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Encoding, MalformedUnicodeBecomesTheReplacementCharacter) {
    // The first four bytes are one character, which takes two units in UTF-16. C3 opens a sequence
    // that z does not continue, so C3 alone is replaced and z is kept.
    EXPECT_EQ(ToUtf16("a\xF0\x9F\x9A\x97\xC3z"), u"a\U0001F697\uFFFDz");
    EXPECT_EQ(ToUtf8(u"\xD83Dz"), "\uFFFDz");
}

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Crypto::Md5(AsBytes("abc"))), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(ToHex(Crypto::DeriveBytes(AsBytes("password"), AsBytes("salt"), 2, 20)),
              "EA6C014DC72D6F8CCD1ED92ACE1D41F0D8DE8957");
}

TEST(Guid, StoresItsFirstGroupsLittleEndian) {
    const auto guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    // The first three groups are stored with their bytes reversed, 00112233 as 33221100, and the
    // last eight bytes as written.
    EXPECT_EQ(ToHex(guid.value().bytes), "33221100554477668899AABBCCDDEEFF");
    EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_FALSE(Guid::Parse("00112233-4455-6677-8899_aabbccddeeff"));
    // New identifiers are random, so only the fixed digits can be checked: the version 4 and the
    // variant, 8 to b.
    EXPECT_THAT(Guid::NewGuid().ToString(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
}
