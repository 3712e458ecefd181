#include "engine/ui/Text.h"

#include "engine/io/Log.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/ui/RectTransform.h"

namespace sky {
namespace {

struct AnchorName {
  std::string_view name;
  TextAnchor anchor;
};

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

void Text::Load(const Props& p_props) {
  Graphic::Load(p_props);
  _text = p_props.String("text", _text);
  SetFontSize(p_props.Float("fontSize", _fontSize));
  _lineSpacing = p_props.Float("lineSpacing", _lineSpacing);
  _wrap = p_props.Bool("wrap", _wrap);
  _bold = p_props.Bool("bold", _bold);
  _richText = p_props.Bool("richText", _richText);
  if (p_props.Has("alignment") && !ParseAlignment(p_props.String("alignment"), _alignment))
    Log::Error("{}: <Text> alignment \"{}\" is not UpperLeft ... LowerRight", p_props.path(), p_props.String("alignment"));
  if (p_props.Has("outline") || p_props.Has("outlineWidth"))
    SetOutline(Color::Read(p_props, "outline", _outlineColor), p_props.Float("outlineWidth", 4));
}

void Text::Describe(Report& p_report) const { p_report.Add("text", _text); }

}  // namespace sky
