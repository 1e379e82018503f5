#pragma once
// Which screen is active.
#include <cstdint>

// Values below msDesign are the modes outside the designer; 1 to 3 are the exercise screens.
// The gaps are kept so that range tests read naturally.
enum TAppMode : std::uint8_t {
  msStart = 1,
  msPainting = 2,
  msDone = 3,
  msChoose = 4,
  msChooseKind = 5,
  msDesign = 11,
  msDesignRepeat = 20,
};
