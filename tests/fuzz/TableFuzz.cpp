// Fuzzes the table loader: the input is written as the level table (the one with the most
// fields) and as the string table, and both are loaded as the boot loads them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "game/config/ConfigLoadManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const std::filesystem::path root = [] {
    sky::Log::SetLevel(sky::LogLevel::Error);
    // In memory where there is a tmpfs: the table is written for every input.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const auto dir = base / ("sky-fuzz-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Config");
    sky::Resources::Instance().SetRoots({dir.string()});
    return dir;
  }();
  const std::string bytes(reinterpret_cast<const char*>(p_data), p_size);
  for (const char* table : {"LevelConfig", "StringConfig"})
    std::ofstream(root / "Config" / (std::string(table) + ".xml"), std::ios::binary | std::ios::trunc) << bytes;
  sky::ConfigLoadManager::levelConfig.LoadData();
  sky::ConfigLoadManager::stringConfig.LoadData();
  return 0;
}
