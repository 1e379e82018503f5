#pragma once
// The program's two pieces of music, composed here note by note.
#include "midi_file.h"

namespace make_sounds {

// "start.mid": a cheerful marimba tune over a walking bass, about five seconds, played when the
// program starts and when an exercise begins again.
Tune StartTune();

// "geschafft.mid": a brass fanfare, a rising trumpet call that ends on a long C-major chord,
// about three and a half seconds, played when an exercise is completed.
Tune SuccessFanfare();

}  // namespace make_sounds
