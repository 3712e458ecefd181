#pragma once
// Drives a scene from a script, one command per line, at a fixed 1/60 s per frame. This is how
// tests and people run the game from outside; the commands are documented in the README.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Vec2.h"

namespace sky {

class Node;
class Scene;

/// What the runner can't do by itself and the program supplies.
struct ScriptHooks {
  std::function<bool(const std::string& p_file, std::string* p_error)> screenshot;
  std::function<void(const std::string& p_message, const std::string& p_arg)> host;
  /// Where a click on p_node lands; default: the node's world position.
  std::function<Vec2(Node* p_node)> clickPoint;
};

class ScriptRunner {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  // A line that can't be run fails the script as a failed expect does; the message says which.
  enum Exit { kOk = 0, kExpectFailed = 1, kBadScript = 1 };

  ScriptRunner(Scene& p_scene, ScriptHooks p_hooks);

  /// Runs every line of p_in; p_name names the script in messages. Returns the exit code.
  int Run(std::istream& p_in, const std::string& p_name);
  /// Runs one line (tests); p_error gets the message when it fails.
  int RunLine(const std::string& p_line, std::string* p_error);

  /// The JSON of a node tree as `dump` prints it.
  static std::string Dump(const Node* p_node);
  /// The value of p_field on p_node as `expect` compares it, or nothing if it has no such field.
  static std::optional<std::string> Field(const Node* p_node, const std::string& p_field);

 private:
  int Frames(long p_count);
  /// One frame; notices a quit the game asked for.
  void Step();
  int Pad(const std::vector<std::string>& p_words, std::string* p_error);
  /// Down, a frame, up, a frame.
  int Press(const std::function<void(bool)>& p_set);
  int WaitGameTime(double p_seconds, std::string* p_error);
  int Click(const std::string& p_path, std::string* p_error);
  int Expect(const std::vector<std::string>& p_args, std::string* p_error);
  /// Runs frames until PATH FIELD reads VALUE, for at most p_seconds of game time.
  int Until(double p_seconds, const std::vector<std::string>& p_words, std::string* p_error);
  /// Whether the field reads p_wanted (numbers within 0.001), its text in p_actual; nothing when
  /// the node or the field is missing (p_error says which).
  std::optional<bool> FieldIs(const std::string& p_path, const std::string& p_field, const std::string& p_wanted,
                              std::string& p_actual, std::string* p_error);
  int Clock(const std::vector<std::string>& p_args, std::string* p_error);
  /// What the operating system would tell the app: paused, resumed, focus lost or back.
  int App(const std::vector<std::string>& p_args, std::string* p_error);
  Node* FindNode(const std::string& p_path) const;

  Scene& _scene;
  ScriptHooks _hooks;
  bool _quit = false;
};

}  // namespace sky
