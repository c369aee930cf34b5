/*
 * Checks SHA-256 hashing, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256 against known test vectors. Results
 * are compared as lowercase hex strings, so a mismatch shows the whole digest.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/sha256.h"

namespace brelio {
namespace {

// Writes each byte as two lowercase hex digits; the three-char buffer holds the two digits and
// snprintf's terminator.
std::string Hex(const std::uint8_t* bytes, std::size_t size) {
  std::string hex;
  char two[3];
  for (std::size_t i = 0; i < size; ++i) {
    std::snprintf(two, sizeof two, "%02x", bytes[i]);
    hex += two;
  }
  return hex;
}
std::string Hex(const Sha256Digest& d) { return Hex(d.data(), d.size()); }
std::string Hex(const std::vector<std::uint8_t>& d) { return Hex(d.data(), d.size()); }

TEST(Sha256, StandardVectors) {
  EXPECT_EQ(Hex(Sha256Of("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Hex(Sha256Of("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Hex(Sha256Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  Sha256 million;
  std::string chunk(1000, 'a');
  // A thousand updates of a thousand 'a' characters hash one million bytes in pieces, so the
  // buffering of partial blocks between Update calls is checked.
  for (int i = 0; i < 1000; ++i) million.Update(chunk);  // fed in pieces
  EXPECT_EQ(Hex(million.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, HmacStandardVectors) {
  EXPECT_EQ(Hex(HmacSha256(std::string(20, '\x0b'), "Hi There")),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A key longer than a block is hashed first.
  EXPECT_EQ(Hex(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(Sha256, Pbkdf2StandardVectors) {
  // The last argument is the output length in bytes: 64 is twice the digest size, so two derived
  // blocks are joined.
  EXPECT_EQ(Hex(Pbkdf2HmacSha256("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  // 80000 iterations run the repeated HMAC chain far beyond a single round.
  EXPECT_EQ(Hex(Pbkdf2HmacSha256("Password", "NaCl", 80000, 64)),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

}  // namespace
}  // namespace brelio
