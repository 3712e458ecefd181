#include "engine/io/Log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

namespace sky {
namespace {

struct LogState {
  LogLevel level = LogLevel::Info;
  bool quiet = false;
  std::unique_ptr<std::ofstream> file;
  std::chrono::steady_clock::time_point flushed{};
  std::string* capture = nullptr;
};

// A warning or an error reaches the disk at once, with whatever came before it; the chatter in
// between (a battle logs a few debug lines a second) at least once a second and when the game
// ends, instead of one write to the disk for every line.
constexpr auto kFlushEvery = std::chrono::seconds(1);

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
  if (p_path.empty()) {
    State().file.reset();
    return;
  }
  auto file = std::make_unique<std::ofstream>(p_path, std::ios::app);
  if (!*file) {
    std::fprintf(stderr, "[warning] cannot open log file %s\n", p_path.c_str());
    return;
  }
  State().file = std::move(file);
}

bool Log::Heard(LogLevel p_level) {
  const LogState& state = State();
  return state.capture || state.file || (p_level >= state.level && !state.quiet);
}

void Log::Write(LogLevel p_level, std::string_view p_text) {
  LogState& state = State();
  if (state.capture) {
    state.capture->append(p_text);
    state.capture->push_back('\n');
  }
  if (state.file) {
    *state.file << '[' << LevelName(p_level) << "] " << p_text << '\n';
    const auto now = std::chrono::steady_clock::now();
    if (p_level >= LogLevel::Warning || now - state.flushed >= kFlushEvery) {
      state.file->flush();
      state.flushed = now;
    }
  }
  if (p_level < state.level || state.quiet) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(p_level), static_cast<int>(p_text.size()), p_text.data());
}

}  // namespace sky
