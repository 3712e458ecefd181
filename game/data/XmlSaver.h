#pragma once
// The save file's work: the player record as XML text and back, and that text enciphered
// (AES-256-ECB, PKCS#7, Base64) on its way to and from the disk.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class GameData;

class XmlSaver {
 public:
  /// Files larger than this are not saves (the record is a few kilobytes); refused unread.
  static constexpr size_t kMaxFileSize = 4 * 1024 * 1024;

  /// p_key: the 32 bytes of the AES key (see SaveKey).
  explicit XmlSaver(std::string p_key);
  ~XmlSaver();
  XmlSaver(const XmlSaver&) = delete;
  XmlSaver& operator=(const XmlSaver&) = delete;

  /// The record's XML, byte-order mark first, without indentation.
  std::string SerializeObject(const GameData& p_record) const;
  /// A record built through its constructor and setters from p_text (a leading byte-order
  /// mark is skipped), or null with p_error saying what is wrong.
  std::unique_ptr<GameData> DeserializeObject(std::string_view p_text, std::string* p_error = nullptr) const;

  /// Base64 of the enciphered bytes of p_text; nothing (and p_error) if the cipher fails.
  std::optional<std::string> Encrypt(std::string_view p_text, std::string* p_error = nullptr) const;
  std::optional<std::string> Decrypt(std::string_view p_text, std::string* p_error = nullptr) const;

  /// Enciphers p_text and replaces the file with it atomically.
  bool CreateXML(const std::string& p_fileName, std::string_view p_text, std::string* p_error = nullptr) const;
  /// The deciphered text of the file.
  std::optional<std::string> LoadXML(const std::string& p_fileName, std::string* p_error = nullptr) const;
  static bool hasFile(const std::string& p_fileName);

 private:
  std::string _key;
};

}  // namespace sky
