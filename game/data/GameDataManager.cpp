/*
 * Builds the player record at boot, lays the save file over it and writes it back on demand. Awake
 * fixes the order: fresh record, device key, load, then the steps that fill or repair values,
 * which work on whichever record won. A file that was refused is only marked during loading; the
 * next save moves it aside before writing. All writes end in Write, which remembers the text it
 * stored so that SaveChanges can skip an identical one, and failures meet in Failed.
 */
#include "game/data/GameDataManager.h"

#include <cerrno>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Fields.h"
#include "game/data/DeviceId.h"
#include "game/data/SaveKey.h"

namespace sky {
namespace {

// The kinds a first start may grant: WuQI01, WuQI02, WuQI03, WuQI05, WuQI06, WuQI09.
constexpr int kFirstSubWeaponKinds[] = {0, 1, 2, 4, 5, 8};

// Expects errno from the failed file call. A value of 0, left when the failure was not a system
// error, falls to Other.
GameDataManager::SaveProblem ProblemOf(int p_errno) {
  switch (p_errno) {
    case EROFS:
    case EACCES:
    case EPERM:
      return GameDataManager::SaveProblem::ReadOnly;
    case ENOSPC:
    case EDQUOT:
      return GameDataManager::SaveProblem::Full;
    default:
      return GameDataManager::SaveProblem::Other;
  }
}

}  // namespace

void GameDataManager::Awake() {
  // Must come before the record is built: its constructor sends on this manager's channels and
  // finds the manager as a scene service.
  scene().Provide(*this);
  _gameData = std::make_unique<GameData>();
  // Set before Load, which compares the file's key with it and, when there is no file, saves the
  // record at once.
  _gameData->key = DeviceId::Get();
  std::string error;
  if (auto key = SaveKey::Read(&error)) {
    _xs.emplace(std::move(*key));
    Load();
  } else {
    Log::Error("{}; the save file is neither read nor written", error);
  }
  GrantFirstSubWeapon();
  MakeGiftCardCode();
  RepairPoolIndices();
}

std::string GameDataManager::GetDataPath() { return Settings::Instance().DataDir(); }

std::string GameDataManager::SavePath() { return GetDataPath() + "/" + dataFileName; }

void GameDataManager::Load() {
  const std::string path = SavePath();
  if (!XmlSaver::hasFile(path)) {
    Save();
    return;
  }
  std::string error;
  const auto text = _xs->LoadXML(path, &error);
  std::unique_ptr<GameData> read = text ? _xs->DeserializeObject(*text, &error) : nullptr;
  if (!read) {
    _keepAsideAs = "unreadable";
    Log::Error("the save file {} cannot be read ({}); playing on a fresh record, the file is kept beside it", path,
               error);
    return;
  }
  // A readable file from another device counts as refused too, so it is set aside and not
  // overwritten.
  if (read->key != _gameData->key) {
    _keepAsideAs = "other-device";
    Log::Info("the save file {} belongs to another device; playing on a fresh record", path);
    return;
  }
  // Frees the fresh record, so a reference taken from gameData() before this point would dangle.
  _gameData = std::move(read);
}

void GameDataManager::GrantFirstSubWeapon() {
  GameData& record = *_gameData;
  // An absent pool and an empty one are treated alike; past this method the pool exists and holds
  // at least one entry, which RepairPoolIndices relies on.
  if (record.FUWUQI_POOL && !record.FUWUQI_POOL->empty()) return;
  const int pick = Random::Range(0, static_cast<int>(std::size(kFirstSubWeaponKinds)));
  record.FUWUQI_POOL.emplace();
  record.FUWUQI_POOL->emplace_back(kFirstSubWeaponKinds[pick], std::vector<int>{FuWuQiProperty::kAttack});
}

void GameDataManager::MakeGiftCardCode() {
  std::string& code = _gameData->num_yamaxun;
  if (!code.empty()) return;
  // Gives 14 characters in groups of 4, 6 and 4, 16 with the dashes. The code is still empty at
  // the first group, so no dash leads it.
  for (int group : {4, 6, 4}) {
    if (!code.empty()) code.push_back('-');
    for (int i = 0; i < group; ++i) code.push_back(_num[static_cast<size_t>(Random::Range(0, static_cast<int>(_num.size())))]);
  }
}

// Indices into the pool come from the file; one past its end would be read as a sub-weapon.
void GameDataManager::RepairPoolIndices() {
  GameData& record = *_gameData;
  const int size = static_cast<int>(record.FUWUQI_POOL->size());
  // With a pool of 3 the valid indices are 0 to 2, so both -1 and 3 fall back to 0.
  if (record.FUWUQI_ID < 0 || record.FUWUQI_ID >= size) {
    Log::Warning("the equipped sub-weapon {} is not in the pool of {}; equipping the first", record.FUWUQI_ID, size);
    record.FUWUQI_ID = 0;
  }
  std::erase_if(record.FUWUQI_NEW_POOL, [size](int p_index) { return p_index < 0 || p_index >= size; });
}

bool GameDataManager::KeepAside(const std::string& p_path, std::string* p_error) {
  for (int n = 1; n < 1000; ++n) {
    const std::string kept = p_path + "." + _keepAsideAs + "-" + std::to_string(n);
    std::string error;
    // Names are tried in turn, such as PlaneData8.dat.unreadable-1, then -2, up to 999. The move
    // refuses to replace a file, so earlier kept copies survive.
    switch (Files::MoveWithoutReplacing(p_path, kept, &error)) {
      case Files::MoveOutcome::Moved:
        Log::Info("kept the save file that was not loaded as {}", kept);
        return true;
      case Files::MoveOutcome::SourceMissing:
        return true;  // gone already: nothing to keep
      case Files::MoveOutcome::TargetExists:
        continue;  // kept before: try the next number
      case Files::MoveOutcome::Failed:
        *p_error = "the file that was not loaded can't be kept as " + kept + ": " + error;
        return false;
    }
  }
  *p_error = "too many kept save files beside " + p_path;
  return false;
}

bool GameDataManager::Save() {
  if (!_xs) return Failed(SaveProblem::Other, "the save key setting is not usable");
  const std::string path = SavePath();
  if (!_keepAsideAs.empty()) {
    // Cleared so that a value left by an earlier, unrelated call is not reported as the cause.
    errno = 0;
    std::string error;
    if (!KeepAside(path, &error)) return Failed(ProblemOf(errno), error);
    // Only after the move worked: while the mark stands, each save tries the move again and writes
    // nothing if it fails.
    _keepAsideAs.clear();
  }
  return Write(path, _xs->SerializeObject(*_gameData));
}

bool GameDataManager::SaveChanges() {
  // Save reports the missing key and moves a refused file aside; writing directly from here would
  // overwrite that file.
  if (!_xs || !_keepAsideAs.empty()) return Save();
  const std::string path = SavePath();
  std::string text = _xs->SerializeObject(*_gameData);
  // Writing what the file already holds would only wait for the disk to confirm it again.
  if (StillSaved(path, text)) return true;
  return Write(path, std::move(text));
}

bool GameDataManager::Write(const std::string& p_path, std::string p_text) {
  std::string error;
  errno = 0;
  // Forgotten before the attempt, since after a failed write the file's content is unknown and the
  // old text must not count as saved.
  _savedText.clear();
  if (!_xs->CreateXML(p_path, p_text, &error)) return Failed(ProblemOf(errno), error);
  _saveProblem.reset();
  _savedPath = p_path;
  _savedText = std::move(p_text);
  return true;
}

bool GameDataManager::StillSaved(const std::string& p_path, const std::string& p_text) const {
  // Empty text means no save has worked since the last attempt. These comparisons come first
  // because they spare reading the file.
  if (_savedText.empty() || p_path != _savedPath || p_text != _savedText) return false;
  // Read back, so a file changed or removed behind the game's back is written again.
  const auto held = _xs->LoadXML(p_path);
  return held && *held == p_text;
}

bool GameDataManager::Failed(SaveProblem p_problem, const std::string& p_error) {
  Log::Error("the game could not be saved: {}", p_error);
  // Taken before the problem is overwritten. If Full is followed by ReadOnly, saveProblem()
  // changes but no second event goes out; a successful Write resets it.
  const bool first = !_saveProblem;
  _saveProblem = p_problem;
  if (first) event_save_failed.SendEvent(static_cast<int>(p_problem));
  return false;
}

void GameDataManager::Bind(Fields& p_fields) {
  // Read when the dump is made: the record is built in Awake and replaced by the save's.
  p_fields.Show("GOLD_COUNT", [this] { return _gameData->GOLD_COUNT(); });
  p_fields.Show("UNLOCK_LEVEL_COUNT", [this] { return _gameData->UNLOCK_LEVEL_COUNT; });
  p_fields.Show("FUWUQI_ID", [this] { return _gameData->FUWUQI_ID; });
  p_fields.Show("FUWUQI_POOL", [this] { return _gameData->FUWUQI_POOL ? static_cast<int>(_gameData->FUWUQI_POOL->size()) : 0; });
  p_fields.Show("CURRENT_ROLE", [this] { return _gameData->CURRENT_ROLE; });
  p_fields.Show("BOX_COUNT", [this] { return _gameData->BOX_COUNT(); });
  p_fields.Show("BOX_COUNT_3STAR", [this] { return _gameData->BOX_COUNT_3STAR(); });
  // Shows -1 for no problem because 0 already means ReadOnly.
  p_fields.Show("saveProblem", [this] { return _saveProblem ? static_cast<int>(*_saveProblem) : -1; });
  p_fields.Show("MONEY_COUNT", [this] { return static_cast<double>(_gameData->MONEY_COUNT()); });
}

}  // namespace sky
