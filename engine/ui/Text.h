#pragma once
// A UI label: text laid out in its rect (aligned, wrapped at the rect's width unless told not
// to), at a font size in UI units, with an optional outline and <color=#rrggbb> markup. The
// backend rasterises a label once and reuses it until the text or its look changes.
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace sky {

class Text : public Graphic {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string p_text) { _text = std::move(p_text); }

  float fontSize() const { return _fontSize; }
  void SetFontSize(float p_size) { _fontSize = p_size > 0 ? p_size : _fontSize; }
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor p_alignment) { _alignment = p_alignment; }
  bool wrap() const { return _wrap; }
  void SetWrap(bool p_wrap) { _wrap = p_wrap; }
  bool bold() const { return _bold; }
  void SetBold(bool p_bold) { _bold = p_bold; }
  bool richText() const { return _richText; }
  void SetRichText(bool p_rich) { _richText = p_rich; }
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float p_spacing) { _lineSpacing = p_spacing; }
  /// Outline of p_width UI units around the glyphs; width 0 for none.
  void SetOutline(const Color& p_color, float p_width);

  /// "UpperLeft" ... "LowerRight", also "Center", "Left", "Right", "Top", "Bottom".
  static bool ParseAlignment(std::string_view p_text, TextAnchor& p_out);

  void Draw(DrawList& p_list) const override;
  void Bind(Fields& p_fields) override;

 private:
  std::string _text;
  Color _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0;
  float _fontSize = 40;
  float _lineSpacing = 1;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  bool _wrap = true;
  bool _bold = false;
  bool _richText = true;
};

}  // namespace sky
