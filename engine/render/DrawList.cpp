/*
 * Records a frame's items as small records that point into shared vertex, index, clip and text
 * arrays. The order and clip in force are state: NewItem stamps them on an item as it is added, so
 * changing them later leaves earlier items alone. Sort then orders indices rather than the items,
 * and has to run after the last add for sorted() to cover everything.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace sky {

void DrawList::Clear() {
  _items.clear();
  _vertices.clear();
  _indices.clear();
  _clips.clear();
  _texts.clear();
  _sorted.clear();
  // The clip index must be dropped along with _clips, or currentClip would index into an empty
  // array.
  _order = 0;
  _clip = -1;
}

void DrawList::SetClip(const ClipRect* p_clip) {
  if (!p_clip) {
    _clip = -1;
    return;
  }
  // Only the clip in force is compared, so setting A, B, A stores three rectangles. Stored ones
  // stay put because earlier items refer to them by index.
  if (const ClipRect* current = currentClip(); current && *current == *p_clip) return;
  _clips.push_back(*p_clip);
  _clip = static_cast<int>(_clips.size()) - 1;
}

DrawItem& DrawList::NewItem(DrawItem::Kind p_kind, DrawTexture p_texture, int p_id) {
  DrawItem& item = _items.emplace_back();
  item.kind = p_kind;
  item.texture = p_texture;
  item.textureId = p_id;
  item.order = _order;
  item.sequence = static_cast<uint32_t>(_items.size() - 1);
  item.clip = _clip;
  return item;
}

void DrawList::AddQuad(DrawTexture p_texture, int p_id, const Vec2 (&p_corners)[4], Vec2 p_uvMin, Vec2 p_uvMax,
                       Color32 p_color) {
  DrawItem& item = NewItem(DrawItem::Kind::Quad, p_texture, p_id);
  item.firstVertex = static_cast<uint32_t>(_vertices.size());
  item.vertexCount = 4;
  // v runs down the picture, so the bottom corners take p_uvMax.y.
  _vertices.push_back({p_corners[0], {p_uvMin.x, p_uvMax.y}, p_color});
  _vertices.push_back({p_corners[1], {p_uvMax.x, p_uvMax.y}, p_color});
  _vertices.push_back({p_corners[2], {p_uvMax.x, p_uvMin.y}, p_color});
  _vertices.push_back({p_corners[3], {p_uvMin.x, p_uvMin.y}, p_color});
}

void DrawList::AddMesh(DrawTexture p_texture, int p_id, uint32_t p_vertices, uint32_t p_indices,
                       DrawVertex*& p_outVertices, uint16_t*& p_outIndices) {
  DrawItem& item = NewItem(DrawItem::Kind::Mesh, p_texture, p_id);
  item.firstVertex = static_cast<uint32_t>(_vertices.size());
  item.vertexCount = p_vertices;
  item.firstIndex = static_cast<uint32_t>(_indices.size());
  item.indexCount = p_indices;
  _vertices.resize(_vertices.size() + p_vertices);
  _indices.resize(_indices.size() + p_indices);
  // Taken after both resizes, since growth can move the storage. For the same reason the caller
  // must fill them before adding anything else.
  p_outVertices = _vertices.data() + item.firstVertex;
  p_outIndices = _indices.data() + item.firstIndex;
}

void DrawList::AddText(const TextRequest& p_text) {
  if (p_text.text.empty()) return;
  // The size before the push is the index the new text will get.
  NewItem(DrawItem::Kind::Text, DrawTexture::Label, static_cast<int>(_texts.size()));
  _texts.push_back(p_text);
}

void DrawList::Sort() {
  _sorted.resize(_items.size());
  for (uint32_t i = 0; i < _sorted.size(); ++i) _sorted[i] = i;
  std::sort(_sorted.begin(), _sorted.end(), [this](uint32_t p_a, uint32_t p_b) {
    const DrawItem& a = _items[p_a];
    const DrawItem& b = _items[p_b];
    // std::sort is not stable, so sequence breaks ties: orders 5, 0, 5 sort to indices 1, 0, 2.
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

}  // namespace sky
