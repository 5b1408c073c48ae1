#pragma once
// Flashes counted from screenshots taken over time: each small tile of a region is followed as
// its relative luminance rises and falls, and a flash is a pair of opposing changes of at least
// a tenth of the full luminance where the darker state is below 0.8. The figure of a region is
// the most flashes any one of its tiles makes in any one second.
#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace murko::e2e {

struct Frame {
  std::int64_t ms;
  QImage image;
};

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double relativeLuminance(QRgb rgb) {
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> table{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      table[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  const auto at = [&](int channel) { return linear[static_cast<std::size_t>(channel)]; };
  return 0.2126 * at(qRed(rgb)) + 0.7152 * at(qGreen(rgb)) + 0.0722 * at(qBlue(rgb));
}

// The moments (ms) at which a series of luminances turns by a flash's half: rises and falls
// of at least 0.1, each opposite to the one before.
inline std::vector<std::int64_t> luminanceTransitions(const std::vector<std::int64_t>& ms,
                                                      const std::vector<double>& level) {
  constexpr double kStep = 0.1, kBright = 0.8;
  std::vector<std::int64_t> out;
  if (level.empty()) return out;
  int direction = 0;  // of the last transition
  double low = level[0], high = level[0], extreme = level[0];
  for (std::size_t i = 1; i < level.size(); ++i) {
    const double v = level[i];
    if (direction == 0) {
      low = std::min(low, v);
      high = std::max(high, v);
      if (v - low >= kStep && low < kBright) direction = 1;
      else if (high - v >= kStep && v < kBright) direction = -1;
      if (direction != 0) {
        out.push_back(ms[i]);
        extreme = v;
      }
      continue;
    }
    if (direction > 0) {
      if (v > extreme) extreme = v;
      else if (extreme - v >= kStep && v < kBright) {
        out.push_back(ms[i]);
        direction = -1;
        extreme = v;
      }
    } else {
      if (v < extreme) extreme = v;
      else if (v - extreme >= kStep && extreme < kBright) {
        out.push_back(ms[i]);
        direction = 1;
        extreme = v;
      }
    }
  }
  return out;
}

// The most transitions that fall within any one second.
inline int mostInOneSecond(const std::vector<std::int64_t>& at) {
  int most = 0;
  for (std::size_t i = 0, j = 0; i < at.size(); ++i) {
    while (at[i] - at[j] >= 1000) ++j;
    most = std::max(most, static_cast<int>(i - j + 1));
  }
  return most;
}

struct FlashFigure {
  double flashesPerSecond = 0;  // the worst tile's most flashes in any one second
  double averagePerSecond = 0;  // that tile's flashes over the whole recording
  QPoint tile;                  // its top left
};

// The worst tile of `region` over the frames, leaving out tiles that touch `besides`; tiles of
// `tile` pixels.
inline FlashFigure measureFlashes(const QList<Frame>& frames, const QRect& region, const QList<QRect>& besides = {},
                                  int tile = 6) {
  FlashFigure worst;
  if (frames.size() < 2) return worst;
  std::vector<std::int64_t> ms;
  for (const Frame& f : frames) ms.push_back(f.ms);
  const double seconds = std::max(1.0, static_cast<double>(ms.back() - ms.front()) / 1000.0);
  for (int y = region.top(); y + tile <= region.bottom() + 1; y += tile)
    for (int x = region.left(); x + tile <= region.right() + 1; x += tile) {
      const QRect here(x, y, tile, tile);
      if (std::any_of(besides.begin(), besides.end(), [&](const QRect& r) { return r.intersects(here); })) continue;
      std::vector<double> level;
      level.reserve(frames.size());
      for (const Frame& f : frames) {
        double sum = 0;
        for (int dy = 0; dy < tile; ++dy) {
          const QRgb* line = reinterpret_cast<const QRgb*>(f.image.constScanLine(y + dy));
          for (int dx = 0; dx < tile; ++dx) sum += relativeLuminance(line[x + dx]);
        }
        level.push_back(sum / (tile * tile));
      }
      const std::vector<std::int64_t> turns = luminanceTransitions(ms, level);
      const double perSecond = mostInOneSecond(turns) / 2.0;
      if (perSecond > worst.flashesPerSecond) {
        worst.flashesPerSecond = perSecond;
        worst.averagePerSecond = static_cast<double>(turns.size()) / 2.0 / seconds;
        worst.tile = QPoint(x, y);
      }
    }
  return worst;
}

}  // namespace murko::e2e
