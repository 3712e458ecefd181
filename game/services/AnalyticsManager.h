#pragma once
// What the game reports to analytics: level starts, finishes and failures ("level12") and one
// event per rewarded video that paid ("hb006", ...). The events are appended as JSON lines to
// analytics.jsonl in the data directory, one object per line with the time, the kind and the name.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/ADScene.h"

namespace sky {

class AnalyticsManager : public Component {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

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

 private:
  void Write(std::string_view p_kind, std::string_view p_name);

};

}  // namespace sky
