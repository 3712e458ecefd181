// Fuzzes the save reader: the first byte picks the layer the rest is fed to (Base64, the cipher
// under it, the record's XML and its values), so each layer is reached without the others
// having to be passed first.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/Base64.h"
#include "engine/io/Log.h"
#include "game/data/GameData.h"
#include "game/data/XmlSaver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const bool quiet = (sky::Log::SetLevel(sky::LogLevel::Error), true);
  (void)quiet;
  if (p_size == 0) return 0;
  static const sky::XmlSaver saver("12345678901234567890123456789012");
  const std::string_view input(reinterpret_cast<const char*>(p_data + 1), p_size - 1);
  switch (p_data[0] % 3) {
    case 0: (void)sky::Base64::Decode(input); break;
    case 1:
      if (auto text = saver.Decrypt(input)) (void)saver.DeserializeObject(*text);
      break;
    default: (void)saver.DeserializeObject(input); break;
  }
  return 0;
}
