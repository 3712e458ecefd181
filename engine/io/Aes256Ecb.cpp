#include "engine/io/Aes256Ecb.h"

// OpenSSL's block calls, not its EVP layer: EVP brings its provider machinery along, which
// outweighs the rest of the browser build's libraries, and ECB needs no more than one block at a
// time. They are marked deprecated, not going away in the 3 series.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

namespace sky {
namespace {

static_assert(Aes256Ecb::kBlockSize == AES_BLOCK_SIZE);

// The key schedule holds the key in another form: wiped when it goes.
class Schedule {
 public:
  Schedule() = default;
  ~Schedule() { OPENSSL_cleanse(&_key, sizeof _key); }
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;

  bool Set(bool p_encrypt, std::string_view p_key) {
    const auto* key = reinterpret_cast<const unsigned char*>(p_key.data());
    const int bits = static_cast<int>(p_key.size() * 8);
    return (p_encrypt ? AES_set_encrypt_key(key, bits, &_key) : AES_set_decrypt_key(key, bits, &_key)) == 0;
  }
  // p_text holds whole blocks; each is replaced by its cipher (or plain) block.
  void Run(bool p_encrypt, std::string& p_text) const {
    auto* bytes = reinterpret_cast<unsigned char*>(p_text.data());
    for (size_t at = 0; at < p_text.size(); at += AES_BLOCK_SIZE) {
      if (p_encrypt) AES_encrypt(bytes + at, bytes + at, &_key);
      else AES_decrypt(bytes + at, bytes + at, &_key);
    }
  }

 private:
  AES_KEY _key{};
};

void SetError(std::string* p_error, const char* p_text) {
  if (p_error) *p_error = p_text;
}

bool KeyFits(std::string_view p_key, std::string* p_error) {
  if (p_key.size() == Aes256Ecb::kKeySize) return true;
  SetError(p_error, "the key is not 32 bytes");
  return false;
}

// PKCS#7: 1 to 16 bytes, each holding their count. Any other tail is a wrong key or damage.
bool Unpad(std::string& p_plain) {
  const size_t count = static_cast<unsigned char>(p_plain.back());
  if (count == 0 || count > Aes256Ecb::kBlockSize) return false;
  for (size_t i = p_plain.size() - count; i < p_plain.size(); ++i)
    if (static_cast<unsigned char>(p_plain[i]) != count) return false;
  p_plain.resize(p_plain.size() - count);
  return true;
}

}  // namespace

std::optional<std::string> Aes256Ecb::Encrypt(std::string_view p_key, std::string_view p_plain, std::string* p_error) {
  if (!KeyFits(p_key, p_error)) return std::nullopt;
  Schedule schedule;
  if (!schedule.Set(true, p_key)) {
    SetError(p_error, "the cipher could not start");
    return std::nullopt;
  }
  // PKCS#7 padding: a whole block of it when the text already fills its last block.
  const size_t padding = kBlockSize - p_plain.size() % kBlockSize;
  std::string text(p_plain);
  text.append(padding, static_cast<char>(padding));
  schedule.Run(true, text);
  return text;
}

std::optional<std::string> Aes256Ecb::Decrypt(std::string_view p_key, std::string_view p_cipher, std::string* p_error) {
  if (p_cipher.empty() || p_cipher.size() % kBlockSize != 0) {
    SetError(p_error, "the data is not a whole number of cipher blocks");
    return std::nullopt;
  }
  if (!KeyFits(p_key, p_error)) return std::nullopt;
  Schedule schedule;
  if (!schedule.Set(false, p_key)) {
    SetError(p_error, "the cipher could not start");
    return std::nullopt;
  }
  std::string text(p_cipher);
  schedule.Run(false, text);
  if (!Unpad(text)) {
    SetError(p_error, "the data does not decipher (wrong key or damaged data)");
    return std::nullopt;
  }
  return text;
}

}  // namespace sky
