#pragma once
// Starts the attribution and social-login services when the game starts. Neither service's SDK
// ships with this build: the attribution stand-in reports the install status of the setting
// "install" (organic by default) to the callback object named by a setting, as the service would
// on launch; the social login is never ready and answers every login with "not logged in".
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace sky {

class GameSdksManager : public Component {
 public:
  using OnSocialLogin = std::function<void(bool p_loggedIn, std::optional<std::string> p_userId)>;

  static constexpr const char* kInstallSetting = "install";
  static constexpr const char* kDevKeySetting = "attribution-key";
  static constexpr const char* kAppIdSetting = "app-id";
  static constexpr const char* kCallbackSetting = "attribution-callback";
  /// The conversion data the stand-in reports, by install status.
  static constexpr const char* kNonOrganicData = R"({"af_status":"Non-organic","is_first_launch":"true"})";
  static constexpr const char* kOrganicData = R"({"af_status":"Organic","is_first_launch":"true"})";

  static void DefineSettings();
  /// Whether p_key has the form of an attribution developer key: 22 letters and digits.
  static bool IsDeveloperKey(const std::string& p_key);

  /// The social-login service reported ready.
  bool isSocialInit = false;
  /// The app-link address the social-login service handed out once ready.
  std::string appLinkUrl;

  void SocialInit();
  void AttributionInit();
  /// Logs in with the permissions "public_profile", "email", "user_friends"; p_callback hears
  /// (true, the user id) when logged in, else (false, none).
  void SocialLogin(OnSocialLogin p_callback);

  void Awake() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  /// Hands the install status to the callback object, as the attribution service answers.
  void ReportConversion();

  bool _attributionStarted = false;
};

}  // namespace sky
