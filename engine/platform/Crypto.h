#pragma once

#include "engine/platform/Bytes.h"

#include <array>
#include <stdexcept>

/// The cryptographic primitives, over OpenSSL. All may be called from any thread.
namespace Engine::Crypto {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For naming things, not for protecting them.
std::array<std::uint8_t, 16> Md5(ByteView bytes);

/// From the system's secure source; never repeats, whatever the engine's seed.
Bytes RandomBytes(std::size_t count);

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveBytes(ByteView password, ByteView salt, int iterations, std::size_t count);

enum class Cipher { Aes256, Des, Rc2, TripleDes };

struct CipherSizes {
    std::size_t key;
    std::size_t vector;
};
CipherSizes SizesOf(Cipher cipher);

/// CBC mode with PKCS #7 padding. Wrong sizes and, when decrypting, wrong padding throw Error.
Bytes Encrypt(Cipher cipher, ByteView key, ByteView vector, ByteView plain);
Bytes Decrypt(Cipher cipher, ByteView key, ByteView vector, ByteView encrypted);

}  // namespace Engine::Crypto
