#pragma once
// What a component implements to be drawn: it adds its items to the frame's draw list. The list's
// sorting order and clip are set for it (its own sorting order, or its sorting group's).
namespace sky {

class DrawList;

class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Draw(DrawList& p_list) const = 0;
  /// The order asked for outside a sorting group; higher draws later (on top).
  virtual int sortingOrder() const { return 0; }
};

}  // namespace sky
