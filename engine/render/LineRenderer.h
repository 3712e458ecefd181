#pragma once
// Draws a line through two or more points, in world units (or the node's local units), with a
// width and a colour that may change from its start to its end.
#include <string_view>
#include <vector>

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

namespace sky {

class Sprite;

class LineRenderer : public Renderer, public ColorTarget {
 public:
  int positionCount() const { return static_cast<int>(_points.size()); }
  void SetPositionCount(int p_count);
  Vec2 GetPosition(int p_index) const;
  void SetPosition(int p_index, Vec2 p_point);
  void SetPositions(const std::vector<Vec2>& p_points) { _points = p_points; }

  bool useWorldSpace() const { return _worldSpace; }
  void SetUseWorldSpace(bool p_world) { _worldSpace = p_world; }
  float startWidth() const { return _startWidth; }
  float endWidth() const { return _endWidth; }
  void SetWidth(float p_start, float p_end) { _startWidth = p_start; _endWidth = p_end; }
  Color startColor() const { return _startColor; }
  Color endColor() const { return _endColor; }
  void SetColors(const Color& p_start, const Color& p_end) { _startColor = p_start; _endColor = p_end; }
  /// The picture stretched along the line (none: plain colour).
  void SetSprite(std::string_view p_path);

  // As one colour: both ends.
  Color color() const override { return _startColor; }
  void SetColor(const Color& p_color) override { _startColor = _endColor = p_color; }

  void Draw(DrawList& p_list) const override;
  void Bind(Fields& p_fields) override;

 private:
  Vec2 WorldPoint(int p_index) const;

  void ReadPoints(const std::string& p_points);

  std::vector<Vec2> _points;
  const Sprite* _sprite = nullptr;
  Color _startColor;
  Color _endColor;
  float _startWidth = 0.1f;
  float _endWidth = 0.1f;
  bool _worldSpace = true;
};

}  // namespace sky
