#pragma once
// The clips as the output stream reads them: one rate, signed 16-bit, mono.
#include <QtGlobal>

#include <vector>

#include "host/sound/soundbank.h"

namespace murko {

// The clip at the given rate (SpeexDSP's resampler). With `seamless`, the clip is resampled as
// the endless repetition it is played as, so its end runs into its start without a step: its
// length is then a whole number of samples as close as can be to the clip's own.
std::vector<qint16> toStreamFormat(const SoundClip& clip, int rate, bool seamless);

}  // namespace murko
