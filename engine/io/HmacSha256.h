#pragma once
// HMAC with SHA-256 (RFC 2104): a keyed hash, so a digest of one key says nothing about another's.
#include <array>
#include <cstddef>
#include <string_view>

namespace sky {

class HmacSha256 {
 public:
  static constexpr size_t kDigestSize = 32;
  using Digest = std::array<unsigned char, kDigestSize>;

  static Digest Of(std::string_view p_key, std::string_view p_message);
};

}  // namespace sky
