#pragma once
// Runs the demo scene: the button bursts sparks, counts and clicks; the toggle boosts the ship's
// animation; the jump button scrolls the list to row 50; the bar and the ring fill over time; and
// it fills the list of 100 rows, one of which is selected.
#include "engine/scene/Component.h"
#include "engine/ui/ScrollListDataSource.h"

namespace sky {

class Animator;
class AudioSource;
class Image;
class ParticleSystem;
class ScrollList;
class Template;
class Text;
class ToggleGroup;

class DemoController : public Component, public ScrollListDataSource {
 public:
  static constexpr int kRows = 100;
  static constexpr float kRowSize = 100;

  int clicks() const { return _clicks; }
  int selected() const { return _selected; }

  int GetNumberOfCells(ScrollList& p_list) override;
  float GetCellViewSize(ScrollList& p_list, int p_dataIndex) override;
  ScrollCell* GetCellView(ScrollList& p_list, int p_dataIndex, int p_cellIndex) override;

  void Start() override;
  void Update() override;
  void Describe(Report& p_report) const override;

 private:
  template <typename T> T* Find(const char* p_path) const;
  void Burst();
  void Boost(bool p_on);
  void Select(int p_row);

  ParticleSystem* _burst = nullptr;
  AudioSource* _clickSound = nullptr;
  Text* _counter = nullptr;
  Text* _boostLabel = nullptr;
  Text* _ringLabel = nullptr;
  Animator* _ship = nullptr;
  Image* _bar = nullptr;
  Image* _ring = nullptr;
  ScrollList* _list = nullptr;
  ToggleGroup* _group = nullptr;
  const Template* _cellTemplate = nullptr;
  double _time = 0;
  int _clicks = 0;
  int _selected = 0;
};

}  // namespace sky
