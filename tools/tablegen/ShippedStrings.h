#pragma once
// The texts of the string table in English, Simplified and Traditional Chinese. Ids below 200
// are the ones the game code reads by name (StringId); 200-299 are kept for the labels of our
// screens.
#include <span>

namespace sky::tablegen {

struct ShippedString {
  int id;
  const char* english;
  const char* chinese;
  const char* traditional;
};

class ShippedStrings {
 public:
  static std::span<const ShippedString> All();
};

}  // namespace sky::tablegen
