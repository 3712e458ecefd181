#pragma once
// Owner of the one player record, of the channels its setters announce changes on, and of the
// save file: loads the record when created at boot and writes it whole on every Save().
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/core/FreeEventListener.h"
#include "game/data/GameData.h"
#include "game/data/XmlSaver.h"

namespace sky {

class GameDataManager : public Component {
 public:
  static GameDataManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<GameDataManager>() : nullptr; }

  // Made before any record exists: the record's constructor already sends on them.
  FreeEventListener event_box_count;
  FreeEventListener event_gold_count;
  FreeEventListener event_diamond_count;
  FreeEventListener event_tickets_count;
  FreeEventListener event_money_state;
  FreeEventListener event_money_count;

  /// Why the record could not be written: what the player is told.
  enum class SaveProblem { ReadOnly = 0, Full = 1, Other = 2 };
  /// Sent (with the SaveProblem as an int) when saving starts to fail, once until a save works
  /// again: the player is told once, not at every save of a level.
  FreeEventListener event_save_failed;

  static constexpr const char* dataFileName = "PlaneData8.dat";

  /// Builds the record, loads the save over it and completes the first-run values.
  void Awake() override;
  void Bind(Fields& p_fields) override;

  GameData& gameData() { return *_gameData; }
  const GameData& gameData() const { return *_gameData; }

  /// Writes the whole record to the save file; false (logged) when it could not.
  bool Save();
  /// Save, unless the last save wrote this very record and the file holds it still: a level's
  /// end saves when the result screen shows and again when it is settled.
  bool SaveChanges();

  /// Why the last save failed; nothing while saves work.
  std::optional<SaveProblem> saveProblem() const { return _saveProblem; }

  /// The directory of the save file.
  static std::string GetDataPath();
  static std::string SavePath();

 private:
  void Load();
  void GrantFirstSubWeapon();
  void MakeGiftCardCode();
  void RepairPoolIndices();
  /// Moves a file that was not loaded out of the way of the next save, under a new name.
  bool KeepAside(const std::string& p_path, std::string* p_error);
  bool Write(const std::string& p_path, std::string p_text);
  /// The last save wrote p_text to p_path and the file holds it still.
  bool StillSaved(const std::string& p_path, const std::string& p_text) const;
  /// Logs a failed save and tells the screens the first time in a row.
  bool Failed(SaveProblem p_problem, const std::string& p_error);

  static constexpr std::array<char, 35> _num = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C',
                                                 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
                                                 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

  std::optional<XmlSaver> _xs;      // none while the key setting is unusable: nothing is read or written
  std::unique_ptr<GameData> _gameData;
  std::optional<SaveProblem> _saveProblem;
  std::string _keepAsideAs;         // why the file in place was not loaded ("unreadable", "other-device")
  // What the last save that worked wrote, and where: a level's end saves the same record twice.
  std::string _savedPath;
  std::string _savedText;
};

}  // namespace sky
