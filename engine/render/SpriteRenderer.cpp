#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"

namespace sky {

void SpriteRenderer::SetSprite(std::string_view p_path) { _sprite = SpriteLibrary::Instance().Load(p_path); }

Vec2 SpriteRenderer::size() const {
  if (_size.x != 0 || _size.y != 0) return _size;
  return _sprite ? _sprite->worldSize() : Vec2{};
}

void SpriteRenderer::Draw(DrawList& p_list) const {
  if (!_sprite || _color.a <= 0) return;
  const Vec2 half = size() * 0.5f;
  const Frame2D frame = Frame2D::Of(*node());
  const Vec2 corners[4] = {frame.Apply({-half.x, -half.y}), frame.Apply({half.x, -half.y}),
                           frame.Apply({half.x, half.y}), frame.Apply({-half.x, half.y})};
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  if (_flipX) std::swap(uvMin.x, uvMax.x);
  if (_flipY) std::swap(uvMin.y, uvMax.y);
  const DrawTexture texture = _sprite->missing() ? DrawTexture::Flat : DrawTexture::Sprite;
  p_list.AddQuad(texture, _sprite->id(), corners, uvMin, uvMax, _color.ToColor32());
}

void SpriteRenderer::Load(const Props& p_props) {
  Renderer::Load(p_props);
  if (p_props.Has("sprite")) SetSprite(p_props.String("sprite"));
  _color = Color::Read(p_props, "color", _color);
  _size = p_props.Vector("size", _size);
  _flipX = p_props.Bool("flipX", _flipX);
  _flipY = p_props.Bool("flipY", _flipY);
}

void SpriteRenderer::Describe(Report& p_report) const {
  Renderer::Describe(p_report);
  p_report.Add("sprite", _sprite ? _sprite->path() : std::string());
  p_report.Add("color", _color.ToHex());
}

}  // namespace sky
