/*
 * Sets up a fresh record and implements the setters that announce changes. Each setter stores its
 * value first and then sends on a channel of the current manager, so a listener that reads the
 * record back sees the new value. Sending does not depend on the value having changed.
 */
#include "game/data/GameData.h"

#include "engine/io/Random.h"
#include "engine/time/DeviceClock.h"
#include "game/data/GameDataManager.h"

namespace sky {

GameData::GameData() {
  TIME_GET_GOLD_LAST = DeviceClock::Now();
  // Must precede any cash value: SetMONEY_COUNT clamps to this limit, and against the field's
  // initial 0 a balance of 5 would become 0.
  _MONEY_COUNT_LIMIT = Random::Range(9.55f, 9.78f);
  // These setters send while the record is still being built, so the manager does not hold it yet
  // and listeners can't reach it through there.
  SetBOX_COUNT_3STAR(0);
  SetGOLD_COUNT("500");
  SetTICKETS_COUNT("100");
  SetDIAMOND_COUNT("0");
}

void GameData::Send(FreeEventListener GameDataManager::*p_channel) {
  // Records read by tools (the save dump) have no manager and nobody listening.
  if (GameDataManager* manager = GameDataManager::Instance()) (manager->*p_channel).SendEvent();
}

void GameData::SetactiviteType(int p_value) {
  _activiteType = p_value;
  Send(&GameDataManager::event_money_state);
}

void GameData::SetACTIVITE_MONEY_STATE(bool p_value) {
  _ACTIVITE_MONEY_STATE = p_value;
  Send(&GameDataManager::event_money_state);
}

// With a limit of 9.6, 4.5 is stored as it is and 12 becomes 9.6. Only the top is bounded; a
// negative value passes.
void GameData::SetMONEY_COUNT(float p_value) {
  // Written so that a value that is not a number (a hand-edited "NaN") becomes the limit too.
  _MONEY_COUNT = p_value < _MONEY_COUNT_LIMIT ? p_value : _MONEY_COUNT_LIMIT;
  Send(&GameDataManager::event_money_count);
}

void GameData::SetBOX_COUNT(int p_value) {
  _BOX_COUNT = p_value;
  Send(&GameDataManager::event_box_count);
}

// Shares the channel of the plain box count, so a listener can't tell which of the two changed.
void GameData::SetBOX_COUNT_3STAR(int p_value) {
  _BOX_COUNT_3STAR = p_value;
  Send(&GameDataManager::event_box_count);
}

void GameData::SetGOLD_COUNT(std::string p_value) {
  _GOLD_COUNT = std::move(p_value);
  Send(&GameDataManager::event_gold_count);
}

void GameData::SetTICKETS_COUNT(std::string p_value) {
  _TICKETS_COUNT = std::move(p_value);
  Send(&GameDataManager::event_tickets_count);
}

void GameData::SetDIAMOND_COUNT(std::string p_value) {
  _DIAMOND_COUNT = std::move(p_value);
  Send(&GameDataManager::event_diamond_count);
}

}  // namespace sky
