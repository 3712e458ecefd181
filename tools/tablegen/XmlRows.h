#pragma once
// Writes one table file: the XML declaration, a note that the file is generated, and one
// element per row with its attributes in column order, values escaped.
#include <string>
#include <string_view>

namespace sky::tablegen {

class XmlRows {
 public:
  explicit XmlRows(std::string_view p_rowName);

  /// Starts a row; attributes follow until the next row or Finish.
  XmlRows& Row();
  XmlRows& Attribute(std::string_view p_name, std::string_view p_value);
  XmlRows& Attribute(std::string_view p_name, long long p_value);

  /// The whole file text.
  std::string Finish();

 private:
  void CloseRow();
  std::string _rowName;
  std::string _text;
  bool _open = false;
};

}  // namespace sky::tablegen
