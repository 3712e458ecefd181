#include "game/pickups/gold_bar_animation.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace sky {

namespace {

constexpr float kFillPerSecond = 0.1f;

}  // namespace

void gold_bar_animation::Load(const Props& p_props) {
  if (!p_props.Has("image")) return;
  Node* at = p_props.NodeRef("image");
  image = at ? at->GetComponent<Image>() : nullptr;
  if (!image) Log::Error("{}: gold_bar_animation's image has no Image", p_props.path());
}

void gold_bar_animation::Update() {
  // Full after ten seconds, and it stays full.
  _value = std::min(1.0f, _value + kFillPerSecond * Time::deltaTime());
  if (image) image->SetFillAmount(_value);
}

void gold_bar_animation::Reset() {
  _value = 0.0f;
  if (image) image->SetFillAmount(0.0f);
}

void gold_bar_animation::Describe(Report& p_report) const { p_report.Add("value", static_cast<double>(_value)); }

}  // namespace sky
