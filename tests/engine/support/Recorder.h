#pragma once
// A component that writes down every lifecycle call it gets, for tests of the frame's rules.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sky::test {

class Recorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag = "r";

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* p_what) {
    if (log) log->push_back(tag + "." + p_what);
  }
};

/// Adds a Recorder that writes into p_log under p_tag.
inline Recorder* Record(Node* p_node, std::vector<std::string>& p_log, const std::string& p_tag) {
  // Created on a node that may be active: set the sink before it can be called.
  auto made = std::make_unique<Recorder>();
  made->log = &p_log;
  made->tag = p_tag;
  return static_cast<Recorder*>(p_node->AddComponent(std::move(made)));
}

}  // namespace sky::test
