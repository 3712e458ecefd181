#pragma once
// A trigger shape on a node. Every collider is a trigger: overlapping pairs get enter, stay and
// exit messages, delivered to every component on both nodes. A collider that is disabled,
// deactivated or destroyed ends its contacts with an exit at once.
//
// Template attributes: offset="x,y", enabled="false", layer="Name" (the one collision layer it
// sits on, "Default" unless named) and meets="A,B" (the layers whose colliders its node's
// handlers react to; every layer unless named, none for meets=""); the shapes add their own.
#include <cstdint>
#include <string_view>

#include "engine/physics/Aabb.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace sky {

class Collider2D : public Component {
 public:
  enum class Shape { Circle, Box };

  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 p_offset) { _offset = p_offset; }
  Shape shape() const { return _shape; }
  /// The shape as it stands in the world now, following the node's position, rotation and scale.
  virtual WorldShape ComputeWorldShape() const = 0;
  /// The world box around the shape, following the node's world position and scale.
  Aabb Bounds() const { return ComputeWorldShape().Bounds(); }
  /// The shape's centre in the world.
  Vec2 WorldCenter() const { return node()->TransformPoint(_offset); }
  /// Whether the two shapes overlap where their nodes are now (contacts themselves are updated
  /// once a frame).
  bool Overlaps(const Collider2D& p_other) const { return ComputeWorldShape().Overlaps(p_other.ComputeWorldShape()); }

  /// Colliders of the same non-zero group never touch each other (bullets of a volley, say,
  /// which fly together and have nothing to say to each other). 0, the default, touches all.
  uint8_t group() const { return _group; }
  void SetGroup(uint8_t p_group) { _group = p_group; }

  /// Collision layers as bits of the scene's contact system: a pair is tested only when one side
  /// meets the layer of the other.
  uint32_t layer() const { return _layer; }
  uint32_t meets() const { return _meets; }
  void SetLayer(std::string_view p_name);
  /// Comma-separated layer names; "" meets none.
  void SetMeets(std::string_view p_names);

  // Kinds that override these must call them: they are how the collider joins the contacts.
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 protected:
  explicit Collider2D(Shape p_shape) : _shape(p_shape) {}

  Vec2 _offset{};

 private:
  friend class ContactSystem;
  const Shape _shape;
  // Bookkeeping of the contact system.
  uint64_t _serial = 0;  // order in which colliders first went live; orders the messages
  int _proxy = -1;       // index among the system's live colliders
  int _pending = -1;     // index among those waiting for the next update
  uint8_t _group = 0;
  uint32_t _layer = 1;    // "Default"
  uint32_t _meets = ~0u;  // every layer
};

}  // namespace sky
