/*
 * Pins down the save format byte by byte, so that a change which would make existing saves
 * unreadable fails here. SmallestSave() is the reference: tests compare against it, or damage it
 * at fixed offsets and expect a particular reason. ExpectEncoding() covers single values, written
 * and read back. Around these stand tests for key lookup, defaults, file naming, short ids and bit
 * helpers. A refused load gives null and leaves its reason in the fixture's failure text, whereas
 * data from a newer version throws.
 */
#include "core/util/ByteExtensions.h"
#include "tests/core/save/SaveFixture.h"
#include "tests/support/TimeZone.h"

namespace SaveTests {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Spaces merely group the digits for the reader and are removed first.
Bytes Hex(std::string text) {
    std::erase(text, ' ');
    return Engine::FromHex(text).value();
}

/// An object without members, as every version of the game must write and read it.
Bytes SmallestSave() {
    // Numbers are little-endian. 2B is 43, the offset of the key table after 13 bytes of stream
    // header, 17 of object header and 13 of values. A table entry is a length byte, the end of the
    // key's hash and an eight-byte offset: 1E, 22 and 27 are 30, 34 and 39, where the three values
    // start.
    return Hex("04 474C5347  00000000  00000000"          // "GLSG", its version, the master version
               "04 33364345  00000000  2B00000000000000"  // "36CE", its version, where the key table is
               "04000000  04 44304246  00000000"          // "tkn_count", "tkn", "ver"
               "01000000  03000000"                       // keys of one character, three of them
               "01 38 1E00000000000000  01 43 2200000000000000  01 30 2700000000000000");
}

class BinaryFormat : public SaveTest {
protected:
    // Stores one value under one key, compares its bytes and reads it back. The hex has to list
    // all that the value occupies, including any count written before it, because the position of
    // the key table is derived from its length.
    template <class T>
    void ExpectEncoding(T value, const std::string& hex) {
        SCOPED_TRACE(hex);
        // 13 bytes of stream header and 17 of object header come before the first value.
        constexpr std::size_t firstValue = 30;
        const Bytes expected = Hex(hex);
        const Bytes stored = StoreObject([&](auto& writer) { writer.Write("key", value, Context); });
        // Compares the lowest byte of the table's position. The text of 300 letters takes 606
        // bytes, so its table starts at 636, or 27C, and 7C is compared.
        EXPECT_EQ(stored[22], static_cast<std::uint8_t>(firstValue + expected.size())) << "the key table follows";
        EXPECT_EQ(ByteExtensions::SubArray(stored, firstValue, expected.size()), expected);

        const auto reader = OpenReader(stored);
        reader->BeginRead(Context, Root);
        EXPECT_TRUE(reader->template Read<T>("key", Context) == value);
    }
};

TEST_F(BinaryFormat, TheSmallestSaveIsTheseEightyOneBytes) {
    ASSERT_EQ(SmallestSave().size(), 81u);
    Save(*MakeData<Blank>(), InFolder());
    EXPECT_EQ(files.ReadAllBytes(folder.Path() / "SaveableApp.dat"), SmallestSave());
    EXPECT_TRUE(Load<Blank>(SmallestSave()));
}

TEST_F(BinaryFormat, EveryKindOfValueHasItsEncoding) {
    // Fixes the zone for the local time further down, whose bytes would otherwise depend on the
    // machine.
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);
    ExpectEncoding(std::uint8_t{200}, "C8");
    ExpectEncoding(std::int8_t{-2}, "FE");
    ExpectEncoding(std::uint16_t{0x1234}, "3412");
    ExpectEncoding(Paint::None, "FFFF");
    // A number without an enumerator is kept as it is, so it survives loading and saving.
    ExpectEncoding(static_cast<Paint>(99), "6300");
    ExpectEncoding(-2, "FEFFFFFF");
    ExpectEncoding(0x80000001u, "01000080");
    ExpectEncoding(std::int64_t{-2}, "FEFFFFFFFFFFFFFF");
    ExpectEncoding(std::uint64_t{1} << 63, "0000000000000080");
    ExpectEncoding(1.5f, "0000C03F");
    ExpectEncoding(1.5, "000000000000F83F");
    ExpectEncoding(true, "01");
    ExpectEncoding(u'é', "C3A9");
    ExpectEncoding(u'€', "E282AC");
    ExpectEncoding(Bytes{10, 27}, "02000000 0A1B");
    // The layout is a 96-bit integer followed by flags that hold the scale: 15 with a scale of 1
    // is 1.5.
    ExpectEncoding(Decimal::Parse("1.5").value(), "0F000000 00000000 00000000 00000100");
    ExpectEncoding(DateTime(5), "0500000000000000");
    // The top two bits carry the kind: none for unspecified, 40 in the last byte for UTC and 80
    // for local.
    ExpectEncoding(DateTime(5, DateTimeKind::Utc), "0500000000000040");
    // One o'clock in Central Europe is midnight UTC. The ticks stored are those of UTC, and the
    // highest bit marks the time as local.
    ExpectEncoding(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local), "0080B5F7F57F9F88");

    // A text follows its length in UTF-16 units, and is left out when that is 0.
    ExpectEncoding(std::string(), "00000000");
    // The first letter is one UTF-16 unit and the car is two, which gives 3. The 06 after it
    // counts the UTF-8 bytes, 2 + 4.
    ExpectEncoding(std::string("é\U0001F697"), "03000000 06 C3A9 F09F9A97");
    // The byte length is written in groups of seven bits, lowest first, with the high bit set
    // while more follow: 300 = 2 * 128 + 44 becomes AC 02.
    ExpectEncoding(std::string(300, 'D'), "2C010000 AC02" + std::string(600, '4'));
}

TEST_F(BinaryFormat, KeysAreFoundByTheShortestEndThatTellsThemApart) {
    const auto reader = OpenReader(StoreObject([](DataSerializerWriter& writer) {
        writer.Write("tkn", std::string("x"), Context);
        writer.Write("ver", 5u, Context);
        // The text also stores its count under a key of its own, which makes four keys. Two of the
        // hashes end in C, as 6C and 8C, so one character no longer tells them apart and two are
        // kept for all.
        writer.Write("Wallet", 6, Context);
    }));
    reader->BeginRead(Context, Root);
    EXPECT_EQ(reader->Read<int>("Wallet", Context), 6);
    EXPECT_EQ(reader->Read<std::uint32_t>("ver", Context), 5u);
    EXPECT_THAT([&] { reader->Read<int>("HEADER", Context); },
                ThrowsMessage<MissingKeyException>(
                    "[DataContextHeader] - SetKeyOffset: Missing key [HEADER] of [4] - hash [CE] - [18,6C,00,8C]"));
}

TEST_F(BinaryFormat, ADefaultStandsInOnlyForAMissingKey) {
    const auto reader = OpenReader(StoreObject([](DataSerializerWriter& writer) {
        writer.Write("empty", std::string(), Context);
        writer.WriteBase64("secret", "héllo", Context);
        writer.Write("huge", 1'000'000, Context);
    }));
    reader->BeginRead(Context, Root);
    EXPECT_EQ(reader->Read<int>("HEADER", 7, Context), 7);
    // The key exists, so its empty text is returned and the default is not used.
    EXPECT_EQ(reader->Read<std::string>("empty", "default", Context), "");
    // Base64 values are stored as ordinary text; ReadBase64 does the decoding.
    EXPECT_EQ(reader->Read<std::string>("secret", Context), "aMOpbGxv");
    EXPECT_EQ(reader->ReadBase64("secret", "abc", Context), "héllo");
    EXPECT_EQ(reader->ReadBase64("absent", "abc", Context), "abc");
    // The stored number is taken for the length of the byte array, a million bytes that the stream
    // does not have. The default given does not hide the damage.
    EXPECT_THROW(reader->Read<Bytes>("huge", {}, Context), CorruptDataException);
    EXPECT_THROW(reader->Read<int>("huge", 7, "elsewhere"), InvalidContextException);
}

TEST_F(BinaryFormat, MalformedHeadersAndTablesAreRefusedWithTheirReason) {
    // Holds an offset into SmallestSave(), the bytes put there and the expected reason. At 13 all
    // five length bytes say that another follows. At 22 the table's position becomes -1 or 13, and
    // at 23 it becomes 299 in a stream of 81 bytes. At 34 a text claims 268'435'455 bytes. At 53
    // the first value is placed at 43, where the table begins, and at 62 the second key becomes a
    // copy of the first.
    const std::tuple<std::size_t, const char*, const char*> damages[] = {
        {1, "58", "Was expecting to read the TOKEN [36CE]"},
        {13, "FFFFFFFFFF", "longer than five bytes"},
        {18, "01", "Unknown header version -> 1"},
        {22, "FFFFFFFFFFFFFFFF", "negative when reading [-[root]-]"},
        {22, "0D", "lies before its values"},
        {23, "01", "outside the stream"},
        {34, "FFFFFF7F", "beyond the end"},
        {43, "23", "Invalid key length"},
        {47, "FFFFFF7F", "Invalid number of keys"},
        {53, "2B", "outside its object"},
        {62, "38", "Duplicate key [8]"},
    };
    for (const auto& [offset, replacement, reason] : damages) {
        Bytes bytes = SmallestSave();
        std::ranges::copy(Hex(replacement), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        EXPECT_EQ(Load<Blank>(bytes), nullptr) << reason;
        EXPECT_THAT(failure, HasSubstr(reason));
        EXPECT_EQ(Store(*MakeData<Blank>()), SmallestSave()) << "a bad stream must not affect later writes";
    }
}

TEST_F(BinaryFormat, TextsAreReadOnlyWhenTheyAreUtf8) {
    const struct {
        const char* bytes;
        bool isUtf8;
    } cases[] = {
        {"", true},
        {"Soft", true},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E \xEF\xBF\xBD", true},  // two, three and four bytes
        {"\xD3oft", false},                                                      // a lead byte before a plain one
        {"So\x80"
         "ft",
         false},              // a lone continuation
        {"\xC0\xAF", false},  // an overlong form
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE2\x82", false},          // cut short
        {"\xFF", false},
    };
    for (const auto& [bytes, isUtf8] : cases) {
        SCOPED_TRACE(Engine::ToHex(Engine::AsBytes(bytes)));
        // Writing does not check the text, so the bad bytes reach the stream and it is the reading
        // that must refuse them.
        const auto car = MakeData<Car>(bytes);
        const auto loaded = Load<Car>(Store(*car));
        EXPECT_EQ(loaded != nullptr, isUtf8);
        if (loaded)
            EXPECT_EQ(loaded->name, bytes);
        else
            EXPECT_THAT(failure, HasSubstr("not UTF-8"));
    }
}

TEST_F(BinaryFormat, AMasterVersionAboveAllKnownOnesIsNewerData) {
    Bytes bytes = SmallestSave();
    // Offset 9 is the lowest byte of the master version, after the length byte, the four-letter
    // token and the stream's own version.
    bytes[9] = static_cast<std::uint8_t>(DataContainerFactory::CurrentMasterVersion() + 1);
    EXPECT_THAT([&] { Load<Blank>(bytes); }, ThrowsMessage<FutureDataException>(HasSubstr("master version")));
    EXPECT_EQ(Store(*MakeData<Blank>()), SmallestSave()) << "and later writes keep the master version they had";
}

TEST_F(BinaryFormat, FilesAreNamedByTheContextsParameters) {
    // This folder is a fallback for contexts that name none. Both contexts below bring their own,
    // so nothing goes to /nowhere.
    const auto writer = DataSerializerFactory::CreateWriter(family, {{"folder", "/nowhere"}});
    // Without a file name the context's own name is used, with .dat added.
    writer->CreateContext("first", InFolder());
    writer->CreateContext("second", {{"folder", folder.Path().string()}, {"fileName", "x.bin"}});
    for (const char* context : {"first", "second"})
        EXPECT_TRUE(DataContainerFactory::Serialize(*writer, context, Root, *MakeData<Blank>()));
    // Close gives an iterator, which is run to its end before the folder is listed.
    ConsumeIterator(writer->Close());
    EXPECT_THAT(files.List(folder.Path()), testing::ElementsAre(folder.Path() / "first.dat", folder.Path() / "x.bin"));
    EXPECT_EQ(files.ReadAllBytes(folder.Path() / "x.bin"), SmallestSave());

    EXPECT_THAT([&] { OpenWriter({}); }, ThrowsMessage<InvalidOperationException>("Please provide a [folder]"));
    // A folder that is not a text is refused just like a missing one.
    EXPECT_THROW(OpenWriter({{"folder", 3}}), InvalidOperationException);
    EXPECT_THROW(OpenReader(InFolder()), NoDataException);
    EXPECT_THAT([] { DataSerializerFactory::CreateReader("PlayerPref"); },
                ThrowsMessage<InvalidProgramException>(HasSubstr("Invalid child type PlayerPref.SerializerReader")));
}

TEST(ShortGuid, IsTwentyTwoUrlSafeCharacters) {
    // Sixteen bytes make 24 Base64 characters, of which the last two are padding and are dropped.
    // The first groups of the GUID are stored lowest byte first, so c9a646d3 is encoded as D3 46
    // A6 C9.
    EXPECT_EQ(ShortGuid::Encode("c9a646d3-9c61-4cb7-bfcd-ee2522c8f633"), "00amyWGct0y_ze4lIsj2Mw");
    EXPECT_EQ(ShortGuid("00amyWGct0y_ze4lIsj2Mw").Guid().ToString(), "c9a646d3-9c61-4cb7-bfcd-ee2522c8f633");
    EXPECT_EQ(ShortGuid::Empty().Value(), std::string(22, 'A'));
    EXPECT_TRUE(ShortGuid::IsNullOrEmpty(ShortGuid::Empty()) && ShortGuid::IsNullOrEmpty(""));
    EXPECT_FALSE(ShortGuid::IsNullOrEmpty(ShortGuid::NewGuid()));
    EXPECT_THROW(ShortGuid("short"), FormatException);
}

TEST(ByteExtensions, RefuseWhatLiesOutsideTheByteOrTheArray) {
    // 6 is 110; clearing bit 1 gives 100, and toggling bit 0 gives 101.
    EXPECT_EQ(ByteExtensions::ToBinaryString(ByteExtensions::ToggleBit(ByteExtensions::UnsetBit(6, 1), 0)), "00000101");
    EXPECT_THROW(ByteExtensions::SetBit(0, 8), std::out_of_range);
    EXPECT_THROW(ByteExtensions::IsBitSet(0, -1), std::out_of_range);
    // 2 + SIZE_MAX wraps around to 1, so a check that simply added offset and length would accept
    // this range.
    EXPECT_THROW(ByteExtensions::SubArray(Bytes(4), 2, SIZE_MAX), std::out_of_range);
}

}  // namespace
}  // namespace SaveTests
