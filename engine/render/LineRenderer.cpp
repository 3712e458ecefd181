/*
 * Turns a list of points into a strip of separate quads, one per pair of neighbouring points,
 * written straight into the mesh space that the draw list hands out. Width and colour are blended
 * by point index, not by distance travelled. Points come from the setters or from the text
 * attribute read in Bind, and are converted to world space only while drawing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"

namespace sky {

// A negative count empties the line; a smaller one drops points from the end.
void LineRenderer::SetPositionCount(int p_count) { _points.resize(p_count < 0 ? 0 : static_cast<size_t>(p_count)); }

Vec2 LineRenderer::GetPosition(int p_index) const {
  if (p_index < 0 || p_index >= positionCount()) return {};
  return _points[static_cast<size_t>(p_index)];
}

void LineRenderer::SetPosition(int p_index, Vec2 p_point) {
  if (p_index < 0 || p_index >= positionCount()) {
    Log::Error("{}: line point {} out of range (the line has {})", node()->Path(), p_index, positionCount());
    return;
  }
  _points[static_cast<size_t>(p_index)] = p_point;
}

void LineRenderer::SetSprite(std::string_view p_path) { _sprite = SpriteLibrary::Instance().Load(p_path); }

// Does no range check: Draw stays within the points because its last segment ends at index count -
// 1.
Vec2 LineRenderer::WorldPoint(int p_index) const {
  const Vec2 p = _points[static_cast<size_t>(p_index)];
  return _worldSpace ? p : node()->TransformPoint(p);
}

void LineRenderer::Draw(DrawList& p_list) const {
  const int count = positionCount();
  if (count < 2) return;
  const int segments = count - 1;
  DrawVertex* vertices = nullptr;
  uint16_t* indices = nullptr;
  const bool pictured = _sprite && !_sprite->missing();
  // Without a usable picture the mesh is drawn flat. Three points make 2 segments, so 8 vertices
  // and 12 indices.
  p_list.AddMesh(pictured ? DrawTexture::Sprite : DrawTexture::Flat, _sprite ? _sprite->id() : -1,
                 static_cast<uint32_t>(segments * 4), static_cast<uint32_t>(segments * 6), vertices, indices);
  for (int s = 0; s < segments; ++s) {
    const Vec2 a = WorldPoint(s), b = WorldPoint(s + 1);
    const float ta = static_cast<float>(s) / segments, tb = static_cast<float>(s + 1) / segments;
    const Vec2 along = (b - a).Normalized();
    // A quarter turn to the left of the direction: along (1, 0) gives side (0, 1), so v[0] and
    // v[1] lie on the lower edge. Each segment uses its own side, so quads meeting at a bend do
    // not share corners.
    const Vec2 side{-along.y, along.x};
    // Half the width, as it is laid off both ways from the line. With widths 0.2 to 0.4 and three
    // points, the middle one has ta 0.5, width 0.3 and so 0.15 to each side.
    const float wa = (_startWidth + (_endWidth - _startWidth) * ta) * 0.5f;
    const float wb = (_startWidth + (_endWidth - _startWidth) * tb) * 0.5f;
    const Color32 ca = Color::Lerp(_startColor, _endColor, ta).ToColor32();
    const Color32 cb = Color::Lerp(_startColor, _endColor, tb).ToColor32();
    DrawVertex* v = vertices + s * 4;
    v[0] = {a - side * wa, {ta, 1}, ca};
    v[1] = {b - side * wb, {tb, 1}, cb};
    v[2] = {b + side * wb, {tb, 0}, cb};
    v[3] = {a + side * wa, {ta, 0}, ca};
    // Counts from this mesh's first vertex, whatever the list already holds.
    const uint16_t base = static_cast<uint16_t>(s * 4);
    uint16_t* i = indices + s * 6;
    i[0] = base; i[1] = base + 1; i[2] = base + 2;
    i[3] = base; i[4] = base + 2; i[5] = base + 3;
  }
}

void LineRenderer::Bind(Fields& p_fields) {
  Renderer::Bind(p_fields);
  p_fields.Value("useWorldSpace", _worldSpace);
  // width and color set both ends; the end's own attribute then overrides it.
  if (p_fields.Value("width", _startWidth)) _endWidth = _startWidth;
  p_fields.Value("startWidth", _startWidth);
  p_fields.Value("endWidth", _endWidth);
  if (p_fields.Value("color", _startColor)) _endColor = _startColor;
  p_fields.Value("startColor", _startColor);
  p_fields.Value("endColor", _endColor);
  p_fields.Set<std::string>("sprite", [this](const std::string& p_path) { SetSprite(p_path); });
  p_fields.Set<std::string>("points", [this](const std::string& p_points) { ReadPoints(p_points); });
  p_fields.Show("positionCount", [this] { return positionCount(); });
}

// "x,y x,y ..."
void LineRenderer::ReadPoints(const std::string& p_points) {
  size_t start = 0;
  while (start < p_points.size()) {
    const size_t blank = p_points.find(' ', start);
    const std::string part = p_points.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    Vec2 point;
    if (!part.empty() && Props::ParseVector(part, point)) _points.push_back(point);
    else if (!part.empty()) Log::Error("{}: <LineRenderer> point \"{}\" is not x,y", node()->Path(), part);
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
}

}  // namespace sky
