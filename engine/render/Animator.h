#pragma once
// A small state machine declared in a template that drives node properties over keyframes:
//
//   <Animator default="folded">
//     <Bool name="m_active"/>
//     <State name="folded"/>
//     <State name="open" loop="false">
//       <Track node="left" property="rot"><Key t="0" value="0"/><Key t="0.3" value="90"/></Track>
//     </State>
//     <Transition from="folded" to="open" bool="m_active" is="true"/>
//     <Transition from="open" to="folded" bool="m_active" is="false"/>
//     <Transition from="flash" to="folded" onEnd="true"/>
//   </Animator>
//
// Properties: pos, scale, rot (local), color and alpha (of the node's sprite or UI graphic), active
// (stepped). Keys are interpolated linearly. Enabling the animator starts its default state;
// disabling it puts every animated property back as it was before the animator first ran.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class ColorTarget;

class Animator : public Component {
 public:
  void SetBool(std::string_view p_name, bool p_value);
  bool GetBool(std::string_view p_name) const;
  /// Starts the named state from its beginning at once.
  void Play(std::string_view p_state);
  /// The current state's name (empty when the animator has none).
  const std::string& currentState() const;
  /// Seconds into the current state.
  float stateTime() const { return _time; }
  /// True while a non-looping state has not reached its end.
  bool isRunning() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Bind(Fields& p_fields) override;
  void Load(const Props& p_props) override;

 private:
  enum class Property { Position, Scale, Rotation, Color, Alpha, Active };
  struct Key {
    float time;
    float value[4];
  };
  struct Track {
    std::string path;
    Property property;
    std::vector<Key> keys;
    Node* target = nullptr;
    ColorTarget* color = nullptr;
    float rest[4] = {};
  };
  struct State {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
  };
  struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    int param = -1;  // -1: no condition
    bool value = true;
    bool onEnd = false;
  };
  struct Param {
    std::string name;
    bool value = false;
  };

  int FindState(std::string_view p_name) const;
  int FindParam(std::string_view p_name) const;
  void Bind();
  void Enter(int p_state);
  void Apply();
  void Read(Track& p_track, float (&p_out)[4]) const;
  void Write(Track& p_track, const float (&p_value)[4]);
  bool TakeTransition();
  bool ParseTrack(const Props& p_props, Track& p_track);

  std::vector<State> _states;
  std::vector<Transition> _transitions;
  std::vector<Param> _params;
  int _default = 0;
  int _current = -1;
  float _time = 0;
  bool _bound = false;
  bool _unscaled = false;
};

}  // namespace sky
