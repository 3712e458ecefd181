#pragma once
// The pickup kinds: eight ten-second power-ups (0-7) and three one-off rewards (8-10).
namespace sky {

enum class PropType {
  HuoLi_QiangHua = 0,     // firepower boost
  ShotSpeed_FanBei = 1,   // double shot
  EnemySpeed_XueRuo = 2,  // enemy slow-down (timer bar only)
  ZhaoHuanDuiYou = 3,     // summon escort
  DianShiChengJin = 4,    // gold touch
  DongLiSuoJian = 5,      // power reduction (timer bar only)
  DiRenJiaSu = 6,         // enemy speed-up
  EnemyBodyx2 = 7,        // enemy enlargement
  Box = 8,                // treasure box
  Money = 9,              // cash
  RoleBox = 10,           // role box
};

}  // namespace sky
