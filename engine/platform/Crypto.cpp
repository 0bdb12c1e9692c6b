/*
 * Wraps OpenSSL's digest, random, key derivation and cipher calls in functions that return their
 * bytes by value and throw Error on failure. Encrypt and Decrypt share one routine, which looks up
 * the cipher's name and sizes in a table. OpenSSL objects sit in owning pointers, so they are
 * freed even when a check throws halfway.
 */
#include "engine/platform/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <memory>
#include <string>

namespace Engine::Crypto {
namespace {

// The deleter is a type without state, and unique_ptr does not call it for null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void Check(bool succeeded, const char* operation) {
    if (succeeded)
        return;
    // The newest error in the queue gives the reason. The queue is then emptied, so that its
    // entries cannot be blamed for a later failure.
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    throw Error(std::string("cannot ") + operation + ": " + (reason ? reason : "unknown cause"));
}

struct CipherInfo {
    const char* name;
    CipherSizes sizes;
    bool legacy;
};

const CipherInfo& InfoOf(Cipher cipher) {
    // The enumerator's value is the index, so the rows must keep the order of Cipher. The sizes
    // are in bytes, key first.
    static constexpr CipherInfo ciphers[] = {{"AES-256-CBC", {32, 16}, false},
                                             {"DES-CBC", {8, 8}, true},
                                             {"RC2-CBC", {16, 8}, true},
                                             {"DES-EDE3-CBC", {24, 8}, false}};
    return ciphers[static_cast<int>(cipher)];
}

Bytes Transform(Cipher cipher, ByteView key, ByteView vector, ByteView input, bool encrypt) {
    const CipherInfo& info = InfoOf(cipher);
    // OpenSSL takes the key and vector as bare pointers and reads as many bytes as the cipher
    // needs, so a 16-byte key for AES-256 must be stopped here.
    if (key.size() != info.sizes.key || vector.size() != info.sizes.vector)
        throw Error(std::string("wrong key or vector size for ") + info.name);

    // The old ciphers get a library context of their own, so that TLS is never offered them.
    Owned<OSSL_LIB_CTX, OSSL_LIB_CTX_free> library;
    // Members of this group are destroyed in reverse order: the algorithm goes before the
    // provider, and the provider before its context.
    Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> provider;
    if (info.legacy) {
        library.reset(OSSL_LIB_CTX_new());
        provider.reset(library ? OSSL_PROVIDER_load(library.get(), "legacy") : nullptr);
        Check(provider != nullptr, "load the legacy ciphers");
    }
    // For a cipher that is not legacy the context is null, which means OpenSSL's default one.
    const Owned<EVP_CIPHER, EVP_CIPHER_free> algorithm(EVP_CIPHER_fetch(library.get(), info.name, nullptr));
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> state(EVP_CIPHER_CTX_new());
    Check(algorithm && state &&
              EVP_CipherInit_ex2(state.get(), algorithm.get(), key.data(), vector.data(), encrypt, nullptr),
          "start the cipher");

    // Padding can make the output longer than the input: 16 bytes under AES become 32, 16 from the
    // update and 16 from the final call. The spare room is cut off afterwards.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The final call writes behind the body, whose length is known only after the update. When
    // decrypting, it fails on a broken last block or bad padding.
    Check(EVP_CipherUpdate(state.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
              EVP_CipherFinal_ex(state.get(), output.data() + body, &tail),
          encrypt ? "encrypt" : "decrypt");
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::array<std::uint8_t, 16> Md5(ByteView bytes) {
    std::array<std::uint8_t, 16> digest{};
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr), "compute MD5");
    return digest;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    // RAND_bytes can also return -1, which would pass for true without the comparison.
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "get random bytes");
    return bytes;
}

Bytes DeriveBytes(ByteView password, ByteView salt, int iterations, std::size_t count) {
    Bytes derived(count);
    // PBKDF2 with HMAC-SHA-1 gives the same bytes for the same input, and a longer request only
    // continues a shorter one: the first 32 of 48 bytes equal a request for 32.
    Check(PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                                 salt.data(), static_cast<int>(salt.size()), iterations, static_cast<int>(count),
                                 derived.data()),
          "derive a key");
    return derived;
}

CipherSizes SizesOf(Cipher cipher) {
    return InfoOf(cipher).sizes;
}

Bytes Encrypt(Cipher cipher, ByteView key, ByteView vector, ByteView plain) {
    return Transform(cipher, key, vector, plain, true);
}

Bytes Decrypt(Cipher cipher, ByteView key, ByteView vector, ByteView encrypted) {
    return Transform(cipher, key, vector, encrypted, false);
}

}  // namespace Engine::Crypto
