/*
 * Turns the player record into XML text and back, and passes that text through AES and Base64 on
 * its way to and from the disk. A save is SerializeObject followed by CreateXML; a load is LoadXML
 * followed by DeserializeObject. Both directions walk the SaveSchema lists with a visitor: one
 * MemberWriter appends all members to a single string, while a new MemberReader is made for each
 * element and looks for the member of that name. Overloads of Write and Read, picked by the
 * member's type, convert the values. The first value that is refused ends the load, with the
 * reason in p_error.
 */
#include "game/data/XmlSaver.h"

#include <openssl/crypto.h>
#include <pugixml.hpp>

#include <filesystem>
#include <type_traits>

#include "engine/io/Aes256Ecb.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "game/data/GameData.h"
#include "game/data/SaveSchema.h"
#include "game/data/XmlValueForms.h"

namespace sky {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kRootOpen =
    "<GameData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";

void SetError(std::string* p_error, std::string p_text) {
  // Callers that do not want the reason pass null.
  if (p_error) *p_error = std::move(p_text);
}

// ---- writing ----------------------------------------------------------------------------

void Open(std::string& p_out, std::string_view p_name) {
  p_out.push_back('<');
  p_out += p_name;
  p_out.push_back('>');
}

void Close(std::string& p_out, std::string_view p_name) {
  p_out += "</";
  p_out += p_name;
  p_out.push_back('>');
}

void Empty(std::string& p_out, std::string_view p_name) {
  p_out.push_back('<');
  p_out += p_name;
  p_out += " />";
}

void Text(std::string& p_out, std::string_view p_name, std::string_view p_text) {
  // Empty text becomes a self-closed element, which reads back as an empty string.
  if (p_text.empty()) return Empty(p_out, p_name);
  Open(p_out, p_name);
  XmlValueForms::AppendEscaped(p_out, p_text);
  Close(p_out, p_name);
}

// The member's type picks the overload; a type that has none here needs both a Write and a Read
// before the schema can list it.
void Write(std::string& p_out, std::string_view p_name, int p_value) { Text(p_out, p_name, std::to_string(p_value)); }
void Write(std::string& p_out, std::string_view p_name, bool p_value) { Text(p_out, p_name, p_value ? "true" : "false"); }
void Write(std::string& p_out, std::string_view p_name, float p_value) { Text(p_out, p_name, XmlValueForms::Float(p_value)); }
void Write(std::string& p_out, std::string_view p_name, const std::string& p_value) { Text(p_out, p_name, p_value); }
void Write(std::string& p_out, std::string_view p_name, const DateTime& p_value) {
  Text(p_out, p_name, p_value.ToString());
}

// Shared by the vector and the fixed array. The values 3 and 0 give the named element around two
// int elements, in that order; an empty list gives a self-closed element, which reads back as an
// empty list.
template <typename Ints> void WriteInts(std::string& p_out, std::string_view p_name, const Ints& p_values) {
  if (std::empty(p_values)) return Empty(p_out, p_name);
  Open(p_out, p_name);
  for (int value : p_values) Write(p_out, "int", value);
  Close(p_out, p_name);
}
void Write(std::string& p_out, std::string_view p_name, const std::vector<int>& p_values) { WriteInts(p_out, p_name, p_values); }
void Write(std::string& p_out, std::string_view p_name, const std::array<int, 8>& p_values) { WriteInts(p_out, p_name, p_values); }

// Declared ahead for the vector overload below; the body has to wait for MemberWriter.
void Write(std::string& p_out, std::string_view p_name, const FuWuQiProperty& p_value);

void Write(std::string& p_out, std::string_view p_name, const std::vector<FuWuQiProperty>& p_values) {
  if (p_values.empty()) return Empty(p_out, p_name);
  Open(p_out, p_name);
  for (const FuWuQiProperty& entry : p_values) Write(p_out, "FuWuQiProperty", entry);
  Close(p_out, p_name);
}

// A member that is none is left out.
template <typename T> void Write(std::string& p_out, std::string_view p_name, const std::optional<T>& p_value) {
  // On loading, the missing element leaves the member as the record's constructor set it.
  if (p_value) Write(p_out, p_name, *p_value);
}

// The schema visitor for saving: the order of the schema's calls is the order of the elements in
// the text. It keeps references, so the string and the record must outlive it.
template <typename Record> class MemberWriter {
 public:
  MemberWriter(std::string& p_out, const Record& p_record) : _out(p_out), _record(p_record) {}

  template <typename T> void Field(std::string_view p_name, T Record::*p_member) { Write(_out, p_name, _record.*p_member); }
  // The schema passes the setter for the reader's sake; it goes unused here.
  template <typename Getter, typename Setter> void Property(std::string_view p_name, Getter p_getter, Setter) {
    Write(_out, p_name, (_record.*p_getter)());
  }

 private:
  std::string& _out;
  const Record& _record;
};

void Write(std::string& p_out, std::string_view p_name, const FuWuQiProperty& p_value) {
  Open(p_out, p_name);
  // A second writer on the same string walks the entry's own list, so the entry's members land
  // between its tags.
  MemberWriter<FuWuQiProperty> writer(p_out, p_value);
  SaveSchema::FuWuQiPropertyMembers(writer);
  Close(p_out, p_name);
}

// ---- reading ----------------------------------------------------------------------------

bool Refuse(const pugi::xml_node& p_element, std::string_view p_what, std::string* p_error) {
  std::string text = p_element.text().get();
  // Keeps a damaged value from swamping the message: 50 bytes are cut to the first 40 and three
  // dots, while exactly 40 stay whole.
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  SetError(p_error, p_element.path() + " holds \"" + text + "\", not " + std::string(p_what));
  // The result is fixed so that a caller can report and fail in one return.
  return false;
}

template <typename T, typename Parser>
bool ReadParsed(const pugi::xml_node& p_element, T& p_value, Parser p_parse, std::string_view p_what, std::string* p_error) {
  // The text goes into a separate optional first, so a refused element leaves p_value as it was.
  const std::optional<T> value = p_parse(p_element.text().get());
  if (!value) return Refuse(p_element, p_what, p_error);
  p_value = *value;
  return true;
}

bool Read(const pugi::xml_node& p_element, int& p_value, std::string* p_error) {
  return ReadParsed(p_element, p_value, XmlValueForms::ParseInt, "a whole number", p_error);
}
bool Read(const pugi::xml_node& p_element, bool& p_value, std::string* p_error) {
  return ReadParsed(p_element, p_value, XmlValueForms::ParseBool, "true or false", p_error);
}
bool Read(const pugi::xml_node& p_element, float& p_value, std::string* p_error) {
  return ReadParsed(p_element, p_value, XmlValueForms::ParseFloat, "a number", p_error);
}
bool Read(const pugi::xml_node& p_element, DateTime& p_value, std::string* p_error) {
  return ReadParsed(p_element, p_value, DateTime::Parse, "a date and time", p_error);
}

// Any text is accepted here. The digits rule for amounts needs the member's name, so ReadChecked
// applies it afterwards.
bool Read(const pugi::xml_node& p_element, std::string& p_value, std::string*) {
  p_value = p_element.text().get();
  return true;
}

bool Read(const pugi::xml_node& p_element, std::vector<int>& p_values, std::string* p_error) {
  p_values.clear();
  for (const pugi::xml_node& entry : p_element.children("int")) {
    int value = 0;
    // One bad entry refuses the whole list. p_values then still holds the entries before it, which
    // does no harm to the record because MemberReader reads into a local value and drops it.
    if (!Read(entry, value, p_error)) return false;
    p_values.push_back(value);
  }
  return true;
}

// The tutorial flags are always eight: a shorter list leaves the rest 0, extra entries go.
bool Read(const pugi::xml_node& p_element, std::array<int, 8>& p_values, std::string* p_error) {
  std::vector<int> read;
  if (!Read(p_element, read, p_error)) return false;
  p_values.fill(0);
  for (size_t i = 0; i < read.size() && i < p_values.size(); ++i) p_values[i] = read[i];
  return true;
}

// Declared ahead for the vector overload below; the body needs ReadMembers, which comes later.
bool Read(const pugi::xml_node& p_element, FuWuQiProperty& p_value, std::string* p_error);

bool Read(const pugi::xml_node& p_element, std::vector<FuWuQiProperty>& p_values, std::string* p_error) {
  p_values.clear();
  for (const pugi::xml_node& entry : p_element.children("FuWuQiProperty")) {
    // The new entry is filled in place, so on failure the list ends with a half-read entry that
    // the caller must discard.
    if (!Read(entry, p_values.emplace_back(), p_error)) return false;
  }
  return true;
}

template <typename T> bool Read(const pugi::xml_node& p_element, std::optional<T>& p_value, std::string* p_error) {
  T value{};
  if (!Read(p_element, value, p_error)) return false;
  // The element's presence is what makes the value present, the counterpart of leaving it out when
  // writing.
  p_value = std::move(value);
  return true;
}

// Assigns the one member named like p_element, if any; unknown elements are skipped.
template <typename Record> class MemberReader {
 public:
  MemberReader(const pugi::xml_node& p_element, Record& p_record, std::string* p_error)
      : _element(p_element), _record(p_record), _error(p_error) {}

  template <typename T> void Field(std::string_view p_name, T Record::*p_member) {
    // The schema offers its members one after another; the first whose name matches takes the
    // element, and _done turns the remaining ones away.
    if (_done || p_name != _element.name()) return;
    _done = true;
    T value{};
    // The record is touched only after the value has passed, so refused text never replaces a
    // member.
    if (ReadChecked(p_name, value)) _record.*p_member = std::move(value);
  }
  template <typename Getter, typename T> void Property(std::string_view p_name, Getter, void (Record::*p_setter)(T)) {
    if (_done || p_name != _element.name()) return;
    _done = true;
    // T comes from the setter's parameter and may be a const reference; decay strips that to give
    // a local that can be filled.
    std::decay_t<T> value{};
    if (ReadChecked(p_name, value)) (_record.*p_setter)(std::move(value));
  }

  // Still true when no member matched, which is how an unknown element passes without failing the
  // load.
  bool ok() const { return _ok; }

 private:
  template <typename T> bool ReadChecked(std::string_view p_name, T& p_value) {
    _ok = Read(_element, p_value, _error);
    // Compiled for text members only, as IsAmount takes text. "12a" is fine in an ordinary text
    // member but refused in GOLD_COUNT, and so is an empty element there, since an amount needs at
    // least one digit.
    if constexpr (std::is_same_v<T, std::string>) {
      if (_ok && SaveSchema::IsAmount(p_name) && !XmlValueForms::IsAmount(p_value))
        _ok = Refuse(_element, "an amount (decimal digits)", _error);
    }
    return _ok;
  }

  const pugi::xml_node& _element;
  Record& _record;
  std::string* _error;
  bool _done = false;
  bool _ok = true;
};

template <typename Record, typename Members>
bool ReadMembers(const pugi::xml_node& p_parent, Record& p_record, Members p_members, std::string* p_error) {
  // The file's elements drive the loop, not the schema, so their order does not matter, a member
  // without an element keeps its value, and a repeated element is assigned again.
  for (const pugi::xml_node& element : p_parent.children()) {
    // Loose text between the members is no element and is passed over.
    if (element.type() != pugi::node_element) continue;
    MemberReader<Record> reader(element, p_record, p_error);
    p_members(reader);
    if (!reader.ok()) return false;
  }
  return true;
}

bool Read(const pugi::xml_node& p_element, FuWuQiProperty& p_value, std::string* p_error) {
  // Starts from a default entry, so members the file lacks get their defaults and not leftovers.
  p_value = FuWuQiProperty();
  return ReadMembers(p_element, p_value, [](auto& p_reader) { SaveSchema::FuWuQiPropertyMembers(p_reader); }, p_error);
}

// The parser skips text outside the root and takes several roots; a document has neither.
// (A cipher block lost at the front of a save leaves such text, and little else wrong.)
std::optional<std::string> StrayContent(std::string_view p_text, const pugi::xml_document& p_document) {
  const std::string_view trimmed = XmlValueForms::Trim(p_text);
  // A document starts and ends with a tag or other markup: with "abc" after the root, the last
  // character is c and the text is refused.
  if (trimmed.empty() || trimmed.front() != '<' || trimmed.back() != '>') return "text outside the root element";
  int elements = 0;
  for (const pugi::xml_node& node : p_document.children()) {
    // Only elements are counted, so other kinds of node beside the root do not matter.
    if (node.type() == pugi::node_element && ++elements > 1) return "more than one root element";
  }
  if (elements == 0) return "no root element";
  return std::nullopt;
}

}  // namespace

XmlSaver::XmlSaver(std::string p_key) : _key(std::move(p_key)) {}

// Wipes the key before the string gives its memory back. A plain memset could be optimised away
// here, as nothing reads the bytes afterwards; OPENSSL_cleanse is not.
XmlSaver::~XmlSaver() { OPENSSL_cleanse(_key.data(), _key.size()); }

std::string XmlSaver::SerializeObject(const GameData& p_record) const {
  std::string out;
  out.reserve(4096);
  out += kByteOrderMark;
  out += kDeclaration;
  out += kRootOpen;
  MemberWriter<GameData> writer(out, p_record);
  SaveSchema::GameDataMembers(writer);
  // The matching opening tag is part of kRootOpen, because Open cannot write the namespace
  // attributes.
  Close(out, "GameData");
  return out;
}

std::unique_ptr<GameData> XmlSaver::DeserializeObject(std::string_view p_text, std::string* p_error) const {
  // The mark must go before StrayContent runs, which expects an angle bracket as the first
  // character. The byte offset in a parse error therefore counts from after the mark.
  if (p_text.substr(0, kByteOrderMark.size()) == kByteOrderMark) p_text.remove_prefix(kByteOrderMark.size());
  pugi::xml_document document;
  // With parse_ws_pcdata_single an element holding nothing but whitespace keeps it, so a text
  // member of one space survives a save and a load; whitespace between child elements is still
  // dropped.
  const pugi::xml_parse_result parsed = document.load_buffer(
      p_text.data(), p_text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!parsed) {
    SetError(p_error, std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
    return nullptr;
  }
  if (const auto stray = StrayContent(p_text, document)) {
    SetError(p_error, "not XML: " + *stray);
    return nullptr;
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "GameData") {
    SetError(p_error, "the root element is <" + std::string(root.name()) + ">, not <GameData>");
    return nullptr;
  }
  auto record = std::make_unique<GameData>();
  // A single refused member discards the half-filled record, so the caller gets either a fully
  // read one or null.
  if (!ReadMembers(root, *record, [](auto& p_reader) { SaveSchema::GameDataMembers(p_reader); }, p_error)) return nullptr;
  return record;
}

std::optional<std::string> XmlSaver::Encrypt(std::string_view p_text, std::string* p_error) const {
  const auto cipher = Aes256Ecb::Encrypt(_key, p_text, p_error);
  if (!cipher) return std::nullopt;
  // The padding fills the last 16-byte block, so 40 bytes of text become 48 cipher bytes and then
  // 64 Base64 characters.
  return Base64::Encode(*cipher);
}

std::optional<std::string> XmlSaver::Decrypt(std::string_view p_text, std::string* p_error) const {
  const auto cipher = Base64::Decode(p_text);
  if (!cipher) {
    SetError(p_error, "not Base64 text");
    return std::nullopt;
  }
  return Aes256Ecb::Decrypt(_key, *cipher, p_error);
}

bool XmlSaver::CreateXML(const std::string& p_fileName, std::string_view p_text, std::string* p_error) const {
  const auto encrypted = Encrypt(p_text, p_error);
  // A cipher failure stops before the file is touched, which leaves the earlier save in place.
  return encrypted && Files::WriteAtomic(p_fileName, *encrypted, p_error);
}

std::optional<std::string> XmlSaver::LoadXML(const std::string& p_fileName, std::string* p_error) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(p_fileName, error);
  // Checked before reading, so a huge file is not pulled into memory: 4194304 bytes still pass,
  // one more is refused. If the size cannot be found, Files::Read goes ahead and reports its own
  // error.
  if (!error && size > kMaxFileSize) {
    SetError(p_error, "the file is too large to be a save (" + std::to_string(size) + " bytes)");
    return std::nullopt;
  }
  const auto text = Files::Read(p_fileName, p_error);
  if (!text) return std::nullopt;
  return Decrypt(*text, p_error);
}

bool XmlSaver::hasFile(const std::string& p_fileName) { return Files::Exists(p_fileName); }

}  // namespace sky
