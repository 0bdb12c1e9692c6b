/*
 * Checks the links of a save chain against zlib, LZ4 and OpenSSL: the library undoes what a link's
 * Serialize made, and the result must be the input behind its length, as WithLength builds it.
 * Hand-made bytes show what Deserialize must refuse with CorruptDataException. The later tests put
 * links into capa, the chain that Store writes through, and look at the record that comes out.
 * That record carries its links along, so a load works with no chain set.
 */
#include "core/save/chain/CipherLinks.h"
#include "core/save/chain/SerializationChain.h"
#include "tests/core/save/SaveFixture.h"

#include <lz4.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <zlib.h>

#include <random>

namespace SaveTests {
namespace {

using Chain = SaveTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The values repeat with period 11 (0, 1, 4, 9, 5, 3, 3, 5, 9, 4, 1, then 0 again), so a
// compressor finds long matches.
Bytes Repetitive(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * i % 11);
    return bytes;
}

// The form that data takes before it is packed or encrypted: a four-byte length, low byte first,
// then the bytes. A single 9 becomes 1, 0, 0, 0, 9.
Bytes WithLength(const Bytes& bytes) {
    MemoryStream stream;
    stream.WriteBlock(bytes);
    return stream.Content();
}

// A windowBits of -15 means raw deflate without a header, and 31 is 15 plus 16, which selects the
// gzip wrapper. Everything happens in one call with a fixed buffer of 1 MiB, so a longer result
// misses Z_STREAM_END and fails the test.
Bytes RunZlib(Bytes input, int windowBits, bool pack) {
    Bytes output(1 << 20);
    z_stream stream{.next_in = input.data(),
                    .avail_in = static_cast<uInt>(input.size()),
                    .next_out = output.data(),
                    .avail_out = static_cast<uInt>(output.size())};
    pack ? deflateInit2(&stream, 1, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) : inflateInit2(&stream, windowBits);
    EXPECT_EQ(pack ? deflate(&stream, Z_FINISH) : inflate(&stream, Z_FINISH), Z_STREAM_END);
    output.resize(stream.total_out);
    pack ? deflateEnd(&stream) : inflateEnd(&stream);
    return output;
}

TEST_F(Chain, DeflateAndGZipAgreeWithZlib) {
    const std::pair<std::shared_ptr<SerializationLink>, int> links[] = {{MakeData<DeflateSerializationLink>(), -15},
                                                                        {MakeData<GZipSerializationLink>(), 31}};
    const Bytes data = Repetitive(100'000);
    for (const auto& [link, windowBits] : links) {
        EXPECT_EQ(RunZlib(link->Serialize(data), windowBits, false), WithLength(data));
        EXPECT_EQ(link->Deserialize(RunZlib(WithLength(data), windowBits, true)), data);
        EXPECT_THROW(link->Deserialize(RunZlib({0xFF, 0xFF, 0xFF, 0x7F, 1}, windowBits, true)), CorruptDataException);
    }
}

TEST_F(Chain, AFewBytesCannotUnpackToAllMemory) {
    const Bytes bomb = RunZlib(WithLength(Bytes(SerializationLink::MaxImageSize + 1)), 31, true);
    EXPECT_THROW(MakeData<GZipSerializationLink>()->Deserialize(bomb), CorruptDataException);
    // Flag 1 marks a packed chunk. FF FF FF FF 07 is its size in groups of seven bits, low group
    // first: 7 * 2^28 + (2^28 - 1) = 2147483647, claimed for a block of one byte.
    EXPECT_THROW(MakeData<LZ4SerializationLink>()->Deserialize(Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF, 7, 1, 0}),
                 CorruptDataException);
}

TEST_F(Chain, Lz4ChunksAgreeWithTheLibrary) {
    // One full chunk that compresses, and a rest that does not.
    constexpr int chunkSize = 1 << 20;
    // The four length bytes count too: 4 + (2^20 - 4) fill the first chunk exactly, which leaves
    // the 100 random bytes for the second.
    Bytes data = Repetitive(chunkSize - 4);
    std::generate_n(std::back_inserter(data), 100, std::mt19937(1));
    const auto link = MakeData<LZ4SerializationLink>();
    MemoryStream stream(link->Serialize(data));

    EXPECT_EQ(stream.Read7BitEncoded(), 1u);
    EXPECT_EQ(stream.Read7BitEncoded(), unsigned{chunkSize});
    // Each chunk is its length and its bytes, which are no text.
    const auto chunk = [&stream] { return std::string(Engine::AsText(stream.Read(stream.Read7BitEncoded()))); };
    const std::string block = chunk();
    std::string plain(chunkSize, '\0');
    EXPECT_EQ(LZ4_decompress_safe(block.data(), plain.data(), static_cast<int>(block.size()), chunkSize), chunkSize);
    EXPECT_EQ(stream.Read7BitEncoded(), 0u);
    plain += chunk();
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(Engine::ToBytes(plain), WithLength(data));
    EXPECT_EQ(link->Deserialize(stream.Content()), data);

    EXPECT_EQ(link->Deserialize(Bytes{0, 0, 0, 5, 1, 0, 0, 0, 9}), Bytes{9}) << "an empty chunk is skipped";
    // In turn: an unknown flag 4 on an otherwise valid chunk, a length of 6 with five bytes left,
    // and two bytes that are no LZ4 block.
    for (const Bytes& bad : {Bytes{4, 5, 1, 0, 0, 0, 9}, Bytes{0, 6, 1, 0, 0, 0, 9}, Bytes{1, 5, 2, 0xFF, 0xFF}})
        EXPECT_THROW(link->Deserialize(bad), CorruptDataException);
}

// Derives key and IV from the password alone, which needs at least 64 bytes. DES-CBC and RC2-CBC
// come from the legacy provider, loaded into a library context of its own so that the default one
// stays unchanged.
Bytes DecryptWithOpenSsl(const char* cipherName, const Bytes& password, const Bytes& encrypted) {
    OSSL_LIB_CTX* library = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* providers[] = {OSSL_PROVIDER_load(library, "default"), OSSL_PROVIDER_load(library, "legacy")};
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(library, cipherName, nullptr);

    Bytes salt;
    // Each of the 13 salt bytes is the XOR of two password bytes, 0 with 63, 1 with 62 and so on.
    // The iteration count below is odd and at most 15: a password[32] of 43 gives 1 | (43 & 14) =
    // 11.
    for (int i = 0; i < 13; ++i)
        salt.push_back(password[i] ^ password[63 - i]);
    Bytes derived(48);
    PKCS5_PBKDF2_HMAC_SHA1(Engine::AsText(password).data(), 64, salt.data(), 13, 1 | (password[32] & 14), 48,
                           derived.data());

    EVP_CIPHER_CTX* state = EVP_CIPHER_CTX_new();
    // The IV starts right behind the key, so the cipher decides the split of the 48 bytes: 32 and
    // 16 for AES-256, 8 and 8 for DES-CBC.
    EVP_DecryptInit_ex2(state, cipher, derived.data(), derived.data() + EVP_CIPHER_get_key_length(cipher), nullptr);
    Bytes plain(encrypted.size() + 16);
    int body = 0;
    int tail = 0;
    EVP_DecryptUpdate(state, plain.data(), &body, encrypted.data(), static_cast<int>(encrypted.size()));
    EVP_DecryptFinal_ex(state, plain.data() + body, &tail);
    plain.resize(static_cast<std::size_t>(body + tail));

    EVP_CIPHER_CTX_free(state);
    EVP_CIPHER_free(cipher);
    std::ranges::for_each(providers, OSSL_PROVIDER_unload);
    OSSL_LIB_CTX_free(library);
    return plain;
}

TEST_F(Chain, CiphersAgreeWithOpenSsl) {
    const std::pair<std::shared_ptr<SymmetricAlgorithmSerializationLink>, const char*> links[] = {
        {MakeData<AESSerializationLink>(), "AES-256-CBC"},
        {MakeData<RIJNDAELSerializationLink>(), "AES-256-CBC"},
        {MakeData<DESSerializationLink>(), "DES-CBC"},
        {MakeData<RC2SerializationLink>(), "RC2-CBC"},
        {MakeData<TripleDESSerializationLink>(), "DES-EDE3-CBC"}};
    const Bytes data = Repetitive(1000);
    for (const auto& [link, cipherName] : links) {
        link->PrepareToSave();
        const Bytes encrypted = link->Serialize(data);
        EXPECT_EQ(DecryptWithOpenSsl(cipherName, link->Password, encrypted), WithLength(data)) << cipherName;
        EXPECT_EQ(link->Deserialize(encrypted), data) << cipherName;
        // The derivation reaches password byte 63, so a password cut to 20 bytes must be refused
        // as corrupt data.
        link->Password.resize(20);
        EXPECT_THROW(link->Deserialize(encrypted), CorruptDataException);
    }
}

TEST_F(Chain, Base64IsATextBehindItsLength) {
    const auto link = MakeData<Base64SerializationLink>();
    EXPECT_EQ(link->Serialize(Engine::AsBytes("foo")), Engine::ToBytes("\4Zm9v"));
    EXPECT_EQ(link->Deserialize(Engine::AsBytes("\4Zm9v")), Engine::ToBytes("foo"));
    EXPECT_THROW(link->Deserialize(Engine::AsBytes("\4Zm*v")), CorruptDataException);
}

TEST_F(Chain, TheRecordHoldsThePreferredLinksInOrderAndThenTheImage) {
    capa = ChainOf<Base64SerializationLink, DeflateSerializationLink, AESSerializationLink>();
    // The null entry must be passed over, and Base64 is left out because the options ask for
    // compression and cryptography alone. Two links remain, numbered from link_0.
    capa->ChainData.insert(capa->ChainData.begin() + 1, nullptr);
    const auto car = MakeData<Car>("Pipit");
    const Bytes record = StoreObject([&](DataSerializerWriter& writer) {
        SerializationChain::Serialize(writer, "car", *car, Context, {.compression = true, .cryptography = true});
    });

    const auto reader = OpenReader(record);
    reader->BeginRead(Context, Root);
    EXPECT_EQ(reader->Read<int>("CHAIN", Context), 0);
    EXPECT_EQ(reader->Read<int>("NumLinks", Context), 2);
    std::shared_ptr<DeflateSerializationLink> first;
    std::shared_ptr<AESSerializationLink> second;
    ASSERT_TRUE(DataContainerFactory::Deserialize(*reader, Context, "link_0", first));
    ASSERT_TRUE(DataContainerFactory::Deserialize(*reader, Context, "link_1", second));
    // Undone in reverse: the image was deflated first and encrypted second.
    EXPECT_EQ(first->Deserialize(second->Deserialize(reader->Read<Bytes>("bytes", Context))), Store(*car));
}

TEST_F(Chain, ASaveCarriesAllThatIsNeededToReadIt) {
    capa = ChainOf<LZ4SerializationLink, AESSerializationLink>();
    const Bytes stored = Store(*MakePlayer());
    EXPECT_NE(Store(*MakePlayer()), stored) << "every write has a new password";
    EXPECT_THAT(std::string(Engine::AsText(stored)), testing::Not(HasSubstr("Aurex")));

    capa = nullptr;
    EXPECT_EQ(Load<Player>(stored)->garage->cars.at(0)->name, "Aurex");
}

struct Showroom : DataContainer {
    static void DeclareData(DataClass<Showroom>& saved) {
        saved.Extends<DataContainer>("Test Showroom");
        saved.Child("cars", &Showroom::cars).PreferCompression();
    }
    std::vector<std::shared_ptr<Car>> cars;
};

TEST_F(Chain, ASecondChainedChildFailsTheSave) {
    Register<Showroom>();
    capa = ChainOf<GZipSerializationLink>();
    const auto showroom = MakeData<Showroom>();
    // Both cars write their chain record into the same context, where the key CHAIN may occur
    // once.
    showroom->cars = {MakeData<Car>(), MakeData<Car>()};
    EXPECT_THAT([&] { Store(*showroom); }, ThrowsMessage<InvalidOperationException>(HasSubstr("duplicate key CHAIN")));
}

}  // namespace
}  // namespace SaveTests
