// The save file's cipher and text encoding, checked against published and command-line vectors.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Aes256Ecb.h"
#include "engine/io/Base64.h"

namespace sky {
namespace {

// Checks Base64 and AES-256 in ECB mode by known answers, round trips and input that must be
// refused. Keys and blocks are written as hex and turned into raw bytes first, because the cipher
// works on byte strings. Bad input comes back as an empty optional, so the tests check for a value
// before they use it.
std::string FromHex(const std::string& p_hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < p_hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(p_hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

TEST(Base64, EncodesRfc4648Vectors) {
  // The lengths 0 to 6 cover each kind of ending: one byte left over gives "==", two give "=", and
  // a full group of three gives no padding.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(Base64::Decode(encoded), std::string(plain));
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::string bytes;
  // Includes the zero byte and those above 127, which go wrong if the code stops at a terminator
  // or uses a signed char as an index.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  const std::string text = Base64::Encode(bytes);
  // The 256 bytes become 344 characters, and they must stay on one line.
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64, SkipsLineBreaksThatToolsAdd) {
  EXPECT_EQ(Base64::Decode("Zm9v\nYmFy\n"), std::string("foobar"));
  EXPECT_EQ(Base64::Decode("Zm9vYg==\r\n"), std::string("foob"));
}

TEST(Base64, RefusesMalformedText) {
  // Covers incomplete groups, padding that is misplaced or followed by more data, and characters
  // outside the alphabet, including bytes above 127.
  for (const char* bad : {"Zm9", "Zm9vY", "Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zg=a", "====", "Zm9v\xC3\xA9"}) {
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
  }
}

TEST(Aes256Ecb, MatchesTheFips197Vector) {
  const std::string key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string plain = FromHex("00112233445566778899aabbccddeeff");
  const auto cipher = Aes256Ecb::Encrypt(key, plain);
  ASSERT_TRUE(cipher.has_value());
  // A full block of plain text gains a whole block of PKCS#7 padding.
  ASSERT_EQ(cipher->size(), 32u);
  // Only the first block has a published answer; the second is the padding.
  EXPECT_EQ(cipher->substr(0, 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
  EXPECT_EQ(Aes256Ecb::Decrypt(key, *cipher), plain);
}

// Produced with: printf '...' | openssl enc -aes-256-ecb -K <hex of the key> -base64 -A
TEST(Aes256Ecb, MatchesTheOpensslCommandLine) {
  const std::string key = "12345678901234567890123456789012";
  // Empty text still encrypts to one block of 16 padding bytes.
  const std::pair<const char*, const char*> cases[] = {
      {"Skysplit & <saves>", "W+UrtaTNUW4zB9cuSV+iH3RyFfxGuTG3BtIpl4Z0tfk="},
      {"", "QZirQIFIfCE6HIK8QErXyA=="},
  };
  for (const auto& [plain, base64] : cases) {
    const auto cipher = Aes256Ecb::Encrypt(key, plain);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Base64::Encode(*cipher), base64);
    EXPECT_EQ(Aes256Ecb::Decrypt(key, *Base64::Decode(base64)), std::string(plain));
  }
}

TEST(Aes256Ecb, RefusesWrongKeysAndDamagedData) {
  const std::string key = "12345678901234567890123456789012";
  // The 47 characters plus one byte of padding make 48, exactly three blocks.
  const std::string cipher = *Aes256Ecb::Encrypt(key, "a longer text that spans three cipher blocks...");
  std::string error;
  EXPECT_FALSE(Aes256Ecb::Encrypt("short", "x", &error).has_value());
  // The word "short" is the key here, so the message can't use it even in its ordinary sense.
  EXPECT_EQ(error.find("short"), std::string::npos) << "the key must never appear in a message";
  // 47 bytes are no longer a whole number of blocks.
  EXPECT_FALSE(Aes256Ecb::Decrypt(key, cipher.substr(0, cipher.size() - 1)).has_value());
  EXPECT_FALSE(Aes256Ecb::Decrypt(key, "").has_value());
  std::string damaged = cipher;
  damaged.back() = static_cast<char>(damaged.back() ^ 0x5A);  // the padding block no longer checks out
  EXPECT_FALSE(Aes256Ecb::Decrypt(key, damaged).has_value());
  EXPECT_FALSE(Aes256Ecb::Decrypt("99999999999999999999999999999999", cipher).has_value());
}

}  // namespace
}  // namespace sky
