/*
 * Turns a picture, or a plain colour, into quads and meshes for the draw list. Draw works out the
 * box once, shrunk when the aspect is kept, and hands it to the simple, sliced or filled path; a
 * straight fill trims the box and the picture fractions alike and ends in the simple path, while a
 * radial fill builds its own fan. Points are computed in the node's local units and go through the
 * node's Frame2D last. Without a usable sprite the simple and filled paths draw flat colour.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Props.h"
#include "engine/ui/RectTransform.h"

namespace sky {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Radial fills start at the bottom, right, top or left of the rect.
constexpr float kRadialStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};

// Brings an angle into 0 to 360. fmod keeps the sign of its input, so -450 gives -90 first and the
// added turn makes it 270.
float Wrap360(float p_degrees) {
  const float d = std::fmod(p_degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

void Image::SetSprite(std::string_view p_path) { _sprite = SpriteLibrary::Instance().Load(p_path); }

void Image::SetFillAmount(float p_amount) { _fillAmount = std::clamp(p_amount, 0.0f, 1.0f); }

void Image::SetBorder(float p_left, float p_bottom, float p_right, float p_top) {
  _border[0] = std::max(0.0f, p_left);
  _border[1] = std::max(0.0f, p_bottom);
  _border[2] = std::max(0.0f, p_right);
  _border[3] = std::max(0.0f, p_top);
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  // Without a sprite or a rect the size stays as it was.
  if (!_sprite || !rect) return;
  rect->SetSize(_sprite->pixelSize());
}

Image::Box Image::DrawBox() const {
  // Relies on the caller having checked that there is a rect, as Draw does.
  const RectTransform::Rect r = rectTransform()->rect();
  Box box{r.min, r.max};
  if (!_preserveAspect || !_sprite || _sprite->height() == 0) return box;
  const float picture = static_cast<float>(_sprite->width()) / static_cast<float>(_sprite->height());
  const Vec2 size = r.size(), center = r.center();
  Vec2 fitted = size;
  // The side that is too long for the picture gives way. A square picture in a 200 by 100 rect has
  // 2 > 1, so the width becomes 100 * 1 and the box is 100 by 100 around the rect's centre.
  if (size.y > 0 && size.x / size.y > picture) fitted.x = size.y * picture;
  else if (picture > 0) fitted.y = size.x / picture;
  return {center - fitted * 0.5f, center + fitted * 0.5f};
}

void Image::Draw(DrawList& p_list) const {
  if (!rectTransform() || drawColor().a <= 0) return;
  const Box box = DrawBox();
  const bool pictured = _sprite && !_sprite->missing();
  // A sliced image without a usable picture has nothing to cut into patches, so it falls through
  // to the plain quad below.
  if (_type == Type::Filled) return DrawFilled(p_list, box);
  if (_type == Type::Sliced && pictured) return DrawSliced(p_list, box);
  DrawSimple(p_list, box, {0, 0}, {1, 1});
}

void Image::DrawSimple(DrawList& p_list, const Box& p_box, Vec2 p_uvMin, Vec2 p_uvMax) const {
  // An empty or inside-out box, such as a rect with a negative size, adds nothing to the list.
  if (p_box.max.x <= p_box.min.x || p_box.max.y <= p_box.min.y) return;
  const Frame2D frame = Frame2D::Of(*node());
  // Corners run bottom-left, bottom-right, top-right, top-left.
  const Vec2 corners[4] = {frame.Apply(p_box.min), frame.Apply({p_box.max.x, p_box.min.y}), frame.Apply(p_box.max),
                           frame.Apply({p_box.min.x, p_box.max.y})};
  const bool pictured = _sprite && !_sprite->missing();
  p_list.AddQuad(pictured ? DrawTexture::Sprite : DrawTexture::Flat, _sprite ? _sprite->id() : -1, corners, p_uvMin,
                 p_uvMax, drawColor().ToColor32());
}

void Image::DrawFilled(DrawList& p_list, const Box& p_box) const {
  if (_fillAmount <= 0) return;
  if (_fillMethod == FillMethod::Radial360) return DrawRadial(p_list, p_box);
  Box part = p_box;
  Vec2 uvMin{0, 0}, uvMax{1, 1};  // v runs down the picture
  const float f = _fillAmount;
  if (_fillMethod == FillMethod::Horizontal) {
    const float w = (p_box.max.x - p_box.min.x) * f;
    // An origin other than 1 fills from the left. With width 200 and a fill of 0.25 from the
    // right, the part is the last 50 units and u runs from 0.75 to 1, so the picture is uncovered,
    // not squeezed.
    if (_fillOrigin == kOriginRight) {
      part.min.x = p_box.max.x - w;
      uvMin.x = 1 - f;
    } else {
      part.max.x = p_box.min.x + w;
      uvMax.x = f;
    }
  } else {
    const float h = (p_box.max.y - p_box.min.y) * f;
    if (_fillOrigin == kOriginTop) {
      // The top strip of the rect shows the top of the picture, which is where v is smallest, so
      // here uvMax is cut; filling from the bottom cuts uvMin instead.
      part.min.y = p_box.max.y - h;
      uvMax.y = f;
    } else {
      part.max.y = p_box.min.y + h;
      uvMin.y = 1 - f;
    }
  }
  DrawSimple(p_list, part, uvMin, uvMax);
}

void Image::DrawRadial(DrawList& p_list, const Box& p_box) const {
  const Vec2 center = (p_box.min + p_box.max) * 0.5f;
  const Vec2 half = (p_box.max - p_box.min) * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  // The sweep is laid out on the rect stretched to a square, so the share drawn is the fill amount
  // whatever the rect's shape. Points are in that square, from -1 to 1.
  auto edge = [](float p_degrees) {
    const float c = std::cos(p_degrees * kDegToRad), s = std::sin(p_degrees * kDegToRad);
    // Stretches the unit direction until its longer component is 1, which puts the point on the
    // square's edge: at 45 degrees both are about 0.707, t is about 1.414 and the point is (1, 1).
    const float t = 1.0f / std::max(std::fabs(c), std::fabs(s));
    return Vec2{c * t, s * t};
  };
  // Clamped because the origin is a plain int that can be set to a value outside the table.
  const float start = kRadialStart[std::clamp(_fillOrigin, 0, 3)];
  const float sweep = _fillAmount * 360.0f;
  const float direction = _fillClockwise ? -1.0f : 1.0f;
  // The rim: the start, the corners passed on the way, the end.
  Vec2 rim[6];
  // Six slots are enough: the start, at most four corners and the end.
  int count = 0;
  rim[count++] = edge(start);
  struct Corner {
    float travel;
    Vec2 point;
  } corners[4];
  int passed = 0;
  for (float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Degrees the sweep covers before it reaches this corner. Clockwise from the bottom (-90), the
    // corner at 225 gives (225 + 90) * -1 = -315, wrapped to 45, so it is the first one passed.
    const float travel = Wrap360((angle - start) * direction);
    // A corner the sweep ends on exactly is left out, since the end point already stands there.
    if (!(travel > 0 && travel < sweep)) continue;
    int at = passed++;  // kept in the order the sweep passes them
    for (; at > 0 && corners[at - 1].travel > travel; --at) corners[at] = corners[at - 1];
    corners[at] = {travel, edge(angle)};
  }
  for (int i = 0; i < passed; ++i) rim[count++] = corners[i].point;
  rim[count++] = edge(start + direction * sweep);

  DrawVertex* vertices = nullptr;
  uint16_t* indices = nullptr;
  const bool pictured = _sprite && !_sprite->missing();
  // One vertex more than the rim for the centre, and a triangle for each gap between rim points. A
  // quarter fill from the bottom passes one corner: 3 rim points, 4 vertices, 6 indices.
  p_list.AddMesh(pictured ? DrawTexture::Sprite : DrawTexture::Flat, _sprite ? _sprite->id() : -1,
                 static_cast<uint32_t>(count + 1), static_cast<uint32_t>((count - 1) * 3), vertices, indices);
  const Frame2D frame = Frame2D::Of(*node());
  const Color32 color = drawColor().ToColor32();
  auto vertex = [&](Vec2 p_square) {
    const Vec2 local{center.x + p_square.x * half.x, center.y + p_square.y * half.y};
    // Maps -1..1 to picture fractions; y is flipped because v runs down while local y runs up.
    return DrawVertex{frame.Apply(local), {(p_square.x + 1) * 0.5f, (1 - p_square.y) * 0.5f}, color};
  };
  vertices[0] = vertex({0, 0});
  for (int i = 0; i < count; ++i) vertices[i + 1] = vertex(rim[i]);
  // A fan: each triangle joins the centre, vertex 0, to two neighbouring rim points.
  for (int i = 0; i + 1 < count; ++i) {
    indices[i * 3] = 0;
    indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
    indices[i * 3 + 2] = static_cast<uint16_t>(i + 2);
  }
}

void Image::DrawSliced(DrawList& p_list, const Box& p_box) const {
  // Columns and rows of the nine patches, in local units and in picture fractions. Borders that
  // don't fit the rect shrink together.
  const Vec2 size = p_box.max - p_box.min;
  // Borders of 30 and 30 in a rect 40 wide give 40 / 60, so each side column is 20 wide and the
  // middle one has no width. The two axes shrink separately; zero borders skip the division.
  const float sx = std::min(1.0f, (_border[0] + _border[2]) > 0 ? size.x / (_border[0] + _border[2]) : 1.0f);
  const float sy = std::min(1.0f, (_border[1] + _border[3]) > 0 ? size.y / (_border[1] + _border[3]) : 1.0f);
  const float xs[4] = {p_box.min.x, p_box.min.x + _border[0] * sx, p_box.max.x - _border[2] * sx, p_box.max.x};
  const float ys[4] = {p_box.min.y, p_box.min.y + _border[1] * sy, p_box.max.y - _border[3] * sy, p_box.max.y};
  const float w = static_cast<float>(_sprite->width()), h = static_cast<float>(_sprite->height());
  // The picture fractions use the full borders even when the patches shrink, so a corner patch is
  // scaled down, not cropped.
  const float us[4] = {0, _border[0] / w, 1 - _border[2] / w, 1};
  const float vs[4] = {1, 1 - _border[1] / h, _border[3] / h, 0};
  DrawVertex* vertices = nullptr;
  uint16_t* indices = nullptr;
  // A 4 by 4 grid of vertices is shared by nine patches of two triangles each: 9 * 6 = 54 indices.
  p_list.AddMesh(DrawTexture::Sprite, _sprite->id(), 16, 54, vertices, indices);
  const Frame2D frame = Frame2D::Of(*node());
  const Color32 color = drawColor().ToColor32();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) vertices[row * 4 + col] = {frame.Apply({xs[col], ys[row]}), {us[col], vs[row]}, color};
  int n = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // The patch's bottom-left vertex; the next row up is 4 further on. Row 1, column 2 gives 6,
      // with 7, 11 and 10 as its other corners.
      const auto bl = static_cast<uint16_t>(row * 4 + col);
      const uint16_t quad[6] = {bl, static_cast<uint16_t>(bl + 1), static_cast<uint16_t>(bl + 5),
                                bl, static_cast<uint16_t>(bl + 5), static_cast<uint16_t>(bl + 4)};
      for (uint16_t i : quad) indices[n++] = i;
    }
}

void Image::Bind(Fields& p_fields) {
  Graphic::Bind(p_fields);
  p_fields.Set<std::string>("sprite", [this](const std::string& p_path) { SetSprite(p_path); });
  p_fields.Named("type", _type, {"Simple", "Sliced", "Filled"});
  p_fields.Named("fillMethod", _fillMethod, {"Horizontal", "Vertical", "Radial360"});
  p_fields.Value("fillOrigin", _fillOrigin);
  p_fields.Set<float>("fillAmount", [this](float p_amount) { SetFillAmount(p_amount); });
  p_fields.Value("fillClockwise", _fillClockwise);
  p_fields.Value("preserveAspect", _preserveAspect);
  p_fields.Set<std::string>("border", [this](const std::string& p_border) { ReadBorder(p_border); });
  bool nativeSize = false;
  // Has to come after the sprite field, since SetNativeSize does nothing while there is no sprite.
  if (p_fields.Value("nativeSize", nativeSize) && nativeSize) SetNativeSize();
  p_fields.Show("fill", [this] { return static_cast<double>(_fillAmount); });
  p_fields.Show("sprite", [this] { return _sprite ? _sprite->path() : std::string(); });
}

// "all" or "left,bottom,right,top"
void Image::ReadBorder(const std::string& p_text) {
  float b[4];
  int count = 0;
  size_t start = 0;
  while (count < 4) {
    const size_t comma = p_text.find(',', start);
    // Stops at the first piece that is not a number, leaving count at how many were read. "8,4"
    // ends with 2, which is neither accepted form, so the error is logged and the border stays as
    // it was.
    if (!Props::ParseFloat(p_text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), b[count])) break;
    ++count;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (count == 1) SetBorder(b[0], b[0], b[0], b[0]);
  else if (count == 4) SetBorder(b[0], b[1], b[2], b[3]);
  else Log::Error("{}: <Image> border \"{}\" is not one number or left,bottom,right,top", node()->Path(), p_text);
}

}  // namespace sky
