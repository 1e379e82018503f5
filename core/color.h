#pragma once
// Colours as the window system stores them: red + 256 * green + 65536 * blue.
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor MakeColor(int red, int green, int blue) {
  return static_cast<TColor>(red) + 256u * static_cast<TColor>(green) +
         65536u * static_cast<TColor>(blue);
}
constexpr int RedOf(TColor c) {
  return static_cast<int>(c & 0xFFu);
}
constexpr int GreenOf(TColor c) {
  return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int BlueOf(TColor c) {
  return static_cast<int>((c >> 16) & 0xFFu);
}
