#pragma once
// How the last level ended.
namespace sky {

enum class SettleType { Null = 0, Win = 1, Fail = 2 };

}  // namespace sky
