/*
 * Maps an exercise kind to its German caption.
 */
#include "exercise/kind_captions.h"

#include <array>

const char* KindCaption(TExerciseKind kind) {
  static constexpr std::array<const char*, 6> Captions = {
      "Nachmalen", "Spiegeln", "Weitermalen", "Stürzen", "Nach rechts kippen", "Nach links kippen"};
  // Kinds count from 1: kind 3 reads Captions[2], "Weitermalen".
  return IsValidKind(kind) ? Captions[kind - 1] : "";
}
