#pragma once

#include "core/save/chain/SerializationLink.h"
#include "engine/platform/Crypto.h"

namespace RozuVeviviv {

/// Encrypts with a key derived from a new random password for every write. The password is saved beside the data, so
/// this keeps casual editing out and nothing more.
class SymmetricAlgorithmSerializationLink : public StreamBasedSerializationLink {
public:
    static void DeclareData(DataClass<SymmetricAlgorithmSerializationLink>& saved);

    void PrepareToSave() override;

    Engine::Bytes Password;

protected:
    explicit SymmetricAlgorithmSerializationLink(Engine::Crypto::Cipher cipher) : m_cipher(cipher) {}

private:
    struct Secrets {
        Engine::Bytes key;
        Engine::Bytes vector;
    };

    bool UseInCryptography() const override { return true; }
    Engine::Bytes EncodeStream(Engine::ByteView plain) const override;
    Engine::Bytes DecodeStream(Engine::ByteView encoded) const override;

    Secrets DeriveSecrets() const;
    /// The salt and the iteration count of the derivation, both taken from the password.
    Engine::Bytes GetIV() const;
    int GetIterations() const;

    const Engine::Crypto::Cipher m_cipher;
};

class AESSerializationLink final : public SymmetricAlgorithmSerializationLink {
public:
    AESSerializationLink() : SymmetricAlgorithmSerializationLink(Engine::Crypto::Cipher::Aes256) {}
    static void DeclareData(DataClass<AESSerializationLink>& saved);
};

class DESSerializationLink final : public SymmetricAlgorithmSerializationLink {
public:
    DESSerializationLink() : SymmetricAlgorithmSerializationLink(Engine::Crypto::Cipher::Des) {}
    static void DeclareData(DataClass<DESSerializationLink>& saved);
};

class RC2SerializationLink final : public SymmetricAlgorithmSerializationLink {
public:
    RC2SerializationLink() : SymmetricAlgorithmSerializationLink(Engine::Crypto::Cipher::Rc2) {}
    static void DeclareData(DataClass<RC2SerializationLink>& saved);
};

/// With its 16-byte block, Rijndael is AES.
class RIJNDAELSerializationLink final : public SymmetricAlgorithmSerializationLink {
public:
    RIJNDAELSerializationLink() : SymmetricAlgorithmSerializationLink(Engine::Crypto::Cipher::Aes256) {}
    static void DeclareData(DataClass<RIJNDAELSerializationLink>& saved);
};

class TripleDESSerializationLink final : public SymmetricAlgorithmSerializationLink {
public:
    TripleDESSerializationLink() : SymmetricAlgorithmSerializationLink(Engine::Crypto::Cipher::TripleDes) {}
    static void DeclareData(DataClass<TripleDESSerializationLink>& saved);
};

}  // namespace RozuVeviviv
