#pragma once
// The four background themes, in the order they follow each other every ten levels.
namespace sky {

enum class BGScene { EARTH = 0, ICEBOUNCE = 1, SPACE = 2, VOLCANO = 3 };

}  // namespace sky
