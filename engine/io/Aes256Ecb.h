#pragma once
// AES-256 in electronic-codebook mode with PKCS#7 padding: each 16-byte block enciphered on its
// own, no initialisation vector. Weak for general use; it is what the save file format fixes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class Aes256Ecb {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kBlockSize = 16;

  /// The cipher text (a whole number of blocks), or nothing when p_key is not kKeySize bytes
  /// or the cipher fails; p_error then says why (never showing the key).
  static std::optional<std::string> Encrypt(std::string_view p_key, std::string_view p_plain,
                                            std::string* p_error = nullptr);
  /// The plain text, or nothing when the key is wrong in size, the text is not a whole number
  /// of blocks, or the padding does not check out (a wrong key or damaged data).
  static std::optional<std::string> Decrypt(std::string_view p_key, std::string_view p_cipher,
                                            std::string* p_error = nullptr);
};

}  // namespace sky
