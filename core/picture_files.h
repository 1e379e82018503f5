#pragma once
// The pictures beside the program, by name: the one list that the program reads and the picture
// generator draws. Order is load order: the first one missing is the one a failed start names.
#include <array>
#include <cstddef>
#include <cstdint>

enum class Picture : std::uint8_t {
  Open,
  Delete,
  Colour,
  Design,
  End,
  New,
  Save,
  Esc,
  Ok,
  Printer,
  SoundOn,
  SoundOff,
  MessageCard,
  Copy,  // the six kind pictures follow in kind order
  Mirror,
  Continue,
  UpsideDown,
  TiltRight,
  TiltLeft,
  Help,
  Mascot,
  SmallMascot,
  Pipette,
};

constexpr std::size_t PictureCount = static_cast<std::size_t>(Picture::Pipette) + 1;

constexpr std::size_t Slot(Picture p) {
  return static_cast<std::size_t>(p);
}

// The file of every picture, indexed by Slot.
constexpr std::array<const char*, PictureCount> PictureFiles = {
    "ic_open.bmp",     "ic_delete.bmp",   "ic_color.bmp",   "ic_design.bmp", "ic_end.bmp",
    "ic_new.bmp",      "ic_save.bmp",     "ic_esc.bmp",     "ic_ok.bmp",     "ic_printer.bmp",
    "ic_SoundOn.bmp",  "ic_SoundOff.bmp", "msgscrn.bmp",    "ic_copy.bmp",   "ic_mirror.bmp",
    "ic_continue.bmp", "ic_180.bmp",      "ic_90.bmp",      "ic_270.bmp",    "ic_help.bmp",
    "zimbalu.bmp",     "zimbalu2.bmp",    "ic_pipette.bmp",
};

// The tile of the screen's background, read apart from the pictures: without it the program
// cannot lay out its screen.
constexpr const char* BackgroundTileFile = "back2.bmp";
