/*
 * Holds the game's texts as one constant table, each row pairing an id with its English,
 * Simplified Chinese and Traditional Chinese wording. Ids are named constants, a named base plus
 * an offset, or plain numbers, and All hands out the rows in the order written. A placeholder such
 * as {0} has to stand in all three wordings of a row, or one language would lose its value.
 * Figures such as 15%, x1.3 and +$0.33 are fixed text, so changing one in the game means editing
 * every language here. The offsets carry meaning too: the save failure reasons run read-only,
 * full, then unwritable.
 */
#include "tools/tablegen/ShippedStrings.h"

#include "game/config/StringId.h"

namespace sky::tablegen {

namespace {

// Placeholders of the named rows are noted in StringId; 201 and 222 {0} a level or day number;
// 219 {0} and {1} fragments held and needed.
const ShippedString kStrings[] = {
    // Ship and sub-weapon property labels.
    {StringId::SHOT_SPEED, "Shot speed", "射速", "射速"},
    {StringId::ATTACK, "Attack", "攻击", "攻擊"},
    {StringId::STRENGTH, "Strength", "强度", "強度"},
    {StringId::GOLD_VALUE, "Gold value", "金币价值", "金幣價值"},
    {StringId::EARNINGS, "Earnings", "收益", "收益"},
    // Daily income: the label in front of the offered amount.
    {StringId::INCOME, "Income:", "收益：", "收益："},
    // Battle HUD: in front of the remaining percent, and the two banners.
    {StringId::REMAINING, "Left:", "剩余：", "剩餘："},
    {StringId::LAST_WAVE, "Final wave!", "最后一波！", "最後一波！"},
    {StringId::BOSS_INCOMING, "Boss incoming!", "首领来袭！", "首領來襲！"},
    // Result screen.
    {StringId::LOSS_MESSAGE, "{0}% of the enemies were left. Try again!", "还剩{0}%的敌人，再试一次！",
     "還剩{0}%的敵人，再試一次！"},
    {StringId::THREE_STAR_BOX, "Clear level {0} to win a 3-star box", "通过第{0}关可获得三星宝箱",
     "通過第{0}關可獲得三星寶箱"},
    // Cash and gift-card event.
    {StringId::TIME_LEFT, "Time left: ", "剩余时间：", "剩餘時間："},
    {StringId::CASH_HINT, "Event cash found in this level", "本关获得的活动现金", "本關獲得的活動現金"},
    {StringId::MONEY_HINT, "Tap here to see the cash event", "点击这里查看现金活动", "點擊這裡查看現金活動"},
    {StringId::SHARE_TEXT, "I'm playing Skysplit, come and beat my level! ", "我在玩Skysplit，快来挑战我的关卡！",
     "我在玩Skysplit，快來挑戰我的關卡！"},
    {StringId::GIFT_CARD_HINT, "Event cash counts towards your gift card", "活动现金将计入你的礼品卡",
     "活動現金將計入你的禮品卡"},
    // Role names.
    {StringId::ROLE_NAME + 0, "Tom", "汤姆", "湯姆"},
    {StringId::ROLE_NAME + 1, "William", "威廉", "威廉"},
    {StringId::ROLE_NAME + 2, "Howard", "霍华德", "霍華德"},
    {StringId::ROLE_NAME + 3, "Pink Alice", "粉红爱丽丝", "粉紅愛麗絲"},
    {StringId::ROLE_NAME + 4, "Peach Cat", "桃子猫", "桃子貓"},
    {StringId::ROLE_NAME + 5, "Flash Dog", "闪电狗", "閃電狗"},
    {StringId::ROLE_NAME + 6, "Quorrin", "奎林", "奎林"},
    {StringId::ROLE_UNLOCK_DAYS, "Unlocks in {0} days", "{0}天后解锁", "{0}天後解鎖"},
    // Role descriptions.
    {StringId::ROLE_DESCRIPTION + 0, "A steady pilot without a special skill.", "稳健的飞行员，没有特殊技能。",
     "穩健的飛行員，沒有特殊技能。"},
    {StringId::ROLE_DESCRIPTION + 1, "Gold from destroyed enemies x1.3.", "击毁敌人获得的金币x1.3。",
     "擊毀敵人獲得的金幣x1.3。"},
    {StringId::ROLE_DESCRIPTION + 2, "A veteran ace with a ship of his own.", "拥有专属战机的王牌老兵。",
     "擁有專屬戰機的王牌老兵。"},
    {StringId::ROLE_DESCRIPTION + 3, "15% of hits burst for double attack, triple with the firepower boost.",
     "15%的命中造成双倍攻击，火力强化时三倍。", "15%的命中造成雙倍攻擊，火力強化時三倍。"},
    {StringId::ROLE_DESCRIPTION + 4, "One free revive in every level.", "每关可免费复活一次。", "每關可免費復活一次。"},
    {StringId::ROLE_DESCRIPTION + 5, "Enemies move 15% slower.", "敌人移动速度降低15%。", "敵人移動速度降低15%。"},
    {StringId::ROLE_DESCRIPTION + 6, "Has the skills of every other pilot.", "拥有其他所有飞行员的技能。",
     "擁有其他所有飛行員的技能。"},
    // Labels of our screens.
    {200, "Tap to start", "点击开始", "點擊開始"},
    {201, "Level {0}", "第{0}关", "第{0}關"},
    {202, "Victory!", "胜利！", "勝利！"},
    {203, "Level failed", "闯关失败", "闖關失敗"},
    {204, "Collect", "领取", "領取"},
    {205, "Collect x3", "三倍领取", "三倍領取"},
    {206, "Free upgrade", "免费升级", "免費升級"},
    {207, "MAX", "已满级", "已滿級"},
    {208, "Upgrade", "升级", "升級"},
    {209, "Equip", "装备", "裝備"},
    {210, "Equipped", "已装备", "已裝備"},
    {211, "Sell", "出售", "出售"},
    {212, "Sub-weapons", "副武器", "副武器"},
    {213, "Boxes", "宝箱", "寶箱"},
    {214, "Open", "打开", "打開"},
    {215, "Roles", "角色", "角色"},
    {216, "Select", "选择", "選擇"},
    {217, "Locked", "未解锁", "未解鎖"},
    {218, "Daily income", "每日收益", "每日收益"},
    {219, "Fragments: {0}/{1}", "碎片：{0}/{1}", "碎片：{0}/{1}"},
    {220, "Login reward", "登录奖励", "登入獎勵"},
    {221, "Lottery", "幸运转盘", "幸運轉盤"},
    {222, "Day {0}", "第{0}天", "第{0}天"},
    {223, "Free spin", "免费转动", "免費轉動"},
    {224, "Spin with a video", "看视频转动", "看影片轉動"},
    {225, "Revive", "复活", "復活"},
    {226, "Free revive", "免费复活", "免費復活"},
    {227, "Give up", "放弃", "放棄"},
    {228, "Settings", "设置", "設定"},
    {229, "Music", "音乐", "音樂"},
    {230, "Sound", "音效", "音效"},
    {231, "Screen shake", "屏幕震动", "螢幕震動"},
    {232, "Home", "主页", "主頁"},
    {233, "Resume", "继续", "繼續"},
    {234, "Share", "分享", "分享"},
    {235, "Rate us", "给我们评分", "給我們評分"},
    {236, "Congratulations!", "恭喜获得！", "恭喜獲得！"},
    {237, "New sub-weapon", "新副武器", "新副武器"},
    {238, "Not enough gold", "金币不足", "金幣不足"},
    {239, "The video is not ready yet, try again later", "视频还没准备好，请稍后再试",
     "影片還沒準備好，請稍後再試"},
    {240, "Gift card code", "礼品卡兑换码", "禮品卡兌換碼"},
    {241, "Hold to keep flying", "按住屏幕继续战斗", "按住螢幕繼續戰鬥"},
    // Lottery, login rewards, reward activity, share and rate (ids 500 to 599). The balance and the
    // code are virtual: every screen showing them says they can't be cashed out or redeemed.
    {StringId::LOTTERY_FREE_NOW, "Free spin ready!", "可以免费转动了！", "可以免費轉動了！"},
    {StringId::SHARE_COPIED, "Share text and link copied to the clipboard", "分享文字和链接已复制到剪贴板",
     "分享文字和連結已複製到剪貼簿"},
    {StringId::SHARE_NOT_COPIED, "The clipboard is not available", "无法使用剪贴板", "無法使用剪貼簿"},
    {StringId::VIRTUAL_BALANCE, "Virtual in-game balance: it cannot be cashed out, withdrawn or redeemed.",
     "游戏内虚拟余额：不能提现、取出或兑换。", "遊戲內虛擬餘額：不能提現、取出或兌換。"},
    {StringId::IN_GAME_CODE, "Collectible in-game code: not a gift card of any shop, it cannot be redeemed.",
     "游戏内收藏代码：并非任何商店的礼品卡，不可兑换。", "遊戲內收藏代碼：並非任何商店的禮品卡，不可兌換。"},
    {505, "Not redeemable", "不可兑换", "不可兌換"},
    {506, "Share the game, then watch a video: +$0.33 to your virtual in-game balance (not real money).",
     "分享游戏后观看视频：游戏内虚拟余额+$0.33（不是真实货币）。",
     "分享遊戲後觀看影片：遊戲內虛擬餘額+$0.33（不是真實貨幣）。"},
    {507, "Rate the game, then watch a video: +$0.99 to your virtual in-game balance (not real money).",
     "为游戏评分后观看视频：游戏内虚拟余额+$0.99（不是真实货币）。",
     "為遊戲評分後觀看影片：遊戲內虛擬餘額+$0.99（不是真實貨幣）。"},
    {508, "Rate", "评分", "評分"},
    {509, "+$0.33 virtual", "虚拟余额+$0.33", "虛擬餘額+$0.33"},
    {510, "+$0.99 virtual", "虚拟余额+$0.99", "虛擬餘額+$0.99"},
    {511, "Video spins left today", "今日剩余视频次数", "今日剩餘影片次數"},
    {512, "Event balance", "活动余额", "活動餘額"},
    {513, "In-game code", "游戏内代码", "遊戲內代碼"},
    {StringId::LEVEL_MONEY_VIRTUAL, "Event money from this level, for your virtual in-game balance (not real money)",
     "本关获得的活动金额，计入游戏内虚拟余额（不是真实货币）", "本關獲得的活動金額，計入遊戲內虛擬餘額（不是真實貨幣）"},
    {515, "Collect", "领取", "領取"},
    {StringId::VIRTUAL_SHORT, "Virtual, not cash", "虚拟余额，非现金", "虛擬餘額，非現金"},
    {516, "Spin the wheel for boxes and gold", "转动转盘赢取宝箱和金币", "轉動轉盤贏取寶箱和金幣"},
    {520, "Day 1", "第1天", "第1天"},
    {521, "Day 2", "第2天", "第2天"},
    {522, "Day 3", "第3天", "第3天"},
    {523, "Day 4", "第4天", "第4天"},
    {524, "Day 5", "第5天", "第5天"},
    {525, "Day 6", "第6天", "第6天"},
    {526, "Day 7", "第7天", "第7天"},
    // The notice that progress cannot be saved (ids 900 to 909): the title, then one reason per
    // way a save fails; the game plays on.
    {StringId::SAVE_FAILED, "Progress cannot be saved", "无法保存进度", "無法儲存進度"},
    {StringId::SAVE_FAILED_REASON + 0, "The data folder is read-only. You can play on; this session will not be kept.",
     "数据文件夹是只读的。可以继续游戏，但本次进度不会保留。", "資料夾是唯讀的。可以繼續遊戲，但本次進度不會保留。"},
    {StringId::SAVE_FAILED_REASON + 1, "The disk is full. You can play on; this session will not be kept.",
     "磁盘已满。可以继续游戏，但本次进度不会保留。", "磁碟已滿。可以繼續遊戲，但本次進度不會保留。"},
    {StringId::SAVE_FAILED_REASON + 2, "The data folder cannot be written. You can play on; this session will not be kept.",
     "无法写入数据文件夹。可以继续游戏，但本次进度不会保留。", "無法寫入資料夾。可以繼續遊戲，但本次進度不會保留。"},
};

}  // namespace

// The span views the static table without copying it and takes its length from the array, so an
// added row is included without a count to update. It stays valid as long as the program runs.
// Position says nothing about the id: the row with id 200 sits at index 31, and the named rows
// among the 500s break up the plain numbers. Find a row by comparing its id, never by indexing
// with it.
std::span<const ShippedString> ShippedStrings::All() { return kStrings; }

}  // namespace sky::tablegen
