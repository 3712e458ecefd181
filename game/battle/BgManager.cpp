#include "game/battle/BgManager.h"

#include <sstream>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace sky {

void BgManager::Start() {
  CollectTiles();
  CreatePieces();
}

void BgManager::CollectTiles() {
  std::vector<SpriteRenderer*> sprites;
  node()->GetComponentsInChildren(sprites, true);
  for (SpriteRenderer* sprite : sprites)
    if (sprite->node() != node()) _bgs.push_back(sprite->node());
  if (_bgs.empty()) {
    Log::Error("{}: a tile scroller without tiles", node()->Path());
    return;
  }
  _bgDownPos = _bgs.front()->position().y - kTileSpan;
  _bgUpPos = scene().CreateNode("UpPos", node());
  _bgUpPos->SetPosition(_bgs.back()->position());
}

void BgManager::CreatePieces() {
  _isRotate = bg_chip.size() < 2;
  // The themes keep their pieces under a sibling node of this name.
  Node* parent = node()->parent();
  item_parent = parent ? parent->FindChild(_isRotate ? "space_items" : "volcano_items") : nullptr;
  if (!item_parent) item_parent = node();
  if (bg_chip.empty()) return;
  for (Node*& piece : _bgChips) {
    const Template* chip = bg_chip[static_cast<size_t>(Random::Range(0, static_cast<int>(bg_chip.size())))];
    piece = scene().Instantiate(chip, item_parent);
    if (!piece) continue;
    piece->SetLocalScale(Random::Range(0.5f, 1.0f));
    piece->SetPosition({static_cast<float>(Random::Range(-5, 5)), static_cast<float>(Random::Range(-12, 12))});
    if (_isRotate) piece->SetLocalRotation(static_cast<float>(Random::Range(0, 270)));
  }
}

void BgManager::Update() {
  const float step = _moveSpeed * Time::deltaTime();
  ScrollTiles(step);
  DriftPieces(2.0f * step);
}

void BgManager::ScrollTiles(float p_step) {
  if (!_bgUpPos) return;
  // A tile that wrapped moves up by the whole column rather than onto the marker: the marker is
  // where the top tile started, and the bit the tile had already passed the bottom by would open
  // a gap that grows with every wrap.
  const float column = kTileSpan * static_cast<float>(_bgs.size());
  for (Node* tile : _bgs) {
    Vec2 at = tile->position();
    at.y = at.y < _bgDownPos ? at.y + column - p_step : at.y - p_step;
    tile->SetPosition(at);
  }
}

void BgManager::DriftPieces(float p_step) {
  for (Node* piece : _bgChips) {
    if (!piece) continue;
    Vec2 at = piece->position();
    if (at.y < kPieceBottom) {
      piece->SetLocalScale(Random::Range(0.5f, 1.0f));
      piece->SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(12.0f, 20.0f)});
      continue;
    }
    at.y -= p_step;
    piece->SetPosition(at);
  }
}

void BgManager::Bind(Fields& p_fields) {
  p_fields.Value("moveSpeed", _moveSpeed);
  p_fields.Set<std::string>("bg_chip", [this](const std::string& p_list) { AddPieceTemplates(p_list); });
  p_fields.Show("tiles", [this] { return static_cast<int>(_bgs.size()); });
  p_fields.Show("isRotate", [this] { return _isRotate; });
  p_fields.Show("moveSpeed", [this] { return _moveSpeed; });
}

void BgManager::AddPieceTemplates(const std::string& p_list) {
  // A comma-separated list of piece templates.
  std::stringstream list(p_list);
  std::string path;
  while (std::getline(list, path, ',')) {
    if (path.empty()) continue;
    if (const Template* chip = Resources::Instance().LoadTemplate(path)) bg_chip.push_back(chip);
  }
}

}  // namespace sky
