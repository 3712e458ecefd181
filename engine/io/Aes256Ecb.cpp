/*
 * Enciphers and deciphers whole strings through OpenSSL. Both directions share one routine that
 * checks the sizes, makes the init, update and final calls in that order, and trims the output to
 * the bytes written. A failure gives no value and, where the caller passed a string for it, a
 * short reason.
 */
#include "engine/io/Aes256Ecb.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace sky {
namespace {

// Lets the context be freed on each return path, the early failures included.
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* p_context) const { EVP_CIPHER_CTX_free(p_context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

void SetError(std::string* p_error, const char* p_text) {
  if (p_error) *p_error = p_text;
}

// One pass of the cipher over p_in; p_encrypt picks the direction. Padding is OpenSSL's
// default, PKCS#7.
std::optional<std::string> Run(bool p_encrypt, std::string_view p_key, std::string_view p_in, std::string* p_error) {
  if (p_key.size() != Aes256Ecb::kKeySize) {
    SetError(p_error, "the key is not 32 bytes");
    return std::nullopt;
  }
  // OpenSSL takes the length as an int, and the output can be up to a block longer than the input.
  if (p_in.size() > static_cast<size_t>(INT_MAX) - Aes256Ecb::kBlockSize) {
    SetError(p_error, "the data is too large");
    return std::nullopt;
  }
  Context context(EVP_CIPHER_CTX_new());
  if (!context) {
    SetError(p_error, "no memory for the cipher");
    return std::nullopt;
  }
  const auto* key = reinterpret_cast<const unsigned char*>(p_key.data());
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key, nullptr, p_encrypt ? 1 : 0) != 1) {
    SetError(p_error, "the cipher could not start");
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32; the extra block makes room
  // for that.
  std::string out(p_in.size() + Aes256Ecb::kBlockSize, '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(p_in.data()),
                       static_cast<int>(p_in.size())) != 1) {
    SetError(p_error, "the cipher failed");
    return std::nullopt;
  }
  int last = 0;
  // Enciphering writes the padded last block here. Deciphering checks and strips the padding here,
  // which is why a wrong key usually goes unnoticed until this call.
  if (EVP_CipherFinal_ex(context.get(), outBytes + written, &last) != 1) {
    SetError(p_error, p_encrypt ? "the cipher failed" : "the data does not decipher (wrong key or damaged data)");
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::optional<std::string> Aes256Ecb::Encrypt(std::string_view p_key, std::string_view p_plain, std::string* p_error) {
  return Run(true, p_key, p_plain, p_error);
}

std::optional<std::string> Aes256Ecb::Decrypt(std::string_view p_key, std::string_view p_cipher, std::string* p_error) {
  // Even an empty plain text enciphers to one full block, so empty input can't be cipher text.
  if (p_cipher.empty() || p_cipher.size() % kBlockSize != 0) {
    SetError(p_error, "the data is not a whole number of cipher blocks");
    return std::nullopt;
  }
  return Run(false, p_key, p_cipher, p_error);
}

}  // namespace sky
