/*
 * Collects named values as text, unique by key and in order of first use, with numbers written in
 * a short fixed form.
 */
#include "engine/scene/Report.h"

#include <cmath>
#include <cstdio>

namespace sky {

std::string Report::FormatNumber(double p_value) {
  if (std::fabs(p_value) < 5e-5) p_value = 0.0;  // no "-0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", p_value);
  // 1.5 arrives as "1.5000" and leaves as "1.5"; 100 keeps its zeros, because the point stops the
  // stripping.
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

void Report::Add(std::string p_key, double p_value) { Put(std::move(p_key), FormatNumber(p_value), Kind::Number); }

void Report::Put(std::string p_key, std::string p_text, Kind p_kind) {
  for (Field& field : _fields)
    if (field.key == p_key) {
      // Overwritten in place, so the field keeps its position.
      field.text = std::move(p_text);
      field.kind = p_kind;
      return;
    }
  _fields.push_back({std::move(p_key), std::move(p_text), p_kind});
}

const Report::Field* Report::Get(const std::string& p_key) const {
  for (const Field& field : _fields)
    if (field.key == p_key) return &field;
  return nullptr;
}

}  // namespace sky
