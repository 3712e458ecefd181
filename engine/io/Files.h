#pragma once
// Whole-file reads and the one way files are written: to a temporary beside the target,
// flushed to disk, then renamed over it and the directory flushed, so an interrupted write never
// leaves half a file and a finished one survives a power cut.
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class Files {
 public:
  /// The file's bytes, or nothing (p_error says why) when it can't be read.
  static std::optional<std::string> Read(const std::string& p_path, std::string* p_error = nullptr);
  /// Writes atomically; false and p_error set on failure, the old file untouched.
  static bool WriteAtomic(const std::string& p_path, std::string_view p_bytes, std::string* p_error = nullptr);
  static bool Exists(const std::string& p_path);
  /// Removes the temporaries interrupted writes left in p_dir (each logged once).
  static void RemoveLeftovers(const std::string& p_dir);

  static constexpr std::string_view kTemporarySuffix = ".tmp";
};

}  // namespace sky
