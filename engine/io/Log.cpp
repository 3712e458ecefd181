/*
 * Holds one process-wide logging state and sends each line to up to three places. Write hands a
 * line to the capture string first, then to the log file, and only then applies the level and
 * quiet settings, so those two thin out stderr alone.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace sky {
namespace {

struct LogState {
  LogLevel level = LogLevel::Info;
  bool quiet = false;
  std::unique_ptr<std::ofstream> file;
  std::string* capture = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel p_level) {
  switch (p_level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::SetLevel(LogLevel p_level) { State().level = p_level; }
void Log::SetQuiet(bool p_quiet) { State().quiet = p_quiet; }
void Log::Capture(std::string* p_sink) { State().capture = p_sink; }

void Log::SetFile(const std::string& p_path) {
  // Append mode keeps the lines of earlier runs. If opening fails, a file set before stays in use.
  auto file = std::make_unique<std::ofstream>(p_path, std::ios::app);
  if (!*file) {
    std::fprintf(stderr, "[warning] cannot open log file %s\n", p_path.c_str());
    return;
  }
  State().file = std::move(file);
}

void Log::Write(LogLevel p_level, std::string_view p_text) {
  LogState& state = State();
  if (state.capture) {
    state.capture->append(p_text);
    state.capture->push_back('\n');
  }
  if (state.file) {
    *state.file << '[' << LevelName(p_level) << "] " << p_text << '\n';
    state.file->flush();
  }
  if (p_level < state.level || state.quiet) return;
  // The text is a view that need not end in a null byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(p_level), static_cast<int>(p_text.size()), p_text.data());
}

}  // namespace sky
