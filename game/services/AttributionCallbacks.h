#pragma once
// Receives what the attribution service says about this install. The conversion data arrives as
// one text, sent to this object by name (from the attribution stand-in at start-up, or as a host
// message "onConversionDataSuccess"); a non-organic install opens the reward activity, once. The
// service's other callbacks are only written to the log.
#include <string>

#include "game/core/HostBridge.h"

namespace sky {

class AttributionCallbacks : public HostBridge {
 public:
  /// The conversion data: logged; a text holding "Non" opens the reward activity if it never ran.
  void onConversionDataSuccess(const std::string& p_conversionData);
  void onConversionDataFail(const std::string& p_error);
  void onAppOpenAttribution(const std::string& p_attributionData);
  void onAppOpenAttributionFailure(const std::string& p_error);

  void Awake() override;
};

}  // namespace sky
