#pragma once
// Scrolls the tiles of one theme downward without a seam (a tile that falls far enough below
// the screen goes back on top) and drifts four decorative pieces past at twice the speed, each
// reborn above the screen at a new place and size once it has left at the bottom.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class Template;

class BgManager : public Component {
 public:
  static constexpr int kPieceCount = 4;
  /// A tile this far below the first tile's start has left the screen for good.
  static constexpr float kTileSpan = 15.5f;
  /// Pieces below this y are reborn above the screen.
  static constexpr float kPieceBottom = -12.0f;

  /// Scroll speed of the tiles, world units per second.
  float _moveSpeed = 1.0f;
  /// The templates the pieces are drawn from.
  std::vector<const Template*> bg_chip;

  const std::vector<Node*>& tiles() const { return _bgs; }
  const std::array<Node*, kPieceCount>& pieces() const { return _bgChips; }
  float bgDownPos() const { return _bgDownPos; }
  Node* upPos() const { return _bgUpPos; }
  bool isRotate() const { return _isRotate; }

  void Start() override;
  void Update() override;
  void Bind(Fields& p_fields) override;

 private:
  void AddPieceTemplates(const std::string& p_list);
  void CollectTiles();
  void CreatePieces();
  void ScrollTiles(float p_step);
  void DriftPieces(float p_step);

  std::vector<Node*> _bgs;
  float _bgDownPos = 0.0f;
  Node* _bgUpPos = nullptr;
  bool _isRotate = false;
  std::array<Node*, kPieceCount> _bgChips{};
  Node* item_parent = nullptr;
};

}  // namespace sky
