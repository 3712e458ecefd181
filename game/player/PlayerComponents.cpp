/*
 * Pairs every component class included from this folder with the text name under which the one
 * shared registry knows it, so that template markup can ask for a component by that name.
 */
#include "game/player/PlayerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/player/BuffTimer.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/WuQi001.h"
#include "game/player/WuQi002.h"
#include "game/player/WuQi003.h"
#include "game/player/WuQi004.h"
#include "game/player/WuQi005.h"
#include "game/player/WuQi005_audio.h"
#include "game/player/WuQi006.h"
#include "game/player/WuQi007.h"
#include "game/player/WuQi008.h"
#include "game/player/WuQi008_audio.h"
#include "game/player/WuQi009.h"
#include "game/player/WuQi009_audio.h"
#include "game/player/WuQi010.h"
#include "game/player/WuQiBullet006.h"
#include "game/player/WuQiBulletKind.h"

namespace sky {

// These names must be in the registry before a template that uses them is built, such as the ships
// PlayerManager instantiates.
void RegisterPlayerComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // The string is the element name in the markup, as Player is in a ship template, so renaming a
  // class means keeping its string or changing the templates along with it.
  registry.Add<Player>("Player");
  registry.Add<PlayerManager>("PlayerManager");
  registry.Add<PlayerUIAnimation>("PlayerUIAnimation");
  registry.Add<BuffTimer>("BuffTimer");
  registry.Add<WuQi001>("WuQi001");
  registry.Add<WuQi002>("WuQi002");
  registry.Add<WuQi003>("WuQi003");
  registry.Add<WuQi004>("WuQi004");
  registry.Add<WuQi005>("WuQi005");
  registry.Add<WuQi006>("WuQi006");
  registry.Add<WuQi007>("WuQi007");
  registry.Add<WuQi008>("WuQi008");
  registry.Add<WuQi009>("WuQi009");
  registry.Add<WuQi010>("WuQi010");
  registry.Add<WuQiBullet006>("WuQiBullet006");
  registry.Add<WuQiBulletKind>("WuQiBulletKind");
  registry.Add<WuQi005_audio>("WuQi005_audio");
  registry.Add<WuQi008_audio>("WuQi008_audio");
  registry.Add<WuQi009_audio>("WuQi009_audio");
}

}  // namespace sky
