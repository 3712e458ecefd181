/*
 * Advances a fill value with game time and copies it to the image, if one is set.
 */
#include "game/pickups/gold_bar_animation.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace sky {

namespace {

// Two seconds after a Reset the value is about 0.2.
constexpr float kFillPerSecond = 0.1f;

}  // namespace

void gold_bar_animation::Bind(Fields& p_fields) {
  p_fields.Ref("image", image, Fields::Optional);
  p_fields.Show("value", [this] { return static_cast<double>(_value); });
}

void gold_bar_animation::Update() {
  // Full after ten seconds, and it stays full.
  _value = std::min(1.0f, _value + kFillPerSecond * Time::deltaTime());
  // Without an image the value still advances, so value() stays usable.
  if (image) image->SetFillAmount(_value);
}

void gold_bar_animation::Reset() {
  _value = 0.0f;
  if (image) image->SetFillAmount(0.0f);
}

}  // namespace sky
