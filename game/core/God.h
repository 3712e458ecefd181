#pragma once
// The global game state, carried by the scene's "God" node from the start. Its Awake boots the
// game in a fixed order (world bounds, the four arena borders, the eight managers, the tables,
// the music, the ship); afterwards it is the small shared store everything reads: the world
// bounds, the border and object names trigger handlers test for, the money-level flags, the
// screen-shake cooldown, the localized strings and the large-number display (12345678 -> 12.3M).
//
// The boot reaches into every folder of the game, so it is defined in the top one, beside the
// app's boot (game/boot/GodBoot.cpp); the instance steps that read the tables and the record are
// defined with the record (game/data/GodState.cpp). The number display here stays usable by tools
// and tests that link only the bottom folders.
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Vec2.h"
#include "engine/scene/Scene.h"
#include "game/core/BigInteger.h"
#include "game/core/HostBridge.h"

namespace sky {

class God : public HostBridge {
 public:
  /// The scene's booted God, or null (the screens still ask through this).
  static God* Instance() { return Scene::Current() ? Scene::Current()->FindService<God>() : nullptr; }

  // Object names that trigger handlers recognise by a substring test.
  static constexpr const char* NAME_ENEMY_BULLET = "EnemyBullet";
  static constexpr const char* NAME_PLAYER_BULLET = "PlayerBullet";
  static constexpr const char* NAME_WUQI_BULLET = "WuQiBullet";
  static constexpr const char* NAME_ENEMY = "Enemy";
  static constexpr const char* NAME_PLAYER = "Player";
  // The four arena borders.
  static constexpr const char* BORDER_UP = "borderUp";
  static constexpr const char* BORDER_DOWN = "borderDown";
  static constexpr const char* BORDER_LEFT = "borderLeft";
  static constexpr const char* BORDER_RIGHT = "borderRight";

  /// Levels in a row that were not money levels.
  int noMoneylevel = 0;
  /// The current level is a money level: its enemies may drop the cash pickup.
  bool isMoneyLevel = false;
  /// Viewport corners measured for the world bounds.
  Vec2 VIEW_PORT_LEFT_BOTTOM{0.0f, 0.0f};
  Vec2 VIEW_PORT_RIGHT_TOP{1.0f, 1.0f};
  /// The visible area's corners in world units, measured once at boot (origin-centred view).
  Vec2 MIN_WORLD{};
  Vec2 MAX_WORLD{};

  /// A screen shake happened less than 0.1 s ago.
  bool shakeing() const { return _shakeing; }
  /// Stores the flag; 0.1 s later ShakeEnd puts it back to false.
  void Setshakeing(bool p_value);
  void ShakeEnd() { _shakeing = false; }

  enum class Language { English, Chinese, TraditionalChinese };
  /// The language texts are shown in: the setting "lang" (en, zh-Hans, zh-Hant), else the
  /// player's choice in the settings, else the process's locale; anything not Chinese is English.
  static Language DeviceLanguage();
  /// The text of string-table row p_id in the device language; the id itself, logged once, for
  /// an id the table lacks.
  std::string GetString(int p_id) const;
  /// Starts the cash-reward activity period (three days from now) if it never started.
  void CutActivite();

  /// The unit divisors of the display, 10^3 ... 10^24.
  static inline const BigInteger _bigK{std::string_view("1000")};
  static inline const BigInteger _bigM{std::string_view("1000000")};
  static inline const BigInteger _bigB{std::string_view("1000000000")};
  static inline const BigInteger _bigT{std::string_view("1000000000000")};
  static inline const BigInteger _bigP{std::string_view("1000000000000000")};
  static inline const BigInteger _bigE{std::string_view("1000000000000000000")};
  static inline const BigInteger _bigZ{std::string_view("1000000000000000000000")};
  static inline const BigInteger _bigY{std::string_view("1000000000000000000000000")};

  /// Up to three digits as they are; above that the value in the largest unit that fits (K, M,
  /// B, T, P, E, Z, Y) with one truncated digit after the point: 1999 -> "1.9K", 10^27 ->
  /// "1000.0Y". A negative value shows as '-' and the display of its magnitude.
  static std::string BigIntToString(const BigInteger& p_num);

  /// The boot, in its fixed order.
  void Awake() override;
  /// Before the first frame, when the screens are built too: every manager the game needs is in
  /// the scene, or the boot fails naming the first one missing (MissingService).
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  void MeasureWorld();
  void CreateBorders();
  void AttachManagers();
  void RequireManagers() const;

  bool _shakeing = false;
  mutable std::set<int> _missingStrings;  // ids already reported missing
};

}  // namespace sky
