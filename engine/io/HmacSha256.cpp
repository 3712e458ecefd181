#include "engine/io/HmacSha256.h"

// OpenSSL's plain SHA-256 calls, not HMAC() or EVP: those bring its provider machinery along,
// the largest part of the browser build's libraries. They are marked deprecated, not going away
// in the 3 series.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace sky {
namespace {

constexpr size_t kBlock = SHA256_CBLOCK;

HmacSha256::Digest Sha256(std::string_view p_prefix, std::string_view p_text) {
  SHA256_CTX context;
  SHA256_Init(&context);
  SHA256_Update(&context, p_prefix.data(), p_prefix.size());
  SHA256_Update(&context, p_text.data(), p_text.size());
  HmacSha256::Digest digest;
  SHA256_Final(digest.data(), &context);
  OPENSSL_cleanse(&context, sizeof context);
  return digest;
}

std::string_view View(const HmacSha256::Digest& p_digest) {
  return {reinterpret_cast<const char*>(p_digest.data()), p_digest.size()};
}

}  // namespace

HmacSha256::Digest HmacSha256::Of(std::string_view p_key, std::string_view p_message) {
  // A key longer than a block is hashed first; a shorter one is padded with zeros.
  Digest hashedKey{};
  if (p_key.size() > kBlock) {
    hashedKey = Sha256("", p_key);
    p_key = View(hashedKey);
  }
  char inner[kBlock] = {};
  char outer[kBlock] = {};
  for (size_t i = 0; i < kBlock; ++i) {
    const char byte = i < p_key.size() ? p_key[i] : '\0';
    inner[i] = static_cast<char>(byte ^ 0x36);
    outer[i] = static_cast<char>(byte ^ 0x5c);
  }
  const Digest innerDigest = Sha256({inner, kBlock}, p_message);
  const Digest digest = Sha256({outer, kBlock}, View(innerDigest));
  OPENSSL_cleanse(inner, sizeof inner);
  OPENSSL_cleanse(outer, sizeof outer);
  OPENSSL_cleanse(hashedKey.data(), hashedKey.size());
  return digest;
}

}  // namespace sky
