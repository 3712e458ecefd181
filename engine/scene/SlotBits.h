#pragma once
// One bit per update slot of the scene: which components a pass calls. Pools keep thousands of
// idle components in the list, so the passes jump over them 64 at a time instead of one by one.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sky {

class SlotBits {
 public:
  size_t size() const { return _size; }

  void PushBack(bool p_on) {
    if (_size % 64 == 0) _words.push_back(0);
    ++_size;
    Set(_size - 1, p_on);
  }
  void Set(size_t p_slot, bool p_on) {
    const uint64_t bit = uint64_t{1} << (p_slot % 64);
    if (p_on) _words[p_slot / 64] |= bit;
    else _words[p_slot / 64] &= ~bit;
  }
  bool Test(size_t p_slot) const { return (_words[p_slot / 64] >> (p_slot % 64)) & 1; }
  /// Keeps the first p_size bits (only ever shrinks).
  void Shrink(size_t p_size) {
    _size = p_size;
    _words.resize((p_size + 63) / 64);
    if (p_size % 64) _words.back() &= (uint64_t{1} << (p_size % 64)) - 1;
  }
  void Clear() {
    _words.clear();
    _size = 0;
  }
  /// The first set slot in [p_from, p_end), or p_end. Reads the bits as they are now, so a
  /// pass that calls out between two look-ups sees what the calls changed.
  size_t Next(size_t p_from, size_t p_end) const {
    if (p_from >= p_end) return p_end;
    size_t word = p_from / 64;
    uint64_t bits = _words[word] & (~uint64_t{0} << (p_from % 64));
    const size_t lastWord = (p_end - 1) / 64;
    while (!bits) {
      if (++word > lastWord) return p_end;
      bits = _words[word];
    }
    const size_t slot = word * 64 + static_cast<size_t>(std::countr_zero(bits));
    return slot < p_end ? slot : p_end;
  }

 private:
  std::vector<uint64_t> _words;
  size_t _size = 0;
};

}  // namespace sky
