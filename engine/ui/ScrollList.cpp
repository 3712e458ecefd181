/*
 * Shows a long row of cells through a view using only as many cell nodes as fit in it. The scroll
 * position is the distance from the start of the content to the start of the view; dragging,
 * flinging, tweens and jumps change it, and Refresh turns it into a range of cell indices,
 * recycles the cells outside and asks the data source for the ones coming in. The source is
 * queried for count and sizes in Measure, which ReloadData runs, so changed data needs a reload.
 * Each LateUpdate moves, wraps and then refreshes.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/ScrollListDataSource.h"

namespace sky {
namespace {

// A fling slower than this (UI units per second) stops.
constexpr float kRestSpeed = 1.0f;

/// How far an edge gives when dragged p_over past it: less and less, never more than the view.
float Rubber(float p_over, float p_view) {
  if (p_view <= 0) return 0;
  // The give levels off as the drag grows: in a view of 100, pulling 100 past the edge shows 1 - 1
  // / 1.55, about 35 units.
  return (1.0f - 1.0f / (std::fabs(p_over) * 0.55f / p_view + 1.0f)) * p_view * (p_over < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards p_target taking about p_time seconds.
float SmoothDamp(float p_current, float p_target, float& p_velocity, float p_time, float p_delta) {
  const float time = std::max(0.0001f, p_time);
  const float omega = 2.0f / time;
  const float x = omega * p_delta;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = p_current - p_target;
  const float temp = (p_velocity + omega * change) * p_delta;
  p_velocity = (p_velocity - omega * temp) * decay;
  float out = p_target + (change + temp) * decay;
  // The step went past the target: stop on it instead of swinging back.
  if ((p_target - p_current > 0) == (out > p_target)) {
    out = p_target;
    p_velocity = 0;
  }
  return out;
}

}  // namespace

void ScrollList::Awake() {
  _rect = GetComponent<RectTransform>();
  if (!_rect) _rect = AddComponent<RectTransform>();
  _content = node()->FindChild("Content");
  if (!_content) _content = scene().CreateNode("Content", node());
  auto* contentRect = _content->GetComponent<RectTransform>();
  if (!contentRect) contentRect = _content->AddComponent<RectTransform>();
  // The content covers the view exactly, so cells anchored to its edges are anchored to the
  // view's.
  contentRect->SetAnchors({0, 0}, {1, 1});
  contentRect->SetPivot({0.5f, 0.5f});
  contentRect->SetSizeDelta({0, 0});
  contentRect->SetAnchoredPosition({0, 0});
}

float ScrollList::viewportLength() const {
  if (!_rect) return 0;
  const Vec2 size = _rect->size();
  return _direction == Direction::Vertical ? size.y : size.x;
}

float ScrollList::Period() const {
  float total = 0;
  // Spacing is counted after the last cell too, because in a loop the first one follows it. Three
  // cells of 100 with spacing 10 repeat every 330.
  for (float s : _sizes) total += s + _spacing;
  return total;
}

float ScrollList::scrollSize() const {
  if (_sizes.empty()) return 0;
  const float content = _starts.back() + _sizes.back() + _padEnd;
  // Content shorter than the view cannot scroll.
  return std::max(0.0f, content - viewportLength());
}

int ScrollList::DataIndexOf(int p_cellIndex) const {
  const int n = numberOfCells();
  if (n == 0) return 0;
  const int i = p_cellIndex % n;
  // The remainder keeps the sign of the index: with 5 cells, -1 gives -1 and becomes 4.
  return i < 0 ? i + n : i;
}

float ScrollList::CellStart(int p_cellIndex) const {
  if (!_loop) return _starts[static_cast<size_t>(p_cellIndex)];
  const int n = numberOfCells();
  const int i = DataIndexOf(p_cellIndex);
  // Which repeat of the list the cell is in, negative before the start. With three cells of 100
  // and spacing 10, index -1 is cell 2 in cycle -1: -330 + 220 = -110. Padding is taken off since
  // a loop has no ends.
  const int cycle = (p_cellIndex - i) / n;
  return static_cast<float>(cycle) * Period() + _starts[static_cast<size_t>(i)] - _padStart;
}

void ScrollList::Measure() {
  _sizes.clear();
  _starts.clear();
  const int n = _source ? std::max(0, _source->GetNumberOfCells(*this)) : 0;
  float at = _padStart;
  for (int i = 0; i < n; ++i) {
    const float size = std::max(0.0f, _source->GetCellViewSize(*this, i));
    _sizes.push_back(size);
    _starts.push_back(at);
    at += size + _spacing;
  }
}

ScrollCell* ScrollList::GetCellView(const Template* p_template) {
  if (!p_template) {
    Log::Error("{}: the scroll list was given no cell template", node()->Path());
    return nullptr;
  }
  for (auto it = _recycled.begin(); it != _recycled.end(); ++it) {
    // Cells from other templates are built differently and stay in the pool.
    if ((*it)->_template != p_template) continue;
    ScrollCell* cell = *it;
    _recycled.erase(it);
    cell->node()->SetActive(true);
    return cell;
  }
  Node* made = scene().Instantiate(p_template, _content);
  ScrollCell* cell = made ? made->GetComponent<ScrollCell>() : nullptr;
  if (!cell) {
    Log::Error("{}: cell template \"{}\" has no ScrollCell at its root", node()->Path(), p_template->path());
    // The node was already placed under the content, so it must go or it would stay there
    // unmanaged.
    if (made) scene().Destroy(made);
    return nullptr;
  }
  cell->_template = p_template;
  ++_created;
  return cell;
}

// Hides the cell and pools it. Taking it out of the active list is left to the caller.
void ScrollList::Recycle(ScrollCell* p_cell) {
  p_cell->node()->SetActive(false);
  p_cell->_dataIndex = p_cell->_cellIndex = -1;
  _recycled.push_back(p_cell);
}

void ScrollList::ReloadData(float p_scrollPositionFactor) {
  _tween.Kill();
  _velocity = 0;
  // Cells go back before measuring, since their indices refer to the old data.
  for (ScrollCell* cell : _active) Recycle(cell);
  _active.clear();
  Measure();
  const float factor = std::clamp(p_scrollPositionFactor, 0.0f, 1.0f);
  _scroll = factor * (_loop ? Period() : scrollSize());
  // Forced, because the position and view length may be the same as before while the data is not.
  Refresh(true);
}

void ScrollList::RefreshActiveCellViews() {
  for (ScrollCell* cell : _active) cell->RefreshCellView();
}

ScrollCell* ScrollList::GetCellViewAtDataIndex(int p_dataIndex) const {
  // The active cells are in cell order, so when a loop shows two copies of the same data the
  // earlier one is returned.
  for (ScrollCell* cell : _active)
    if (cell->_dataIndex == p_dataIndex) return cell;
  return nullptr;
}

void ScrollList::Place(ScrollCell* p_cell) {
  auto* rect = p_cell->GetComponent<RectTransform>();
  if (!rect) rect = p_cell->AddComponent<RectTransform>();
  const float start = CellStart(p_cell->_cellIndex) - _scroll;
  const float size = _sizes[static_cast<size_t>(p_cell->_dataIndex)];
  if (_direction == Direction::Vertical) {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, size});
    // Local y runs up, so a cell further down the list gets a more negative y: start 220 at scroll
    // 200 lands at -20, 20 below the view's top.
    rect->SetAnchoredPosition({0, -start});
  } else {
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({size, 0});
    rect->SetAnchoredPosition({start, 0});
  }
}

void ScrollList::Refresh(bool p_force) {
  const float length = viewportLength();
  if (!p_force && _scroll == _shownScroll && length == _shownLength) return;
  _shownScroll = _scroll;
  _shownLength = length;
  const int n = _source ? numberOfCells() : 0;
  int first = 0, last = -1;  // cell indices in view
  if (n > 0 && length > 0) {
    if (_loop) {
      const float period = Period();
      // A period of zero would divide by zero here and keep the searches below from ending.
      if (period <= 0) return;
      const float cycles = std::floor(_scroll / period);
      // Begins at the first cell of the current cycle. With three cells per 330 and scroll 700
      // that is cell 6 at 660; a view of 200 then ends at cell 8, which starts at 880.
      first = static_cast<int>(cycles) * n;
      while (CellStart(first + 1) <= _scroll) ++first;
      last = first;
      while (CellStart(last + 1) < _scroll + length) ++last;
    } else {
      while (first < n && _starts[static_cast<size_t>(first)] + _sizes[static_cast<size_t>(first)] <= _scroll) ++first;
      // Starting one before first leaves the range empty when no cell is in view.
      last = first - 1;
      while (last + 1 < n && _starts[static_cast<size_t>(last + 1)] < _scroll + length) ++last;
    }
  }
  // Out of view first, so the cells coming in can reuse them.
  std::erase_if(_active, [&](ScrollCell* c) {
    const bool out = c->_cellIndex < first || c->_cellIndex > last;
    // Recycling inside the test works because it runs exactly once for each cell.
    if (out) Recycle(c);
    return out;
  });
  for (int k = first; k <= last; ++k) {
    const bool shown = std::any_of(_active.begin(), _active.end(), [k](const ScrollCell* c) { return c->_cellIndex == k; });
    if (shown) continue;
    ScrollCell* cell = _source->GetCellView(*this, DataIndexOf(k), k);
    // A refused cell leaves a gap and is asked for again at the next refresh that runs.
    if (!cell) continue;
    // Set only after the source returns, so while filling a cell the source must go by the indices
    // it was passed.
    cell->_dataIndex = DataIndexOf(k);
    cell->_cellIndex = k;
    // Inserted in cell order, which GetCellViewAtDataIndex relies on to find the earliest copy.
    _active.insert(std::upper_bound(_active.begin(), _active.end(), k,
                                    [](int p_k, const ScrollCell* c) { return p_k < c->_cellIndex; }),
                   cell);
  }
  for (ScrollCell* cell : _active) Place(cell);
}

void ScrollList::SetScrollPosition(float p_position) {
  // A loop takes any position; WrapLoop brings it back into one period later.
  _scroll = _loop ? p_position : std::clamp(p_position, 0.0f, scrollSize());
  Refresh(false);
}

void ScrollList::JumpToDataIndex(int p_dataIndex, float p_listOffset, float p_cellOffset, bool p_useSpacing,
                                 float p_seconds, Ease p_ease, JumpDirection p_direction, std::function<void()> p_onComplete) {
  _tween.Kill();
  _velocity = 0;
  const int n = numberOfCells();
  if (n == 0) {
    if (p_onComplete) p_onComplete();
    return;
  }
  const int index = std::clamp(p_dataIndex, 0, n - 1);
  float slotStart = _starts[static_cast<size_t>(index)] - (_loop ? _padStart : 0);
  float slotLength = _sizes[static_cast<size_t>(index)];
  if (p_useSpacing) {
    // The slot grows by half a gap on each side, so the cell stays centred in it.
    slotStart -= _spacing * 0.5f;
    slotLength += _spacing;
  }
  // Lines up a point of the cell with a point of the view, both as fractions. For a cell at 500,
  // 100 long, in a view of 300, offsets of 0.5 give 500 + 50 - 150 = 400, which centres it.
  float target = slotStart + p_cellOffset * slotLength - p_listOffset * viewportLength();
  if (!_loop) {
    target = std::clamp(target, 0.0f, scrollSize());
  } else {
    // The same cell comes round every period: pick the copy the direction asks for.
    const float period = Period();
    // With period 330, scroll 320 and target 10, the nearest copy is at 340. Closest and the
    // forward direction take it; Up needs one at or before 320 and goes back a period to 10.
    const float nearest = target + std::round((_scroll - target) / period) * period;
    if (p_direction == JumpDirection::Closest) target = nearest;
    else if (p_direction == JumpDirection::Up) target = nearest <= _scroll ? nearest : nearest - period;
    else target = nearest >= _scroll ? nearest : nearest + period;
  }
  if (p_seconds <= 0) {
    _scroll = target;
    Refresh(false);
    if (p_onComplete) p_onComplete();
    return;
  }
  _onJumpComplete = std::move(p_onComplete);
  // The tween only writes the position; the cells follow in LateUpdate.
  _tween = Tween::Float(_scroll, target, p_seconds, [this](float p_value) { _scroll = p_value; })
               .SetEase(p_ease)
               .SetUpdate(true)
               .SetTarget(node())
               .OnComplete([this] {
                 Refresh(false);
                 std::function<void()> done;
                 // Moved out before the call, so a callback that starts another jump can store its
                 // own without it being cleared here.
                 done.swap(_onJumpComplete);
                 if (done) done();
               });
}

float ScrollList::AxisOf(Vec2 p_world) const {
  const Vec2 local = node()->InverseTransformPoint(p_world);
  // Scrolling on means the content moves up (vertical) or left (horizontal).
  return _direction == Direction::Vertical ? local.y : -local.x;
}

void ScrollList::OnInitializePotentialDrag(const PointerEventData&) { _velocity = 0; }

void ScrollList::OnBeginDrag(const PointerEventData& p_event) {
  _tween.Kill();
  // A drag that takes over from a jump drops its callback, which is then never called.
  _onJumpComplete = nullptr;
  _dragging = true;
  _velocity = 0;
  _dragBaseScroll = _scroll;
  _dragBasePointer = AxisOf(p_event.world);
}

void ScrollList::OnDrag(const PointerEventData& p_event) {
  if (!_dragging) return;
  // Measured from where the drag began, not from the last event, so the rubber effect is applied
  // once to the whole pull and does not build up.
  float raw = _dragBaseScroll + AxisOf(p_event.world) - _dragBasePointer;
  if (!_loop) {
    const float max = scrollSize();
    if (raw < 0) raw = Rubber(raw, viewportLength());
    else if (raw > max) raw = max + Rubber(raw - max, viewportLength());
  }
  _scroll = raw;
  Refresh(false);
}

// The velocity gathered in Move during the drag is kept and becomes the fling.
void ScrollList::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollList::OnDisable() {
  _tween.Kill();
  _dragging = false;
  _velocity = 0;
}

void ScrollList::Move(float p_delta) {
  if (p_delta <= 0) return;
  if (_dragging) {
    const float speed = (_scroll - _previousScroll) / p_delta;
    // Smooths the speed over several frames so one uneven frame does not decide the fling: a frame
    // of 0.05 s closes half the difference.
    _velocity += (speed - _velocity) * std::min(1.0f, p_delta * 10.0f);
    return;
  }
  if (isTweening()) return;
  const float max = _loop ? 0 : scrollSize();
  // How far past an edge the list is, negative before the start: at -30 it is -30, so the spring
  // below aims at -30 + 30 = 0.
  const float over = _loop ? 0 : (_scroll < 0 ? _scroll : (_scroll > max ? _scroll - max : 0));
  if (over != 0) {
    _scroll = SmoothDamp(_scroll, _scroll - over, _velocity, _elasticity, p_delta);
    // Snaps once close enough, since a spring alone would only creep towards the edge.
    if (std::fabs(_scroll - std::clamp(_scroll, 0.0f, max)) < 0.01f) _scroll = std::clamp(_scroll, 0.0f, max);
    return;
  }
  if (!_inertia) {
    _velocity = 0;
    return;
  }
  // The rate is the share of speed left after one second, whatever the frame rate: 0.25 leaves
  // half after half a second.
  _velocity *= std::pow(_decelerationRate, p_delta);
  if (std::fabs(_velocity) < kRestSpeed) _velocity = 0;
  _scroll += _velocity * p_delta;
}

void ScrollList::WrapLoop() {
  // Keeps a looping list's position within one period, renumbering the shown cells to match.
  const float period = Period();
  // Drags and tweens hold positions from before a wrap, so wrapping waits until they end.
  if (!_loop || period <= 0 || _dragging || isTweening() || (_scroll >= 0 && _scroll < period)) return;
  const float cycles = std::floor(_scroll / period);
  _scroll -= cycles * period;
  // Shifted along with the position, so Refresh sees no jump. With period 330 and three cells, 700
  // becomes 40 and cells 6 to 8 become 0 to 2.
  _shownScroll -= cycles * period;
  const int shift = static_cast<int>(cycles) * numberOfCells();
  for (ScrollCell* cell : _active) cell->_cellIndex -= shift;
}

void ScrollList::LateUpdate() {
  // Unscaled time keeps the list moving when game time is slowed or stopped.
  Move(Time::unscaledDeltaTime());
  WrapLoop();
  // Stored after wrapping, so a wrap is not mistaken for speed when a drag starts.
  _previousScroll = _scroll;
  Refresh(false);
}

bool ScrollList::Clips(Vec2& p_min, Vec2& p_max) const {
  if (!_rect) return false;
  Vec2 corners[4];
  _rect->GetWorldCorners(corners);
  p_min = p_max = corners[0];
  // Takes the box around all four corners, so a rotated list clips to its upright bounds.
  for (const Vec2& c : corners) {
    p_min = {std::min(p_min.x, c.x), std::min(p_min.y, c.y)};
    p_max = {std::max(p_max.x, c.x), std::max(p_max.y, c.y)};
  }
  return true;
}

void ScrollList::Bind(Fields& p_fields) {
  p_fields.Named("direction", _direction, {"vertical", "horizontal"});
  p_fields.Value("spacing", _spacing);
  p_fields.Set<Vec2>("padding", [this](Vec2 p_padding) { SetPadding(p_padding.x, p_padding.y); });
  p_fields.Value("loop", _loop);
  p_fields.Value("inertia", _inertia);
  p_fields.Value("elasticity", _elasticity);
  p_fields.Set<float>("decelerationRate",
                      [this](float p_rate) { _decelerationRate = std::clamp(p_rate, 0.0f, 1.0f); });
  p_fields.Show("scrollPosition", [this] { return static_cast<double>(_scroll); });
  p_fields.Show("cells", [this] { return static_cast<int>(_active.size()); });
  p_fields.Show("createdCells", [this] { return _created; });
}

}  // namespace sky
