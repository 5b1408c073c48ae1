#include "host/sound/streamclip.h"

#include <speex/speex_resampler.h>

#include <cmath>
#include <memory>

namespace murko {

namespace {

// Good enough that no aliasing is heard in the 8-bit clips, quick enough for every clip at start-up.
constexpr int kQuality = SPEEX_RESAMPLER_QUALITY_DEFAULT;

std::vector<qint16> monoSamples(const SoundClip& clip) {
  const bool u8 = clip.format.sampleFormat() == SoundFormat::UInt8;
  const int channels = std::max(1, clip.format.channelCount());
  const auto frames = static_cast<size_t>(clip.sampleCount());
  std::vector<qint16> mono(frames);
  const auto* s16 = reinterpret_cast<const qint16*>(clip.pcm.constData());
  const auto* u8s = reinterpret_cast<const quint8*>(clip.pcm.constData());
  for (size_t i = 0; i < frames; ++i) {
    int sum = 0;
    for (int c = 0; c < channels; ++c) {
      const size_t at = i * static_cast<size_t>(channels) + static_cast<size_t>(c);
      sum += u8 ? (int(u8s[at]) - 128) * 256 : int(s16[at]);
    }
    mono[i] = static_cast<qint16>(sum / channels);
  }
  return mono;
}

}  // namespace

std::vector<qint16> toStreamFormat(const SoundClip& clip, int rate, bool seamless) {
  if (clip.isEmpty() || rate <= 0) return {};
  std::vector<qint16> in = monoSamples(clip);
  const int from = clip.format.sampleRate();
  if (from == rate) return in;

  const auto n = static_cast<spx_uint32_t>(in.size());
  const auto length = static_cast<spx_uint32_t>(std::llround(double(n) * rate / from));
  if (length == 0) return {};
  int error = 0;
  // A seamless clip is resampled at exactly n : length, so that one period comes out whole.
  std::unique_ptr<SpeexResamplerState, void (*)(SpeexResamplerState*)> resampler(
      seamless
          ? speex_resampler_init_frac(1, n, length, static_cast<spx_uint32_t>(from), static_cast<spx_uint32_t>(rate),
                                      kQuality, &error)
          : speex_resampler_init(1, static_cast<spx_uint32_t>(from), static_cast<spx_uint32_t>(rate), kQuality, &error),
      speex_resampler_destroy);
  if (!resampler) return {};
  speex_resampler_skip_zeros(resampler.get());
  const auto latency = static_cast<size_t>(speex_resampler_get_input_latency(resampler.get()));

  // Seamless: two periods and the filter's reach into a third; the second period is the one
  // whose filter saw the clip's own end before it and its own start after it.
  std::vector<qint16> input;
  if (seamless) {
    input.reserve(2 * in.size() + latency + 1);
    input.insert(input.end(), in.begin(), in.end());
    input.insert(input.end(), in.begin(), in.end());
    for (size_t i = 0; i <= latency; ++i) input.push_back(in[i % in.size()]);
  } else {
    input = std::move(in);
    input.resize(input.size() + latency + 1, 0);  // lets the filter's tail out
  }
  const size_t wanted = seamless ? 2 * size_t(length) : size_t(length);
  std::vector<qint16> out(wanted + 64);
  auto inLength = static_cast<spx_uint32_t>(input.size());
  auto outLength = static_cast<spx_uint32_t>(out.size());
  speex_resampler_process_int(resampler.get(), 0, input.data(), &inLength, out.data(), &outLength);
  out.resize(std::min<size_t>(outLength, wanted));
  if (seamless) {
    if (out.size() < wanted) return {};
    return {out.begin() + length, out.end()};
  }
  return out;
}

}  // namespace murko
