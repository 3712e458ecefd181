/*
 * Drives the tutorial pages through the node's own activation. SetTeach stores the page number and
 * activates the node, OnEnable schedules the freeze, and OnDisable undoes it. ClickCallback hides
 * the node and uses the stored number to decide whether View_teach_bt takes over.
 */
#include "game/ui/battle/View_teach.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/data/GameDataManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/battle/View_teach_bt.h"

namespace sky {
namespace {

constexpr const char* kFreeze = "Freeze";
constexpr int kBoxPage = 4;

}  // namespace

View_teach* View_teach::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_teach>() : nullptr; }

void View_teach::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(bt, [this] { ClickCallback(); });
  node()->SetActive(false);
}

// The short delay lets the page pop in (and the level start moving) before the game stops.
void View_teach::OnEnable() { Invoke(kFreeze, kFreezeAfter, [] { Time::SetTimeScale(0.0f); }); }

void View_teach::OnDisable() {
  // A page closed before the delay is over would otherwise freeze the game afterwards, with no
  // OnDisable left to undo it.
  CancelInvoke(kFreeze);
  if (!scene().closing()) Time::SetTimeScale(1.0f);
}

void View_teach::SetTeach(int p_lv) {
  // A bad number leaves the current page, the stored index and the time scale as they were.
  if (p_lv < 0 || p_lv >= static_cast<int>(teachs.size())) {
    Log::Error("tutorial: no page {}", p_lv);
    return;
  }
  _index = p_lv;
  node()->SetActive(true);
  for (size_t i = 0; i < teachs.size(); ++i) teachs[i]->SetActive(static_cast<int>(i) == p_lv);
}

void View_teach::ShowBoxTeach() {
  GameData& record = scene().Service<GameDataManager>().gameData();
  // Only a count of exactly zero is raised; a player with three boxes keeps three.
  if (record.BOX_COUNT() == 0) record.SetBOX_COUNT(1);
  SetTeach(kBoxPage);
}

void View_teach::ClickCallback() {
  ScreenWiring::PlayClick();
  // Hiding comes first, so the freeze ends through OnDisable before a button hint opens.
  node()->SetActive(false);
  // The main-screen pages lead on to the button they are about.
  if (_index == kBoxPage) scene().Service<View_teach_bt>().SetTeach(2);
  else if (_index == 0) scene().Service<View_teach_bt>().SetTeach(0);
}

void View_teach::Bind(Fields& p_fields) {
  p_fields.Ref("bt", bt);
  p_fields.Refs("teachs", teachs);
  p_fields.Show("index", [this] { return _index; });
  p_fields.Show("timeScale", [] { return Time::timeScale(); });
}

}  // namespace sky
