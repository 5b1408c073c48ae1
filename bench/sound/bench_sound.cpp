// Start-up cost of the sounds: every clip read from the resources and decoded into memory.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "host/sound/soundbank.h"

using namespace murko;

namespace {

// What the game does once at start-up: all 22 clips.
void BM_LoadSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank;
    benchmark::DoNotOptimize(bank.sampleCount(kLastSound));
  }
}
BENCHMARK(BM_LoadSoundBank)->Unit(benchmark::kMillisecond);

// One clip from its file bytes: 107 the longest PCM, 120 the MPEG Layer-3, 122 the one with extra chunks.
void BM_DecodeClip(benchmark::State& state) {
  const QByteArray file = SoundBank::readResource(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SoundClip clip = decodeWave(file);
    benchmark::DoNotOptimize(clip.pcm.constData());
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_DecodeClip)->Arg(107)->Arg(120)->Arg(122)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
