/*
 * Stands in for the social-login and attribution services, driven by settings. Awake registers the
 * manager and checks the attribution settings; Start then delivers one conversion text to the
 * AttributionCallbacks component on a scene object found by name. A social login is always
 * answered with a failure.
 */
#include "game/services/GameSdksManager.h"

#include <algorithm>
#include <cctype>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/services/AttributionCallbacks.h"

namespace sky {
namespace {

// SocialLogin logs these by index 0 to 2, so a shorter list would be read past its end.
constexpr const char* kPermissions[] = {"public_profile", "email", "user_friends"};

}  // namespace

void GameSdksManager::DefineSettings() {
  Settings& settings = Settings::Instance();
  settings.Define(kInstallSetting, "organic", "how attribution reports this install: organic or non-organic");
  settings.Define(kDevKeySetting, "sKy5pL1tDevK3yA9bC7dE2", "attribution developer key: 22 letters and digits");
  settings.Define(kAppIdSetting, "com.skysplit.game", "the app's package identifier");
  settings.Define(kCallbackSetting, "GameSdks", "the scene object that receives the attribution callbacks");
}

bool GameSdksManager::IsDeveloperKey(const std::string& p_key) {
  // The character is taken as unsigned char because std::isalnum is undefined for negative values,
  // which a plain char may hold for non-ASCII text.
  return p_key.size() == 22 && std::all_of(p_key.begin(), p_key.end(), [](unsigned char c) { return std::isalnum(c); });
}

void GameSdksManager::Awake() {
  scene().Provide(*this);
  SocialInit();
  AttributionInit();
}

void GameSdksManager::Start() {
  // The flag is set only at the end of AttributionInit, so a rejected install setting means no
  // conversion data is delivered at all.
  if (_attributionStarted) ReportConversion();
}

void GameSdksManager::SocialInit() {
  // Without the social-login SDK nothing ever reports ready: isSocialInit stays false.
  Log::Debug("social login: no service in this build");
}

void GameSdksManager::AttributionInit() {
  const Settings& settings = Settings::Instance();
  const std::string key = settings.Get(kDevKeySetting);
  const std::string install = settings.Get(kInstallSetting);
  // A malformed key is only logged and attribution still starts; an unknown install value below
  // stops it.
  if (!IsDeveloperKey(key)) Log::Error("--{} must be 22 letters and digits, not \"{}\"", kDevKeySetting, key);
  if (install != "organic" && install != "non-organic") {
    Log::Error("--{} must be organic or non-organic, not \"{}\"", kInstallSetting, install);
    return;
  }
  Log::Debug("attribution: started for {} with the callbacks on {}", settings.Get(kAppIdSetting), settings.Get(kCallbackSetting));
  _attributionStarted = true;
}

void GameSdksManager::ReportConversion() {
  const std::string name = Settings::Instance().Get(kCallbackSetting);
  Node* target = scene().Find(name);
  // A missing object and an object without the component both end as null here, so one error
  // covers the two cases.
  AttributionCallbacks* callbacks = target ? target->GetComponent<AttributionCallbacks>() : nullptr;
  if (!callbacks) {
    Log::Error("--{}: no scene object \"{}\" with the attribution callbacks", kCallbackSetting, name);
    return;
  }
  // Settings are read again here, not kept from Awake. Anything other than the exact text
  // "non-organic" counts as organic.
  const bool nonOrganic = Settings::Instance().Get(kInstallSetting) == "non-organic";
  callbacks->onConversionDataSuccess(nonOrganic ? kNonOrganicData : kOrganicData);
}

void GameSdksManager::SocialLogin(OnSocialLogin p_callback) {
  Log::Info("social login asked for {}, {}, {}: not logged in (no service in this build)", kPermissions[0],
            kPermissions[1], kPermissions[2]);
  // Runs before SocialLogin returns, so the caller must be ready for the answer during its own
  // call. An empty callback is allowed.
  if (p_callback) p_callback(false, std::nullopt);
}

void GameSdksManager::Bind(Fields& p_fields) {
  p_fields.Show("isSocialInit", [this] { return isSocialInit; });
  p_fields.Show("appLinkUrl", [this] { return appLinkUrl; });
  p_fields.Show("install", [] { return Settings::Instance().Get(kInstallSetting); });
}

}  // namespace sky
