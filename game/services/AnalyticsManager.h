#pragma once
// What the game reports to analytics: its start (with the application key and the channel, both
// deployment settings), level starts, finishes and failures ("level12"), one event per rewarded
// video that paid ("hb006", ...) and the app's pauses, resumes and quit. The events are appended
// as JSON lines to analytics.jsonl in the data directory, one object per line with the time, the
// kind and the name; nothing in them tells who plays, and the file never leaves the device.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/ADScene.h"

namespace sky {

class AnalyticsManager : public Component {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kKeySetting = "analytics-key";
  static constexpr const char* kChannelSetting = "analytics-channel";

  /// Declares the application key and the channel name.
  static void DefineSettings();
  /// Whether p_key has the form of an application key: 24 lower-case hexadecimal digits.
  static bool IsApplicationKey(const std::string& p_key);

  /// The manager; set when it is created.
  static AnalyticsManager* Instance();

  /// The result screen's video pays a role reward, not tripled gold: its event is "hb015". The
  /// screens raise and clear it (as RoleScrollerManager::isGetRole) before they ask for the video.
  static inline bool isGetRole = false;

  /// The custom event of a paid video of p_scene ("hb006"); empty for banners and interstitials.
  /// The result screen's placement tells the role reward ("hb015") from the tripled gold by the
  /// role list's flag.
  static std::string EventId(ADScene p_scene);

  void StartLevel(int p_level);
  void FinishLevel(int p_level);
  void FailLevel(int p_level);
  /// Sends the custom event of p_scene, if it has one.
  void Event(ADScene p_scene);

  /// Where the events go.
  static std::string FilePath();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Write(std::string_view p_kind, std::string_view p_name);
  void Start(const std::string& p_key, const std::string& p_channel);

  int _lifecycle = 0;  // the app-event subscription

};

}  // namespace sky
