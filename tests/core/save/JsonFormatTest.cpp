/*
 * Pins down the JSON text of a save, character by character, and what reading accepts. ExpectForm
 * checks one value in both directions, while Read wraps a piece of JSON in a minimal document and
 * reads it as a chosen type. The remaining tests cover whole documents, input that must be refused
 * and the limit on nesting.
 */
#include "tests/core/save/SaveFixture.h"
#include "tests/support/TimeZone.h"

namespace SaveTests {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

const std::string ByteOrderMark = "\xEF\xBB\xBF";

class JsonFormat : public SaveTest {
protected:
    JsonFormat() { family = "JsonStream"; }

    template <class T>
    T Read(const std::string& json) {
        const auto reader = OpenReader(Engine::ToBytes(R"({"SaveableApp":{"key":)" + json + "}}"));
        return reader->Read<T>("key", Context);
    }

    // Writes the value as the last member and looks for its text up to the line break, so that
    // "0.1" cannot match the start of "0.12". readBack is for values that return changed;
    // type_identity_t keeps it out of the deduction of T.
    template <class T>
    void ExpectForm(T value, const std::string& json, std::optional<std::type_identity_t<T>> readBack = {}) {
        const Bytes stored = StoreObject([&](auto& writer) { writer.Write("key", value, Context); });
        EXPECT_THAT(std::string(Engine::AsText(stored)), testing::HasSubstr("\"key\":" + json + "\n"));
        EXPECT_TRUE(Read<T>(json) == readBack.value_or(value)) << json;
    }
};

TEST_F(JsonFormat, TheSmallestSaveIsThisDocument) {
    std::string expected = ByteOrderMark + "{\n"
                                           "\t\"SaveableApp\":{\n"
                                           "\t\t\"ContextHeader\":\"GLSG\",\n"
                                           "\t\t\"ContextVersion\":0,\n"
                                           "\t\t\"MasterVersion\":0,\n"
                                           "\t\t\"-[root]-\":{\n"
                                           "\t\t\t\"tkn\":\"D0BF\",\n"
                                           "\t\t\t\"ver\":0\n"
                                           "\t\t}\n"
                                           "\t}\n"
                                           "}";
    Save(*MakeData<Blank>(), InFolder());
    EXPECT_EQ(files.ReadAllText(folder.Path() / "SaveableApp.json"), expected);

    Save(*MakeData<Blank>(), {{"folder", folder.Path().string()}, {"PrettyPrint", false}});
    // Without PrettyPrint the document differs in line breaks and tabs alone, and none of its
    // strings contains one.
    std::erase_if(expected, [](char c) { return c == '\n' || c == '\t'; });
    EXPECT_EQ(files.ReadAllText(folder.Path() / "SaveableApp.json"), expected);
}

TEST_F(JsonFormat, EveryKindOfValueHasItsForm) {
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);
    ExpectForm(std::int8_t{-5}, "-5");
    ExpectForm(std::uint8_t{200}, "200");
    ExpectForm(std::int64_t{0}, "0");
    // 2^53 + 1 is the first integer a double cannot hold, so it is quoted to keep its digits. The
    // minimum below is -2^63, which a double holds exactly, and stays a plain number.
    ExpectForm((std::int64_t{1} << 53) + 1, "\"9007199254740993\"");
    ExpectForm(std::numeric_limits<std::int64_t>::min(), "-9223372036854775808");
    ExpectForm(std::numeric_limits<std::uint64_t>::max(), "\"18446744073709551615\"");
    ExpectForm(0.1f, "0.1");
    ExpectForm(std::numeric_limits<float>::max(), "3.4028235E+38");
    ExpectForm(1e20, "1E+20");
    ExpectForm(std::numeric_limits<double>::denorm_min(), "5E-324");
    // JSON has no NaN; it is written as null and comes back as 0.
    ExpectForm(NAN, "null", 0.f);
    ExpectForm(Decimal::Parse("-0.05").value(), "-0.05");
    ExpectForm(Decimal::Parse("1.2345678901234567890123").value(), "\"1.2345678901234567890123\"");
    ExpectForm(true, "true");
    ExpectForm(u'é', R"("\u00E9")");
    // Characters beyond 16 bits become a surrogate pair: U+1F697 is written as D83D and DE97.
    ExpectForm(std::string("x<y \"\\\t\x7F\U0001F697"), R"("x\u003Cy \"\\\t\u007F\uD83D\uDE97")");
    ExpectForm(Bytes{0x0A, 0x1B}, "\"0A1B\"");

    const DateTime noon(2017, 6, 1, 12);
    // Central Europe is two hours ahead of UTC in June, so 14:00 local is 12:00Z. A UTC time comes
    // back as local time and without its half second, while a time of no kind is written without
    // the Z.
    const DateTime localNoon(2017, 6, 1, 14, 0, 0, DateTimeKind::Local);
    ExpectForm(noon, "\"2017-06-01T12:00:00\"");
    ExpectForm(noon.WithKind(DateTimeKind::Utc).AddSeconds(0.5), "\"2017-06-01T12:00:00Z\"", localNoon);
    ExpectForm(localNoon, "\"2017-06-01T12:00:00Z\"");
    EXPECT_EQ(Read<std::string>("null"), "");
}

TEST_F(JsonFormat, WhatDoesNotFitIsAnErrorEvenWithADefault) {
    EXPECT_THROW(Read<std::uint8_t>("256"), CorruptDataException);
    EXPECT_THROW(Read<std::uint32_t>("-1"), CorruptDataException);
    EXPECT_THROW(Read<int>("1.5"), CorruptDataException);
    EXPECT_THROW(Read<int>("\"many\""), CorruptDataException);
    EXPECT_THROW(Read<std::string>("{}"), CorruptDataException);
    EXPECT_THROW(Read<char16_t>("\"ab\""), CorruptDataException);
    EXPECT_THROW(Read<Bytes>("\"0A1\""), CorruptDataException);
    // The 7 is a default, but this format does not fall back on it for a missing key.
    EXPECT_THROW(OpenReader(Store(*MakeData<Blank>()))->Read<int>("absent", 7, Context), CorruptDataException);
    for (const char* document : {"", "[]", "{\"SaveableApp\":", "{\"Other\":{}}", "{\"SaveableApp\":3}"})
        EXPECT_THROW(OpenReader(Engine::ToBytes(document)), CorruptDataException) << document;
}

TEST_F(JsonFormat, ADocumentNestsAtMostTwentyFiveObjects) {
    const auto nest = [this](int depthBelowRoot) {
        StoreObject([=](DataSerializerWriter& writer) {
            for (int i = 0; i < depthBelowRoot; ++i)
                writer.BeginWrite(Context, "inner");
            for (int i = 0; i < depthBelowRoot; ++i)
                writer.EndWrite(Context, "inner");
        });
    };
    // The document, SaveableApp and the root object already take three levels: 3 + 22 = 25 fits
    // and 3 + 23 does not.
    EXPECT_NO_THROW(nest(22));
    EXPECT_THROW(nest(23), InvalidOperationException);
}

}  // namespace
}  // namespace SaveTests
