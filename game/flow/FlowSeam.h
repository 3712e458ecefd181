#pragma once
// The one implementation of a seam that is registered now. A folder below the screens or the
// battle asks a seam (ScreenFlow, LevelFlow, PropFlow) instead of including the folder above; the
// class above implements it and registers itself while it lives.
namespace sky {

template <typename T> class FlowSeam {
 public:
  /// The registered implementation, or null while none lives.
  static T* Instance() { return _instance; }

 protected:
  static void Register(T* p_implementation) { _instance = p_implementation; }
  static void Unregister(const T* p_implementation) {
    if (_instance == p_implementation) _instance = nullptr;
  }

 private:
  static inline T* _instance = nullptr;
};

}  // namespace sky
