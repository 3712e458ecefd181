#pragma once
// The engine's log: leveled lines to stderr and, once a data directory is known, to a file there
// (warnings and errors written through at once, other lines at least once a second).
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace sky {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  static void SetLevel(LogLevel p_level);
  /// Appends to p_path from now on; an empty path closes the file.
  static void SetFile(const std::string& p_path);
  static void SetQuiet(bool p_quiet);  // keeps stderr clean (tests); the file still gets everything

  static void Write(LogLevel p_level, std::string_view p_text);
  /// Whether a line of p_level would reach anything (stderr, the file or a capture): the lines
  /// nobody gets are not even formatted.
  static bool Heard(LogLevel p_level);

  template <typename... Args>
  static void Debug(fmt::format_string<Args...> p_fmt, Args&&... p_args) {
    if (Heard(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(p_fmt, std::forward<Args>(p_args)...));
  }
  template <typename... Args>
  static void Info(fmt::format_string<Args...> p_fmt, Args&&... p_args) {
    if (Heard(LogLevel::Info)) Write(LogLevel::Info, fmt::format(p_fmt, std::forward<Args>(p_args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> p_fmt, Args&&... p_args) {
    if (Heard(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(p_fmt, std::forward<Args>(p_args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> p_fmt, Args&&... p_args) {
    if (Heard(LogLevel::Error)) Write(LogLevel::Error, fmt::format(p_fmt, std::forward<Args>(p_args)...));
  }

  /// Lets tests see what was logged: every line written from now on is also kept here.
  static void Capture(std::string* p_sink);
};

}  // namespace sky
