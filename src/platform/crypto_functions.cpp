// The functions of the system's cryptography library the game calls. They serve only
// the deletion password, so the library is loaded when a password is first hashed.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/deferred_library.h"

namespace {
void* CryptoLibrary() {
  static void* const library = brelio::LoadDeferredLibrary(BRELIO_CRYPTO_LIBRARY);
  return library;
}
}  // namespace

BRELIO_DEFERRED_FUNCTION(CryptoLibrary, int, PKCS5_PBKDF2_HMAC, 0,
                         (const char* pass, int passlen, const unsigned char* salt, int saltlen, int iter,
                          const EVP_MD* digest, int keylen, unsigned char* out),
                         (pass, passlen, salt, saltlen, iter, digest, keylen, out))
BRELIO_DEFERRED_FUNCTION(CryptoLibrary, const EVP_MD*, EVP_sha256, nullptr, (void), ())
BRELIO_DEFERRED_FUNCTION(CryptoLibrary, int, CRYPTO_memcmp, 1, (const void* a, const void* b, size_t len),
                         (a, b, len))
BRELIO_DEFERRED_FUNCTION(CryptoLibrary, int, RAND_bytes, 0, (unsigned char* buf, int num), (buf, num))
