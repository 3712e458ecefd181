/*
 * Keeps a run of input as numbered frames and converts it to and from a line-based text. Add
 * leaves out frames that bring nothing new, so gaps in the indices are normal and the total is
 * kept apart from the stored frames. Write and Read must agree on each letter and on the order:
 * first line, headers, count, frames, "end". Save and Load wrap them for files. On failure Read
 * and Load write through p_error unchecked, so it must not be null.
 */
#include "engine/scene/InputTape.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/io/Files.h"

namespace sky {
namespace {

constexpr const char* kMagic = "skysplit replay";

// Floats in hexadecimal: written and read back bit for bit.
std::string Exact(float p_value) {
  char text[48];
  // Widening a float to double loses nothing, so narrowing it again in ParseExact gives back the
  // same value.
  std::snprintf(text, sizeof text, "%a", static_cast<double>(p_value));
  return text;
}

bool ParseExact(const std::string& p_text, float& p_out) {
  char* end = nullptr;
  const double value = std::strtod(p_text.c_str(), &end);
  // Parsing has to reach the end of the text, so trailing characters are refused. Empty text needs
  // its own test, because there end already points at the terminator.
  if (p_text.empty() || *end != '\0') return false;
  p_out = static_cast<float>(value);
  return true;
}

// Key names may hold blanks ("left shift"): written with %20, and % itself as %25.
std::string EscapeKey(const std::string& p_key) {
  std::string out;
  // Read splits a frame line at blanks, so a raw blank would cut the name in two. "50% up" becomes
  // "50%25%20up".
  for (char c : p_key) out += c == ' ' ? "%20" : c == '%' ? "%25" : std::string(1, c);
  return out;
}

// Goes through the text once and never decodes its own output: "%2520" becomes "%20", not a blank.
// Any other use of % is kept as it stands.
std::string UnescapeKey(const std::string& p_text) {
  std::string out;
  for (size_t i = 0; i < p_text.size(); ++i) {
    const bool blank = p_text.compare(i, 3, "%20") == 0;
    if (blank || p_text.compare(i, 3, "%25") == 0) {
      out += blank ? ' ' : '%';
      i += 2;
    } else {
      out += p_text[i];
    }
  }
  return out;
}

char PointerLetter(PointerEvent::Type p_type) {
  switch (p_type) {
    case PointerEvent::Type::Down: return 'd';
    case PointerEvent::Type::Move: return 'm';
    case PointerEvent::Type::Up: return 'u';
  }
  return 'm';
}

}  // namespace

// The first match wins. Read appends headers without looking for duplicates, so a key may occur
// twice after loading.
std::optional<std::string> InputTape::Header(const std::string& p_key) const {
  for (const auto& [key, value] : header)
    if (key == p_key) return value;
  return std::nullopt;
}

// Write puts key and value on one line and Read splits it at the first blank. A key must therefore
// hold no blank and not be "f" or "frames", and neither part may hold a line break.
void InputTape::SetHeader(const std::string& p_key, const std::string& p_value) {
  for (auto& [key, value] : header)
    if (key == p_key) {
      value = p_value;
      return;
    }
  header.emplace_back(p_key, p_value);
}

void InputTape::Add(Frame p_frame) {
  // Counts the frame even if it is dropped below, and replaces any index the caller set.
  p_frame.index = _frameCount++;
  // The last stored step is also the previous frame's step, since a frame is dropped only when the
  // two are equal. Three equal steps with a key change in the third store frames 0 and 2, with a
  // count of 3. The first frame is always stored, which gives playback a step to repeat.
  const bool sameStep = !_frames.empty() && _frames.back().delta == p_frame.delta;
  if (sameStep && !p_frame.cleared && !p_frame.clock && p_frame.pointer.empty() && p_frame.keys.empty() &&
      p_frame.pressed.empty() && !p_frame.stick && !p_frame.device)
    return;
  _frames.push_back(std::move(p_frame));
}

void InputTape::Write(std::ostream& p_out) const {
  p_out << kMagic << '\n';
  for (const auto& [key, value] : header) p_out << key << ' ' << value << '\n';
  // Written on its own because frames dropped at the end of the run leave no line behind.
  p_out << "frames " << _frameCount << '\n';
  for (const Frame& frame : _frames) {
    p_out << "f " << frame.index << ' ' << Exact(frame.delta);
    if (frame.cleared) p_out << " x";
    if (frame.clock) p_out << " c " << *frame.clock;
    for (const PointerEvent& event : frame.pointer)
      p_out << ' ' << PointerLetter(event.type) << ' ' << Exact(event.world.x) << ' ' << Exact(event.world.y);
    for (const auto& [key, down] : frame.keys) p_out << ' ' << (down ? "k+" : "k-") << EscapeKey(key);
    for (const std::string& key : frame.pressed) p_out << " p+" << EscapeKey(key);
    if (frame.stick) p_out << " s " << Exact(frame.stick->x) << ' ' << Exact(frame.stick->y);
    if (frame.device) p_out << " v " << *frame.device;
    p_out << '\n';
  }
  p_out << "end\n";
}

// The old content goes first, so after a failure the tape holds whatever was read up to the bad
// line.
bool InputTape::Read(std::istream& p_in, std::string* p_error) {
  header.clear();
  _frames.clear();
  _frameCount = 0;
  std::string line;
  long number = 1;
  auto fail = [&](const std::string& p_what) {
    *p_error = "line " + std::to_string(number) + ": " + p_what;
    return false;
  };
  if (!std::getline(p_in, line) || line != kMagic) return fail("not a replay (it starts with \"" + std::string(kMagic) + "\")");
  // -1 means that the count has not been read yet. Until then, lines not starting with "f" are
  // headers; afterwards only frames and "end" are accepted.
  long declared = -1;
  bool ended = false;
  while (std::getline(p_in, line)) {
    ++number;
    if (line == "end") {
      ended = true;
      break;
    }
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word != "f") {
      if (declared >= 0) return fail("a frame expected");
      if (word == "frames") {
        if (!(words >> declared) || declared < 0) return fail("frames takes a count");
        continue;
      }
      // Everything after the first blank is the value, further blanks included: "map Level 2"
      // gives the key "map" and the value "Level 2".
      const size_t blank = line.find(' ');
      header.emplace_back(line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1));
      continue;
    }
    Frame frame;
    std::string delta;
    // While reading, _frameCount is the lowest index allowed next: after frame 4 it is 5, so 4 is
    // refused and 9 passes if the count is above 9. A frame before the count line fails too, as
    // declared is still -1.
    if (!(words >> frame.index >> delta) || !ParseExact(delta, frame.delta) || frame.index < _frameCount ||
        frame.index >= declared)
      return fail("a frame is \"f INDEX STEP ...\" with indices rising below the count");
    while (words >> word) {
      if (word == "x") {
        frame.cleared = true;
      } else if (word == "c") {
        int64_t ticks = 0;
        if (!(words >> ticks)) return fail("c takes the clock's ticks");
        frame.clock = ticks;
      } else if (word == "d" || word == "m" || word == "u") {
        std::string x, y;
        PointerEvent event{word == "d" ? PointerEvent::Type::Down : word == "u" ? PointerEvent::Type::Up : PointerEvent::Type::Move, {}};
        if (!(words >> x >> y) || !ParseExact(x, event.world.x) || !ParseExact(y, event.world.y))
          return fail(word + " takes two coordinates");
        frame.pointer.push_back(event);
      } else if (word.size() > 2 && (word.rfind("k+", 0) == 0 || word.rfind("k-", 0) == 0)) {
        frame.keys.emplace_back(UnescapeKey(word.substr(2)), word[1] == '+');
      } else if (word.size() > 2 && word.rfind("p+", 0) == 0) {
        frame.pressed.push_back(UnescapeKey(word.substr(2)));
      } else if (word == "s") {
        std::string x, y;
        Vec2 stick;
        if (!(words >> x >> y) || !ParseExact(x, stick.x) || !ParseExact(y, stick.y)) return fail("s takes two values");
        frame.stick = stick;
      } else if (word == "v") {
        int device = 0;
        // The range matches the four Input::Device values. PlayFrame casts the number without a
        // test, so a new device has to widen this check.
        if (!(words >> device) || device < 0 || device > 3) return fail("v takes a device 0 to 3");
        frame.device = device;
      } else {
        return fail("\"" + word + "\" is no input");
      }
    }
    _frameCount = frame.index + 1;
    _frames.push_back(std::move(frame));
  }
  // Distinguishes a complete tape from one whose last lines are lost, even if each line that was
  // read is valid.
  if (!ended) return fail("the replay is cut short (no \"end\")");
  if (declared < 0) return fail("no frame count");
  // Replaces the running value, so that unstored frames after the last stored one count again.
  _frameCount = declared;
  return true;
}

bool InputTape::Save(const std::string& p_path, std::string* p_error) const {
  std::ostringstream text;
  Write(text);
  // The whole text is built in memory first and handed over in one call.
  return Files::WriteAtomic(p_path, text.str(), p_error);
}

bool InputTape::Load(const std::string& p_path, std::string* p_error) {
  std::ifstream in(p_path, std::ios::binary);
  if (!in) {
    *p_error = "cannot read " + p_path;
    return false;
  }
  std::string error;
  if (Read(in, &error)) return true;
  *p_error = p_path + ", " + error;
  return false;
}

}  // namespace sky
