#pragma once
// The sound files that the build writes into the pictures folder, as the tests find them.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string BuiltSound(const std::string& name) {
  return std::string(ZIMBALU_PICTURES_DIR) + "/" + name;
}

// The whole file, or nothing when it cannot be read.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
