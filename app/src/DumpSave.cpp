/*
 * Deciphers a save with the key from the settings and prints it. Only the XML goes to standard
 * output; errors and the note go to standard error, so the output can be redirected into a file.
 */
#include "app/src/DumpSave.h"

#include <cstdio>
#include <string_view>

#include "game/data/GameData.h"
#include "game/data/SaveKey.h"
#include "game/data/XmlSaver.h"

namespace sky {
namespace {

int Fail(const std::string& p_text) {
  std::fprintf(stderr, "skysplit: %s\n", p_text.c_str());
  return 1;
}

}  // namespace

int DumpSave(const std::string& p_file) {
  std::string error;
  auto key = SaveKey::Read(&error);
  if (!key) return Fail(error);
  const XmlSaver saver(std::move(*key));
  if (!XmlSaver::hasFile(p_file)) return Fail("no save file " + p_file);
  const auto text = saver.LoadXML(p_file, &error);
  if (!text) return Fail("cannot decipher " + p_file + ": " + error);
  std::string_view xml = *text;
  // Drops a UTF-8 byte order mark, so that the test below sees the first real character; text
  // itself keeps it.
  if (xml.substr(0, 3) == "\xEF\xBB\xBF") xml.remove_prefix(3);
  // A wrong key now and then passes the padding check and yields bytes that are no text.
  if (xml.substr(0, 1) != "<") return Fail("cannot decipher " + p_file + ": it does not decipher to XML (wrong key?)");
  std::fwrite(xml.data(), 1, xml.size(), stdout);
  std::fputc('\n', stdout);
  // A trial load after the printing: its failure adds a note but leaves the result 0.
  if (!saver.DeserializeObject(*text, &error)) {
    std::fprintf(stderr, "skysplit: note: the game would not load this save: %s\n", error.c_str());
  }
  return 0;
}

}  // namespace sky
