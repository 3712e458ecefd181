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
  /// Writes atomically; false and p_error set on failure, the old file untouched and errno the
  /// system's cause (EROFS, ENOSPC, ...).
  static bool WriteAtomic(const std::string& p_path, std::string_view p_bytes, std::string* p_error = nullptr);
  static bool Exists(const std::string& p_path);

  enum class MoveOutcome { Moved, TargetExists, SourceMissing, Failed };
  /// Renames p_from to p_to unless p_to exists: a file kept earlier is never replaced. On a file
  /// system without the no-replace rename it checks first, which is only safe in a directory
  /// nobody else writes. p_error says why (the system's reason alone) when
  /// the outcome is Failed.
  static MoveOutcome MoveWithoutReplacing(const std::string& p_from, const std::string& p_to,
                                          std::string* p_error = nullptr);
  /// Removes the temporaries interrupted writes left in p_dir (each logged once).
  static void RemoveLeftovers(const std::string& p_dir);

  static constexpr std::string_view kTemporarySuffix = ".tmp";
};

}  // namespace sky
