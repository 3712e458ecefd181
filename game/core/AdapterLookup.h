#pragma once
// The one adapter of kind T on a node, attached on first use, so every subscriber shares it.
#include "engine/io/Log.h"
#include "engine/scene/Node.h"

namespace sky {

template <typename T>
T* GetOrAddAdapter(Node* p_node, const char* p_kind) {
  if (p_node == nullptr) {
    Log::Error("{}::Get: no node", p_kind);
    return nullptr;
  }
  if (T* existing = p_node->GetComponent<T>()) return existing;
  return p_node->AddComponent<T>();
}

}  // namespace sky
