#include "core/save/chain/CipherLinks.h"

#include "core/save/DataClass.h"
#include "core/util/ByteExtensions.h"

namespace RozuVeviviv {
namespace {

using Engine::Bytes;
using Engine::ByteView;
namespace Crypto = Engine::Crypto;

constexpr std::size_t PasswordSize = 64;
constexpr std::size_t SaltSize = 13;

}  // namespace

void SymmetricAlgorithmSerializationLink::DeclareData(DataClass<SymmetricAlgorithmSerializationLink>& saved) {
    saved.Extends<StreamBasedSerializationLink>("SERIALIZATION LINK Symmetric Algorithm");
    saved.Value("password", &SymmetricAlgorithmSerializationLink::Password);
}

void SymmetricAlgorithmSerializationLink::PrepareToSave() {
    Password = Crypto::RandomBytes(PasswordSize);
}

Bytes SymmetricAlgorithmSerializationLink::EncodeStream(ByteView plain) const {
    const Secrets secrets = DeriveSecrets();
    return Crypto::Encrypt(m_cipher, secrets.key, secrets.vector, plain);
}

Bytes SymmetricAlgorithmSerializationLink::DecodeStream(ByteView encoded) const {
    const Secrets secrets = DeriveSecrets();
    return Crypto::Decrypt(m_cipher, secrets.key, secrets.vector, encoded);
}

SymmetricAlgorithmSerializationLink::Secrets SymmetricAlgorithmSerializationLink::DeriveSecrets() const {
    if (Password.size() != PasswordSize)
        throw CorruptDataException("[SymmetricAlgorithmSerializationLink] - DeriveSecrets: Invalid password length");
    const Crypto::CipherSizes sizes = Crypto::SizesOf(m_cipher);
    const Bytes derived = Crypto::DeriveBytes(Password, GetIV(), GetIterations(), sizes.key + sizes.vector);
    return {ByteExtensions::SubArray(derived, 0, sizes.key),
            ByteExtensions::SubArray(derived, sizes.key, sizes.vector)};
}

Bytes SymmetricAlgorithmSerializationLink::GetIV() const {
    Bytes salt(SaltSize);
    for (std::size_t i = 0; i < SaltSize; ++i)
        salt[i] = Password[i] ^ Password[PasswordSize - 1 - i];
    return salt;
}

int SymmetricAlgorithmSerializationLink::GetIterations() const {
    std::uint8_t iterations = 1;
    for (int bit = 1; bit <= 3; ++bit) {
        if (ByteExtensions::IsBitSet(Password[PasswordSize / 2], bit))
            iterations = ByteExtensions::SetBit(iterations, bit);
    }
    return iterations;
}

void AESSerializationLink::DeclareData(DataClass<AESSerializationLink>& saved) {
    saved.Extends<SymmetricAlgorithmSerializationLink>("SERIALIZATION LINK AES");
}

void DESSerializationLink::DeclareData(DataClass<DESSerializationLink>& saved) {
    saved.Extends<SymmetricAlgorithmSerializationLink>("SERIALIZATION LINK DES");
}

void RC2SerializationLink::DeclareData(DataClass<RC2SerializationLink>& saved) {
    // The misspelling is what files hold the hash of.
    saved.Extends<SymmetricAlgorithmSerializationLink>("SERIALIZATION LINL RC2");
}

void RIJNDAELSerializationLink::DeclareData(DataClass<RIJNDAELSerializationLink>& saved) {
    saved.Extends<SymmetricAlgorithmSerializationLink>("SERIALIZATION LINK RIJNDAEL");
}

void TripleDESSerializationLink::DeclareData(DataClass<TripleDESSerializationLink>& saved) {
    saved.Extends<SymmetricAlgorithmSerializationLink>("SERIALIZATION LINK TripleDES");
}

}  // namespace RozuVeviviv
