#include "pictures/picture_drawings.h"

#include <QPainter>
#include <QSize>
#include <array>
#include <cstddef>

#include "pictures/button_icons.h"
#include "pictures/icon_style.h"
#include "pictures/kind_icons.h"
#include "pictures/mascot.h"
#include "pictures/message_card.h"
#include "pictures/paint_box_icons.h"
#include "pictures/sound_icons.h"

namespace pictures {

namespace {

struct PictureDrawing {
  Picture picture;
  QSize size;
  void (*draw)(QPainter&);
};

// Every picture on a transparent ground, with the size the program shows it at. Its file name
// comes from the program's own list, so the two cannot name a picture differently.
constexpr auto kPictures = std::to_array<PictureDrawing>({
    {Picture::Open, {46, 50}, DrawOpenIcon},
    {Picture::Delete, {53, 50}, DrawDeleteIcon},
    {Picture::Colour, {62, 50}, DrawColourIcon},
    {Picture::Design, {60, 50}, DrawDesignIcon},
    {Picture::End, {54, 50}, DrawEndIcon},
    {Picture::New, {48, 50}, DrawNewIcon},
    {Picture::Save, {54, 50}, DrawSaveIcon},
    {Picture::Esc, {48, 50}, DrawEscIcon},
    {Picture::Ok, {64, 50}, DrawOkIcon},
    {Picture::Printer, {52, 50}, DrawPrinterIcon},
    {Picture::SoundOn, {43, 43}, DrawSoundOnIcon},
    {Picture::SoundOff, {40, 40}, DrawSoundOffIcon},
    {Picture::MessageCard, {200, 100}, DrawMessageCard},
    {Picture::Copy, {92, 50}, DrawCopyIcon},
    {Picture::Mirror, {92, 50}, DrawMirrorIcon},
    {Picture::Continue, {92, 50}, DrawContinueIcon},
    {Picture::UpsideDown, {92, 50}, DrawUpsideDownIcon},
    {Picture::TiltRight, {92, 50}, DrawTurnRightIcon},
    {Picture::TiltLeft, {92, 50}, DrawTurnLeftIcon},
    {Picture::Help, {69, 50}, DrawHelpIcon},
    {Picture::Mascot, {342, 337}, DrawLargeMascot},
    {Picture::SmallMascot, {93, 71}, DrawSmallMascot},
    {Picture::Pipette, {60, 50}, DrawPipetteIcon},
});

// One drawing for every picture the program loads, in slot order, so that none is left out and
// none is drawn twice.
constexpr bool OneDrawingPerSlot() {
  if (kPictures.size() != PictureCount) return false;
  for (std::size_t slot = 0; slot < kPictures.size(); ++slot)
    if (Slot(kPictures[slot].picture) != slot) return false;
  return true;
}
static_assert(OneDrawingPerSlot(), "every Picture needs one drawing, in slot order");

}  // namespace

QImage DrawPicture(Picture picture, QColor backdrop, qreal ratio) {
  const PictureDrawing& drawing = kPictures[Slot(picture)];
  return RenderKeyed(drawing.size, backdrop, drawing.draw, ratio);
}

QSize PictureSize(Picture picture) {
  return kPictures[Slot(picture)].size;
}

}  // namespace pictures
