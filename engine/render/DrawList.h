#pragma once
// One frame's drawing, in world units, as the backend consumes it: textured quads, meshes and
// text labels, each with a sorting order and the clip rectangle in force. Items keep the order
// they were added in among equal sorting orders. The list keeps its storage between frames, so
// a warm list allocates nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Frame2D.h"
#include "engine/scene/Vec2.h"

namespace sky {

/// What an item's pixels come from.
enum class DrawTexture : uint8_t {
  Flat,    // plain colour
  Disc,    // a soft round spot (particles, round placeholders)
  Sprite,  // a picture, by SpriteLibrary id
  Label,   // a text label, by index into texts()
};

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct DrawVertex {
  Vec2 position;  // world
  Vec2 uv;        // 0..1, v down from the picture's top
  Color32 color;
};

/// A text label to lay out and rasterise. The text stays owned by its component until painted.
struct TextRequest {
  std::string_view text;
  Frame2D frame;          // the label node's placement; its rect and sizes are in its local units
  Vec2 rectMin, rectMax;  // local rect the text is laid out in
  float fontSize = 40;
  float lineSpacing = 1;
  float outlineWidth = 0;  // local units; 0: none
  Color color;
  Color outlineColor{0, 0, 0, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;
  bool richText = true;
};

struct DrawItem {
  enum class Kind : uint8_t { Quad, Mesh, Text };
  Kind kind = Kind::Quad;
  DrawTexture texture = DrawTexture::Flat;
  int textureId = -1;  // sprite id or text index
  int order = 0;       // sorting order
  uint32_t sequence = 0;
  int clip = -1;       // index into clips(), -1: none
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;  // meshes; indices count from firstVertex
};

struct ClipRect {
  Vec2 min, max;  // world, axis-aligned
  bool Contains(Vec2 p_world) const {
    return p_world.x >= min.x && p_world.x <= max.x && p_world.y >= min.y && p_world.y <= max.y;
  }
  bool operator==(const ClipRect&) const = default;
};

class DrawList {
 public:
  void Clear();

  /// The sorting order and clip rectangle (null: none) the next items get.
  void SetOrder(int p_order) { _order = p_order; }
  int order() const { return _order; }
  void SetClip(const ClipRect* p_clip);
  /// The clip in force, or null.
  const ClipRect* currentClip() const { return _clip < 0 ? nullptr : &_clips[static_cast<size_t>(_clip)]; }

  /// A four-cornered item, corners bottom-left, bottom-right, top-right, top-left; the picture's
  /// part from p_uvMin (top-left) to p_uvMax (bottom-right) is stretched over it.
  void AddQuad(DrawTexture p_texture, int p_id, const Vec2 (&p_corners)[4], Vec2 p_uvMin, Vec2 p_uvMax, Color32 p_color);
  /// A triangle mesh: fill the returned vertices and indices (relative to the first vertex).
  void AddMesh(DrawTexture p_texture, int p_id, uint32_t p_vertices, uint32_t p_indices, DrawVertex*& p_outVertices,
               uint16_t*& p_outIndices);
  void AddText(const TextRequest& p_text);

  /// Items by sorting order, equal orders as added.
  void Sort();
  const std::vector<uint32_t>& sorted() const { return _sorted; }

  const std::vector<DrawItem>& items() const { return _items; }
  const std::vector<DrawVertex>& vertices() const { return _vertices; }
  const std::vector<uint16_t>& indices() const { return _indices; }
  const std::vector<ClipRect>& clips() const { return _clips; }
  const std::vector<TextRequest>& texts() const { return _texts; }

 private:
  DrawItem& NewItem(DrawItem::Kind p_kind, DrawTexture p_texture, int p_id);

  std::vector<DrawItem> _items;
  std::vector<DrawVertex> _vertices;
  std::vector<uint16_t> _indices;
  std::vector<ClipRect> _clips;
  std::vector<TextRequest> _texts;
  std::vector<uint32_t> _sorted;
  int _order = 0;
  int _clip = -1;
};

}  // namespace sky
