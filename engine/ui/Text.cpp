/*
 * Holds a label's text settings and hands them to the draw list as one TextRequest each time it is
 * drawn; no layout happens here. Bind fills the same settings from template fields, partly through
 * the setters so that their range checks apply.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

#include "engine/io/Log.h"
#include "engine/ui/RectTransform.h"

namespace sky {
namespace {

struct AnchorName {
  std::string_view name;
  TextAnchor anchor;
};

// The short names are aliases that centre the axis they don't mention: "Left" is MiddleLeft, "Top"
// is UpperCenter.
constexpr AnchorName kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},     {"Center", TextAnchor::MiddleCenter},
    {"Left", TextAnchor::MiddleLeft},           {"Right", TextAnchor::MiddleRight},
    {"Top", TextAnchor::UpperCenter},           {"Bottom", TextAnchor::LowerCenter},
};

}  // namespace

// Matches the exact, case-sensitive name. On failure p_out is left as it was, which Bind relies on
// to keep the current alignment after a bad name.
bool Text::ParseAlignment(std::string_view p_text, TextAnchor& p_out) {
  for (const AnchorName& a : kAnchors)
    if (a.name == p_text) {
      p_out = a.anchor;
      return true;
    }
  return false;
}

void Text::SetOutline(const Color& p_color, float p_width) {
  _outlineColor = p_color;
  // A negative width becomes 0, meaning no outline.
  _outlineWidth = p_width > 0 ? p_width : 0;
}

void Text::Draw(DrawList& p_list) const {
  const RectTransform* rect = rectTransform();
  const Color color = drawColor();
  if (!rect || _text.empty() || color.a <= 0) return;
  const RectTransform::Rect r = rect->rect();
  TextRequest request;
  request.text = _text;
  request.frame = Frame2D::Of(*node());
  request.rectMin = r.min;
  request.rectMax = r.max;
  request.fontSize = _fontSize;
  request.lineSpacing = _lineSpacing;
  request.outlineWidth = _outlineWidth;
  request.color = color;
  request.outlineColor = _outlineColor;
  request.alignment = _alignment;
  request.bold = _bold;
  request.wrap = _wrap;
  request.richText = _richText;
  p_list.AddText(request);
}

void Text::Bind(Fields& p_fields) {
  Graphic::Bind(p_fields);
  p_fields.Value("text", _text, Fields::Shown);
  // Goes through the setter, so a size of 0 or less keeps the earlier one.
  p_fields.Set<float>("fontSize", [this](float p_size) { SetFontSize(p_size); });
  p_fields.Value("lineSpacing", _lineSpacing);
  p_fields.Value("wrap", _wrap);
  p_fields.Value("bold", _bold);
  p_fields.Value("richText", _richText);
  p_fields.Set<std::string>("alignment", [this](const std::string& p_name) {
    if (!ParseAlignment(p_name, _alignment))
      Log::Error("{}: <Text> alignment \"{}\" is not UpperLeft ... LowerRight", node()->Path(), p_name);
  });
  // Either attribute turns the outline on; the width defaults to a thin line.
  Color outline = _outlineColor;
  // With only "outline" given the width is 4; with only "outlineWidth" the current colour stays.
  // An explicit width of 0 still gives no outline.
  float width = 4;
  const bool coloured = p_fields.Value("outline", outline);
  const bool wide = p_fields.Value("outlineWidth", width);
  if (coloured || wide) SetOutline(outline, width);
}

}  // namespace sky
