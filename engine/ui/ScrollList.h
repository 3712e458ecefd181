#pragma once
// A recycling list view. A data source says how many cells there are, how long each is and fills
// the cell for a data index; the list keeps only the cells in view (at most those that fit, plus
// one) and reuses the ones that scroll out. It scrolls by drag, with a fling and an elastic edge,
// and jumps (tweened or at once) to any data index. Its rect is the viewport: cells are clipped to
// it. A looping list repeats its cells without end.
//
// Scroll position: 0 shows the start (top, or left); it grows towards the end, in UI units.
#include <functional>
#include <vector>

#include "engine/render/DrawScope.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace sky {

class RectTransform;
class ScrollCell;
class ScrollListDataSource;
class Template;

class ScrollList : public Component, public PointerHandler, public DrawScope {
 public:
  enum class Direction { Vertical, Horizontal };
  /// Which way a looping list goes round to reach a cell: the shorter way, towards the start
  /// (Up: smaller positions) or towards the end (Down). A list that doesn't loop has one way.
  enum class JumpDirection { Closest, Up, Down };

  void SetDataSource(ScrollListDataSource* p_source) { _source = p_source; }
  ScrollListDataSource* dataSource() const { return _source; }

  /// Asks the data source again for everything and shows the cells at p_scrollPositionFactor
  /// (0: the start, 1: the end) of the scrollable length.
  void ReloadData(float p_scrollPositionFactor = 0);
  /// For the data source: a cell made from p_template, reused when one is free, active, under the
  /// list's content. Null (logged) when the template has no ScrollCell at its root.
  ScrollCell* GetCellView(const Template* p_template);
  /// Asks every shown cell to redraw itself.
  void RefreshActiveCellViews();

  /// Scrolls so that the point p_cellOffset (0 start .. 1 end) of the cell sits at the point
  /// p_listOffset of the viewport; with p_useSpacing the cell's share of the spacing on both sides
  /// counts as part of it. Tweened over p_seconds with p_ease (at once for 0), in real time;
  /// p_onComplete runs when it is there. A drag cuts the jump short.
  void JumpToDataIndex(int p_dataIndex, float p_listOffset = 0, float p_cellOffset = 0, bool p_useSpacing = true,
                       float p_seconds = 0, Ease p_ease = Ease::Linear, JumpDirection p_direction = JumpDirection::Closest,
                       std::function<void()> p_onComplete = {});

  float scrollPosition() const { return _scroll; }
  /// Moves at once (clamped to the list unless it loops).
  void SetScrollPosition(float p_position);
  /// How far the list scrolls: content length minus viewport (0 when everything fits).
  float scrollSize() const;
  float viewportLength() const;
  int numberOfCells() const { return static_cast<int>(_sizes.size()); }
  bool isTweening() const { return _tween.IsActive(); }
  bool isDragging() const { return _dragging; }
  float velocity() const { return _velocity; }

  const std::vector<ScrollCell*>& activeCells() const { return _active; }
  /// The shown cell of p_dataIndex, or null.
  ScrollCell* GetCellViewAtDataIndex(int p_dataIndex) const;
  /// How many cell objects the list has made so far (shown and waiting for reuse).
  int createdCellCount() const { return _created; }

  Direction direction() const { return _direction; }
  void SetDirection(Direction p_direction) { _direction = p_direction; }
  float spacing() const { return _spacing; }
  void SetSpacing(float p_spacing) { _spacing = p_spacing; }
  void SetPadding(float p_start, float p_end) { _padStart = p_start; _padEnd = p_end; }
  bool loop() const { return _loop; }
  void SetLoop(bool p_loop) { _loop = p_loop; }
  Node* content() const { return _content; }

  // Dragging.
  bool HandlesDrag() const override { return true; }
  void OnInitializePotentialDrag(const PointerEventData& p_event) override;
  void OnBeginDrag(const PointerEventData& p_event) override;
  void OnDrag(const PointerEventData& p_event) override;
  void OnEndDrag(const PointerEventData& p_event) override;

  bool Clips(Vec2& p_min, Vec2& p_max) const override;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Bind(Fields& p_fields) override;

 private:
  float AxisOf(Vec2 p_world) const;
  float CellStart(int p_cellIndex) const;
  int DataIndexOf(int p_cellIndex) const;
  float Period() const;
  void Measure();
  void Refresh(bool p_force);
  void Recycle(ScrollCell* p_cell);
  void Place(ScrollCell* p_cell);
  void WrapLoop();
  void Move(float p_delta);

  ScrollListDataSource* _source = nullptr;
  RectTransform* _rect = nullptr;
  Node* _content = nullptr;
  std::vector<float> _sizes;
  std::vector<float> _starts;  // from the content's start, padding included
  std::vector<ScrollCell*> _active;  // by cell index
  std::vector<ScrollCell*> _recycled;
  Tween _tween;
  std::function<void()> _onJumpComplete;
  Direction _direction = Direction::Vertical;
  float _spacing = 0;
  float _padStart = 0;
  float _padEnd = 0;
  float _elasticity = 0.1f;        // seconds the edge takes to spring back
  float _decelerationRate = 0.135f;  // share of the fling speed left after a second
  float _scroll = 0;
  float _shownScroll = -1e30f;
  float _shownLength = -1;
  float _velocity = 0;
  float _dragBaseScroll = 0;
  float _dragBasePointer = 0;
  float _previousScroll = 0;
  int _created = 0;
  bool _loop = false;
  bool _inertia = true;
  bool _dragging = false;
};

}  // namespace sky
