/*
 * Tries out the listed tuning tables, then the XML templates under each resource root, and returns
 * one line about the first that fails. BootScene calls it before it adds a node, so a broken file
 * turns up here and not halfway through the boot. What is read is dropped again: only the failure
 * message leaves.
 */
#include "app/src/AssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Template.h"
#include "game/config/ConfigDocument.h"

namespace sky {
namespace {

// The tuning tables, by the name of their rows.
constexpr const char* kTables[] = {"PlayerConfig", "LevelConfig",  "GoldConfig",    "armsConfig",
                                   "limitConfig",  "StringConfig", "FragmentConfig"};
// The folders whose every file is a template the game instantiates.
constexpr const char* kTemplateFolders[] = {"Bg", "Coin", "Effect", "Enemy", "Player", "Prop", "Ui", "WuQi"};

std::optional<std::string> BrokenTable(const std::string& p_table) {
  const std::string path = "Config/" + p_table;
  const auto file = Resources::Instance().FindFile(path, {".xml"});
  if (!file) return "the table " + path + ".xml is missing from " + Resources::Instance().roots().front();
  // A table can be readable and still hold no row, so the rows are counted and an empty table gets
  // its own message.
  int rows = 0;
  if (!ConfigDocument::ForEachRow(p_table, [&](const ConfigDocument::Row&) { ++rows; }))
    return "the table " + *file + " cannot be read (the log says why)";
  if (rows == 0) return "the table " + *file + " has no rows";
  return std::nullopt;
}

std::optional<std::string> BrokenTemplate(const std::filesystem::path& p_file, const std::string& p_path) {
  std::string error;
  const auto text = Files::Read(p_file.string(), &error);
  // Parse runs only when the read succeeded; whichever of the two fails has put its reason in
  // error.
  if (text && Template::Parse(*text, p_path, &error)) return std::nullopt;
  return "the template " + p_file.string() + " cannot be read: " + error;
}

}  // namespace

std::optional<std::string> FirstBrokenAsset() {
  for (const char* table : kTables)
    if (auto broken = BrokenTable(table)) return broken;
  for (const std::string& root : Resources::Instance().roots()) {
    for (const char* folder : kTemplateFolders) {
      std::error_code error;
      std::vector<std::filesystem::path> files;
      // With the error code, a folder this root lacks gives an empty walk instead of an exception.
      for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder, error))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
      // Directory order is unspecified; sorting keeps the first broken file the same from run to
      // run.
      std::sort(files.begin(), files.end());
      for (const auto& file : files) {
        // The template's name is its path below the root without the extension: root/Ui/Shop.xml
        // becomes Ui/Shop.
        const std::string path = std::filesystem::relative(file, root).replace_extension().string();
        if (auto broken = BrokenTemplate(file, path)) return broken;
      }
    }
  }
  return std::nullopt;
}

}  // namespace sky
