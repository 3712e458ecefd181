/*
 * Listens for four attribution messages from the host and logs their text. Only successful
 * conversion data does more: it can write an analytics event and open the reward activity on the
 * player's record. GameSdksManager also calls that handler directly, so it can run without a host
 * message.
 */
#include "game/services/AttributionCallbacks.h"

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "game/data/GameDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RewardActivity.h"

namespace sky {

void AttributionCallbacks::Awake() {
  scene().Provide(*this);
  ListenHost("onConversionDataSuccess", [this](const std::string& p_arg) { onConversionDataSuccess(p_arg); });
  ListenHost("onConversionDataFail", [this](const std::string& p_arg) { onConversionDataFail(p_arg); });
  ListenHost("onAppOpenAttribution", [this](const std::string& p_arg) { onAppOpenAttribution(p_arg); });
  ListenHost("onAppOpenAttributionFailure", [this](const std::string& p_arg) { onAppOpenAttributionFailure(p_arg); });
}

void AttributionCallbacks::onConversionDataSuccess(const std::string& p_conversionData) {
  Log::Info("attribution: conversion data {}", p_conversionData);
  // The search is case-sensitive and covers the whole text: "Non-organic" passes, "non-organic"
  // does not, and a "Non" in any other field would pass as well.
  if (p_conversionData.find("Non") == std::string::npos) return;
  GameData& record = scene().Service<GameDataManager>().gameData();
  // Checked before the event is written, so a message that arrives with the state already set adds
  // no further "hb000" line.
  if (record.ACTIVITE_MONEY_STATE()) return;
  scene().Service<AnalyticsManager>().Event(ADScene::openActive);
  // Opening notifies the money-state channel: the main screen shows the activity's button. The
  // record is written by its next save.
  RewardActivity::Open(record, DeviceClock::Now());
}

void AttributionCallbacks::onConversionDataFail(const std::string& p_error) {
  Log::Info("attribution: no conversion data: {}", p_error);
}

void AttributionCallbacks::onAppOpenAttribution(const std::string& p_attributionData) {
  Log::Info("attribution: app opened by {}", p_attributionData);
}

void AttributionCallbacks::onAppOpenAttributionFailure(const std::string& p_error) {
  Log::Info("attribution: app-open attribution failed: {}", p_error);
}

}  // namespace sky
