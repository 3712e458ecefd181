#pragma once
// The rows of the string table that code reads by number, named once: the game asks for them by
// these names and the table generator writes its rows under them, so the two can't drift apart.
// Rows from 200 on are the labels of our screens, named by number in the screens' templates.
namespace sky::StringId {

inline constexpr int SHOT_SPEED = 4;
inline constexpr int ATTACK = 5;
inline constexpr int STRENGTH = 7;
inline constexpr int GOLD_VALUE = 11;
inline constexpr int EARNINGS = 13;
inline constexpr int INCOME = 18;
inline constexpr int REMAINING = 21;         // in front of the percent of the level left
inline constexpr int LAST_WAVE = 44;
inline constexpr int BOSS_INCOMING = 45;
inline constexpr int LOSS_MESSAGE = 59;      // {0}: percent of the level left
inline constexpr int THREE_STAR_BOX = 62;    // {0}: a level number
inline constexpr int TIME_LEFT = 95;
inline constexpr int CASH_HINT = 97;
inline constexpr int MONEY_HINT = 103;
inline constexpr int SHARE_TEXT = 109;
inline constexpr int GIFT_CARD_HINT = 112;
inline constexpr int ROLE_NAME = 118;        // + role index
inline constexpr int ROLE_UNLOCK_DAYS = 125;  // {0}: days
inline constexpr int ROLE_DESCRIPTION = 138;  // + role index
inline constexpr int FIRST_SCREEN_LABEL = 200;

// The reward screens (lottery, login, activity, share, rate): 500 to 599.
inline constexpr int LOTTERY_FREE_NOW = 500;
inline constexpr int SHARE_COPIED = 501;
inline constexpr int SHARE_NOT_COPIED = 502;
inline constexpr int VIRTUAL_BALANCE = 503;
inline constexpr int IN_GAME_CODE = 504;
inline constexpr int LEVEL_MONEY_VIRTUAL = 514;
inline constexpr int VIRTUAL_SHORT = 517;  // a caption under a small display of the balance

// The notice that progress cannot be saved: 900 to 909. The reasons follow the title in the order
// of GameDataManager::SaveProblem.
inline constexpr int SAVE_FAILED = 900;
inline constexpr int SAVE_FAILED_REASON = 901;  // + the SaveProblem

}  // namespace sky::StringId
