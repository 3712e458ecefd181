#pragma once
// The share action: puts the share message and the game's link (a setting) on the clipboard,
// through the system's clipboard, and tells the player so with a short note. One share at a time:
// presses are ignored from the press until the app has its input focus back.
#include "engine/scene/Component.h"
#include "game/core/FreeEventListener.h"

namespace sky {

class Text;

class Rank_grade_shareMgr : public Component {
 public:
  static constexpr const char* kLinkSetting = "share-link";
  static constexpr float kNoteSeconds = 2.5f;

  static void DefineSettings();
  /// What a share sends: the share message followed directly by the link.
  static std::string ShareText();

  /// The note that tells the player the text was copied (hidden until a share), and its text.
  Node* note = nullptr;
  Text* text_note = nullptr;

  /// Sent when a share was put on the clipboard.
  FreeEventListener event_shared;

  /// Starts a share unless one is under way.
  void Share();
  bool isProcessing() const { return _processing; }
  /// Shares put on the clipboard since the scene started.
  int shares() const { return _shares; }

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  Task Sharing();

  bool _processing = false;
  int _shares = 0;
};

}  // namespace sky
