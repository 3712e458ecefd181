// skysplit_synth RECIPE OUT.wav: synthesises the sound a recipe describes into a WAV file.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/Synth.h"
#include "engine/io/WaveFile.h"

namespace {

// Returns the exit code so that callers can print and leave main in one statement; 1 means the
// work failed, while wrong usage gives 2.
int Fail(const std::string& p_message) {
  std::fprintf(stderr, "skysplit_synth: %s\n", p_message.c_str());
  return 1;
}

}  // namespace

int main(int p_argc, char** p_argv) {
  if (p_argc != 3) {
    std::fputs("usage: skysplit_synth RECIPE OUT.wav\n", stderr);
    return 2;
  }
  const std::filesystem::path recipePath = p_argv[1];
  const std::filesystem::path outPath = p_argv[2];
  std::string error;
  const auto text = sky::Files::Read(recipePath.string(), &error);
  if (!text) return Fail(recipePath.string() + ": " + error);
  // Only the file name goes in, and it becomes the recipe's name. Parse and Render put it at the
  // front of their own messages, which is why those errors are passed to Fail without the path,
  // unlike the read and write errors.
  const auto recipe = sky::RecipeParser::Parse(*text, recipePath.filename().string(), &error);
  if (!recipe) return Fail(error);
  const std::vector<float> samples = sky::Synth::Render(*recipe, &error);
  // An empty result is how Render reports a silent recipe, so no WAV without samples is ever
  // written.
  if (samples.empty()) return Fail(error);
  std::error_code made;
  // A bare name such as out.wav has no parent path, and asking to create an empty path would
  // report an error. Directories that already exist are not an error, so made stays clear for
  // them.
  if (outPath.has_parent_path()) std::filesystem::create_directories(outPath.parent_path(), made);
  if (made) return Fail(outPath.parent_path().string() + ": " + made.message());
  if (!sky::Files::WriteAtomic(outPath.string(), sky::WaveFile::Encode(samples, sky::Synth::kSampleRate), &error))
    return Fail(outPath.string() + ": " + error);
  // Cooked files are read by whoever runs the game, like any other build output.
  std::filesystem::permissions(outPath,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                               made);
  return 0;
}
