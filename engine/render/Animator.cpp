/*
 * Turns declared states, keyframe tracks and transitions into property writes on nodes. Load fills
 * the state, parameter and transition lists, with transitions holding indices into the other two.
 * The first enable resolves track paths to nodes and records their rest values, then enters the
 * default state. From then on LateUpdate follows transitions, advances the clock and applies the
 * current state's tracks at the new time. Bools set from outside are only stored and take effect
 * at the next LateUpdate. Disabling writes the rest values back and leaves no current state.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/io/Log.h"
#include "engine/render/ColorTarget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

struct PropertyName {
  std::string_view name;
  int property;  // Animator::Property
};
// The numbers are the positions in Animator::Property, and ParseTrack casts them straight to it,
// so reordering that enum means renumbering here.
constexpr PropertyName kProperties[] = {{"pos", 0}, {"scale", 1}, {"rot", 2}, {"color", 3}, {"alpha", 4}, {"active", 5}};

// currentState returns a reference, so the case without a state needs a string that outlives the
// call.
const std::string kNoState;

// std::fmod(p_time, p_length) for 0 < p_length <= p_time, bit for bit, at a fraction of the
// library's cost. The remainder is exact, and so is every step here in double: the whole
// rounds times the length (under 2^20 rounds, 44 bits), the difference, the one correction.
float Remainder(float p_time, float p_length) {
  // In the second round the difference alone is exact: the two are within a factor of two.
  if (p_time < 2.0f * p_length) return p_time - p_length;
  const double x = p_time, length = p_length;
  const double quotient = x / length;
  // Written as a negated comparison so that a NaN quotient also goes to the library.
  if (!(quotient < 1048576.0)) return std::fmod(p_time, p_length);
  // Positive here: cutting off the fraction is the floor.
  const double rounds = static_cast<double>(static_cast<int64_t>(quotient));
  // For 7.5 over 2 the quotient is 3.75, so 3 whole rounds are taken off and 1.5 remains.
  double rest = x - rounds * length;
  // A quotient just below a whole number can round up to it in double. That takes off one round
  // too many and leaves a negative rest, which one length repairs.
  if (rest < 0) rest += length;
  else if (rest >= length) rest -= length;
  return static_cast<float>(rest);
}

}  // namespace

// With duplicate names the first declared state wins. The result is -1 for an unknown name, so
// callers must check it before indexing.
int Animator::FindState(std::string_view p_name) const {
  for (size_t i = 0; i < _states.size(); ++i)
    if (_states[i].name == p_name) return static_cast<int>(i);
  return -1;
}

int Animator::FindParam(std::string_view p_name) const {
  for (size_t i = 0; i < _params.size(); ++i)
    if (_params[i].name == p_name) return static_cast<int>(i);
  return -1;
}

void Animator::SetBool(std::string_view p_name, bool p_value) {
  const int index = FindParam(p_name);
  if (index < 0) {
    Log::Warning("{}: the animator has no bool parameter \"{}\"", node()->Path(), p_name);
    return;
  }
  _params[static_cast<size_t>(index)].value = p_value;
}

// An unknown name reads as false without a warning, unlike in SetBool.
bool Animator::GetBool(std::string_view p_name) const {
  const int index = FindParam(p_name);
  return index >= 0 && _params[static_cast<size_t>(index)].value;
}

// Naming the state that is already current restarts it, since Enter resets the clock regardless.
void Animator::Play(std::string_view p_state) {
  const int index = FindState(p_state);
  if (index < 0) {
    Log::Warning("{}: the animator has no state \"{}\"", node()->Path(), p_state);
    return;
  }
  // Nothing may be posed while disabled: the rest values have been put back, and the next enable
  // starts the default state anyway.
  if (!isActiveAndEnabled()) return;
  Enter(index);
}

const std::string& Animator::currentState() const {
  return _current >= 0 ? _states[static_cast<size_t>(_current)].name : kNoState;
}

bool Animator::isRunning() const {
  if (_current < 0) return false;
  const State& state = _states[static_cast<size_t>(_current)];
  // A state of length 0.3 is running at 0.29 and finished at 0.3. One of length 0 is never
  // running.
  return !state.loop && _time < state.length;
}

// Runs once, before the first Enter, so the rest values of all tracks are read before any track
// has written. Two tracks on the same property therefore hold the same rest value, and the order
// of restoring them does not matter.
void Animator::Bind() {
  _bound = true;
  for (State& state : _states)
    for (Track& track : state.tracks) {
      track.target = track.path.empty() || track.path == "." ? node() : node()->Find(track.path);
      if (!track.target) {
        Log::Error("{}: animator state \"{}\" names no node \"{}\"", node()->Path(), state.name, track.path);
        // The target stays null, and Read and Write skip such a track, so the rest of the state
        // still plays.
        continue;
      }
      if (track.property == Property::Color || track.property == Property::Alpha) {
        track.color = track.target->GetComponent<ColorTarget>();
        if (!track.color) Log::Error("{}: animator track on \"{}\" wants a colour, but it has none", node()->Path(), track.path);
      }
      Read(track, track.rest);
    }
}

void Animator::OnEnable() {
  // Binding again on a later enable would replace the original rest values with whatever the nodes
  // hold by then.
  if (!_bound) Bind();
  if (_states.empty()) return;
  Enter(_default);
}

void Animator::OnDisable() {
  // Goes through all states, not just the current one, because a property moved by an earlier
  // state keeps its last value when the next state has no track for it.
  for (State& state : _states)
    for (Track& track : state.tracks) {
      // Its own node is already going inactive: putting "active" back would fight that.
      if (track.property == Property::Active && track.target == node()) continue;
      Write(track, track.rest);
    }
  // With no current state, LateUpdate returns at once and currentState reports no name.
  _current = -1;
}

void Animator::Enter(int p_state) {
  _current = p_state;
  _time = 0;
  // Poses the nodes at time 0 immediately, so whoever reads them after Play or an enable already
  // sees the new state.
  Apply();
}

void Animator::LateUpdate() {
  if (_current < 0) return;
  // A chain of transitions settles within as many steps as there are states.
  if (!_transitions.empty())
    for (size_t i = 0; i <= _states.size() && TakeTransition(); ++i) {}
  // Transitions are tested before the clock moves. A state that reaches its end is thus posed
  // there for one frame before an onEnd transition leaves it, and a state entered in this call
  // still advances by this frame's time.
  _time += _unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  Apply();
}

// Takes the first transition in declaration order whose conditions all hold, so earlier ones have
// priority. Returns whether the state changed, which lets LateUpdate chain further steps.
bool Animator::TakeTransition() {
  const State& state = _states[static_cast<size_t>(_current)];
  for (const Transition& t : _transitions) {
    if (t.from >= 0 && t.from != _current) continue;
    // Without this, a transition from any state whose bool stays set would re-enter its own target
    // on each pass and hold it at the beginning.
    if (t.from < 0 && t.to == _current) continue;
    if (t.param >= 0 && _params[static_cast<size_t>(t.param)].value != t.value) continue;
    // A looping state has no end, so onEnd never fires from it. A state of length 0 counts as
    // ended as soon as it is entered.
    if (t.onEnd && (state.loop || _time < state.length)) continue;
    Enter(t.to);
    return true;
  }
  return false;
}

void Animator::Apply() {
  State& state = _states[static_cast<size_t>(_current)];
  float t = _time;
  // fmod of a time still inside the first round is the time itself: only later rounds pay.
  if (state.length > 0 && !state.loop) t = std::min(_time, state.length);
  else if (state.length > 0 && _time >= state.length) t = Remainder(_time, state.length);
  else if (state.length > 0 && std::fabs(_time) >= state.length) t = std::fmod(_time, state.length);
  for (Track& track : state.tracks) {
    if (track.keys.empty()) continue;
    // The first key after t: a few keys, walked in order.
    const Key* const begin = track.keys.data();
    const Key* const end = begin + track.keys.size();
    const Key* next = begin;
    while (next != end && !(next->time > t)) ++next;
    float value[4];
    // Before the first key its value is used, and after the last key that one is held. Active
    // takes the key already passed, so it switches exactly at key times.
    if (next == begin || next == end || track.property == Property::Active) {
      const Key& key = next == begin ? *next : *(next - 1);
      for (int i = 0; i < 4; ++i) value[i] = key.value[i];
    } else {
      const Key& a = *(next - 1);
      const Key& b = *next;
      // The divisor is positive even with duplicate key times, since a.time <= t < b.time. With
      // keys 0 at 0 s and 90 at 0.3 s, t = 0.1 gives f = 1/3 and the value 30.
      const float f = (t - a.time) / (b.time - a.time);
      for (int i = 0; i < 4; ++i) value[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    }
    Write(track, value);
  }
}

void Animator::Read(Track& p_track, float (&p_out)[4]) const {
  Node* n = p_track.target;
  if (!n) return;
  switch (p_track.property) {
    case Property::Position: p_out[0] = n->localPosition().x; p_out[1] = n->localPosition().y; break;
    case Property::Scale: p_out[0] = n->localScale().x; p_out[1] = n->localScale().y; break;
    case Property::Rotation: p_out[0] = n->localRotation(); break;
    case Property::Active: p_out[0] = n->activeSelf() ? 1.0f : 0.0f; break;
    case Property::Color:
    case Property::Alpha:
      if (!p_track.color) break;
      const Color c = p_track.color->color();
      p_out[0] = c.r; p_out[1] = c.g; p_out[2] = c.b; p_out[3] = c.a;
      // Alpha tracks keep their value in slot 0, as their keys do, and Write expects it there.
      if (p_track.property == Property::Alpha) p_out[0] = c.a;
      break;
  }
}

void Animator::Write(Track& p_track, const float (&p_value)[4]) {
  Node* n = p_track.target;
  if (!n) return;
  switch (p_track.property) {
    case Property::Position: n->SetLocalPosition({p_value[0], p_value[1]}); break;
    case Property::Scale: n->SetLocalScale({p_value[0], p_value[1]}); break;
    case Property::Rotation: n->SetLocalRotation(p_value[0]); break;
    case Property::Active: n->SetActive(p_value[0] >= 0.5f); break;
    case Property::Color:
      if (p_track.color) p_track.color->SetColor({p_value[0], p_value[1], p_value[2], p_value[3]});
      break;
    case Property::Alpha:
      if (!p_track.color) break;
      // Starts from the present colour so that only the alpha changes. If a state has both a color
      // and an alpha track on one node, the later one decides the alpha.
      Color c = p_track.color->color();
      c.a = p_value[0];
      p_track.color->SetColor(c);
      break;
  }
}

bool Animator::ParseTrack(const Props& p_props, Track& p_track) {
  const std::string property = p_props.String("property");
  const auto* found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                   [&](const PropertyName& p) { return p.name == property; });
  if (found == std::end(kProperties)) {
    Log::Error("{}: <Track> property \"{}\" is not one of pos, scale, rot, color, alpha, active", p_props.path(), property);
    return false;
  }
  p_track.property = static_cast<Property>(found->property);
  p_track.path = p_props.String("node", ".");
  for (const Props& k : p_props.Children("Key")) {
    Key key{k.Float("t"), {0, 0, 0, 0}};
    const std::string text = k.String("value");
    bool ok = true;
    switch (p_track.property) {
      case Property::Position:
      case Property::Scale: {
        Vec2 v;
        ok = Props::ParseVector(text, v);
        key.value[0] = v.x;
        key.value[1] = v.y;
        break;
      }
      case Property::Rotation:
      case Property::Alpha: ok = Props::ParseFloat(text, key.value[0]); break;
      case Property::Active: key.value[0] = k.Bool("value") ? 1.0f : 0.0f; break;
      case Property::Color: {
        Color c;
        ok = Color::Parse(text, c);
        key.value[0] = c.r; key.value[1] = c.g; key.value[2] = c.b; key.value[3] = c.a;
        break;
      }
    }
    if (!ok) {
      Log::Error("{}: <Key> value \"{}\" does not fit property {}", p_props.path(), text, property);
      // Only the bad key is dropped; the track goes on with the others.
      continue;
    }
    p_track.keys.push_back(key);
  }
  // Apply walks the keys in time order, and Load takes the last one as the track's end. Keys with
  // equal times keep their declared order, which makes a jump: the value runs up to the first and
  // continues from the last.
  std::stable_sort(p_track.keys.begin(), p_track.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  return true;
}

void Animator::Bind(Fields& p_fields) {
  p_fields.Value("unscaled", _unscaled);
  p_fields.Show("state", [this] { return currentState(); });
}

// The order matters: bools and states come first because the default and the transitions are
// resolved to indices in those lists.
void Animator::Load(const Props& p_props) {
  for (const Props& b : p_props.Children("Bool")) _params.push_back({b.String("name"), b.Bool("value")});
  for (const Props& s : p_props.Children("State")) {
    State state;
    state.name = s.String("name");
    state.loop = s.Bool("loop", false);
    for (const Props& t : s.Children("Track")) {
      Track track;
      if (!ParseTrack(t, track)) continue;
      if (!track.keys.empty()) state.length = std::max(state.length, track.keys.back().time);
      state.tracks.push_back(std::move(track));
    }
    // A declared length overrides the latest key time. A shorter one cuts the animation off, a
    // longer one holds the last keys, and a state without tracks can serve as a pure delay.
    state.length = s.Float("length", state.length);
    _states.push_back(std::move(state));
  }
  if (p_props.Has("default")) {
    const int index = FindState(p_props.String("default"));
    if (index < 0) Log::Error("{}: <Animator> default state \"{}\" is not declared", p_props.path(), p_props.String("default"));
    // An undeclared default falls back to the first state.
    _default = std::max(0, index);
  }
  for (const Props& t : p_props.Children("Transition")) {
    Transition transition;
    const std::string from = t.String("from", "any");
    transition.from = from == "any" ? -1 : FindState(from);
    transition.to = FindState(t.String("to"));
    transition.onEnd = t.Bool("onEnd", false);
    if (t.Has("bool")) {
      transition.param = FindParam(t.String("bool"));
      transition.value = t.Bool("is", true);
    }
    // An unknown bool leaves param at -1, which TakeTransition reads as no condition, so it has to
    // be rejected here.
    const bool badParam = t.Has("bool") && transition.param < 0;
    if ((from != "any" && transition.from < 0) || transition.to < 0 || badParam) {
      Log::Error("{}: <Transition> from \"{}\" to \"{}\" names an undeclared state or bool", p_props.path(), from,
                 t.String("to"));
      continue;
    }
    _transitions.push_back(transition);
  }
}

}  // namespace sky
