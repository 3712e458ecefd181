#pragma once
// Every kind of ad the screens ask for; each names the placement the host shows (GetPlacementName).
namespace sky {

enum class ADScene {
  banner_mainView = 0,
  banner_overView = 1,
  rewardVideo_mainView = 2,
  rewardVideo_overView = 3,
  rewardVideo_box = 4,
  rewardVideo_reviveView = 5,
  rewardVideo_lottery = 6,
  rewardVideo_upgrade = 7,
  rewardVideo_money = 8,
  rewardVideo_money_yamaxun = 9,
  rewardVideo_money_rate = 10,
  rewardVideo_money_share = 11,
  table_overView = 12,
  openActive = 13,  // not an ad: an analytics event only
};

}  // namespace sky
