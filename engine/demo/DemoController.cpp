/*
 * Wires the demo scene's nodes to its behaviour. Start looks the parts up once and hooks the
 * buttons and the toggle; Update then drives the bar and the ring from one running clock. The list
 * pulls its rows through the data source methods, and each row reports back to Select, whose
 * stored row number decides which cell shows as on.
 */
#include "engine/demo/DemoController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/demo/DemoCell.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace sky {

// Returns null, with one log line, both when the path leads nowhere and when the node there has no
// T, so the rest of the scene still runs with a part missing.
template <typename T> T* DemoController::Find(const char* p_path) const {
  Node* at = node()->Find(p_path);
  T* found = at ? at->GetComponent<T>() : nullptr;
  if (!found) Log::Error("demo scene: {} is missing what it needs", p_path);
  return found;
}

void DemoController::Start() {
  _burst = Find<ParticleSystem>("World/Burst");
  _ship = Find<Animator>("World/Ship");
  _counter = Find<Text>("Canvas/Counter");
  _boostLabel = Find<Text>("Canvas/Controls/BoostToggle/Label");
  _ringLabel = Find<Text>("Canvas/Controls/Timer/Percent");
  _bar = Find<Image>("Canvas/Controls/Bar/Fill");
  _ring = Find<Image>("Canvas/Controls/Timer");
  _list = Find<ScrollList>("Canvas/ListPanel/List");
  _group = Find<ToggleGroup>("Canvas/ListPanel/List");
  _clickSound = Find<AudioSource>("Canvas/Controls/BurstButton");
  _cellTemplate = Resources::Instance().LoadTemplate("Demo/DemoCell");
  if (auto* button = Find<Button>("Canvas/Controls/BurstButton")) button->onClick.Add([this] { Burst(); });
  if (auto* jump = Find<Button>("Canvas/Controls/JumpButton"))
    jump->onClick.Add([this] {
      if (_clickSound) _clickSound->Play();
      if (_list) _list->JumpToDataIndex(50, 0.5f, 0.5f, true, 1.0f, Ease::OutSine);
    });
  if (auto* toggle = Find<Toggle>("Canvas/Controls/BoostToggle"))
    toggle->onValueChanged.Add([this](bool p_on) { Boost(p_on); });
  // Comes last: a reload may ask for cells at once, and those need the group and the cell template
  // set above.
  if (_list) {
    _list->SetDataSource(this);
    _list->ReloadData();
  }
}

void DemoController::Burst() {
  if (_clickSound) _clickSound->Play();
  if (_burst) {
    _burst->Stop(true, false);
    _burst->Play(true);
  }
  ++_clicks;
  if (_counter) _counter->SetText(fmt::format("Clicks: {}  点击 {} 次", _clicks, _clicks));
}

void DemoController::Boost(bool p_on) {
  if (_clickSound) _clickSound->Play();
  if (_ship) _ship->SetBool("boost", p_on);
  if (_boostLabel) _boostLabel->SetText(p_on ? "Boost: on" : "Boost: off");
}

void DemoController::Select(int p_row) {
  // Choosing the current row again changes nothing and makes no click.
  if (p_row == _selected) return;
  _selected = p_row;
  if (_clickSound) _clickSound->Play();
}

void DemoController::Update() {
  _time += Time::deltaTime();
  // The ring fills once every 4 seconds: at 5 s, 1.25 turns leave 0.25, and the label reads 25%.
  const float ring = static_cast<float>(std::fmod(_time / 4.0, 1.0));
  // Maps the sine's -1 to 1 onto a fill of 0 to 1, starting half full.
  if (_bar) _bar->SetFillAmount(0.5f + 0.5f * static_cast<float>(std::sin(_time * 1.3)));
  if (_ring) _ring->SetFillAmount(ring);
  if (_ringLabel) _ringLabel->SetText(fmt::format("{}%", static_cast<int>(ring * 100)));
}

int DemoController::GetNumberOfCells(ScrollList&) { return kRows; }

float DemoController::GetCellViewSize(ScrollList&, int) { return kRowSize; }

ScrollCell* DemoController::GetCellView(ScrollList& p_list, int p_dataIndex, int) {
  // A cell of another kind casts to null, and the list then gets no cell for this row.
  auto* cell = dynamic_cast<DemoCell*>(p_list.GetCellView(_cellTemplate));
  if (!cell) return nullptr;
  // The selection is looked up by row number, since the same cell can serve different rows as the
  // list scrolls.
  cell->SetData(p_dataIndex, _group, p_dataIndex == _selected, [this](int p_row) { Select(p_row); });
  return cell;
}

void DemoController::Describe(Report& p_report) const {
  p_report.Add("clicks", _clicks);
  p_report.Add("selected", _selected);
}

}  // namespace sky
