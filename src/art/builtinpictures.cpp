/*
 * Reads and writes one flat block of pictures: a header, an array of fixed-size entries sorted by
 * key, then each entry's pixels at a 64-byte aligned offset. pack() lays the block out from a map
 * of images. install() checks it with whole() and points the two file-level globals at it. find()
 * then binary-searches the entries and wraps the pixels in place. install() has to come before
 * find() can return anything.
 */
#include "art/builtinpictures.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace murko::art {
namespace {

constexpr char kMagic[8] = {'m', 'u', 'r', 'k', 'o', 'a', 'r', 't'};
constexpr quint32 kLayout = 1;
constexpr qsizetype kKeyLength = 40;  // a picture cache key: a SHA-1 in hex
constexpr quint64 kAlign = 64;

struct Header {
  char magic[8];
  quint32 layout;
  quint32 count;
};

// Sorted by key. The pixels start at `offset` from the block's start.
struct Entry {
  char key[kKeyLength];
  quint32 width;
  quint32 height;
  quint32 bytesPerLine;
  quint32 format;
  double dpr;
  quint64 offset;
};

// Empty and null until an install() succeeds; every install() resets them first.
std::span<const Entry> entries;
const uchar* base = nullptr;

bool whole(std::span<const uchar> block) {
  if (block.size() < sizeof(Header)) return false;
  Header header;
  std::memcpy(&header, block.data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.layout != kLayout) return false;
  // Entries are read in place, not copied, so the block must be aligned for Entry.
  if (reinterpret_cast<quintptr>(block.data()) % alignof(Entry) != 0) return false;
  // Divides instead of multiplying count by the entry size, so a huge count cannot overflow. With
  // 1000 bytes, the 16-byte header leaves 984 bytes: 984 / 72 = 13 entries, so a count of 14 is
  // refused.
  if ((block.size() - sizeof(Header)) / sizeof(Entry) < header.count) return false;
  const auto* first = reinterpret_cast<const Entry*>(block.data() + sizeof(Header));
  for (const Entry& e : std::span(first, header.count)) {
    const QImage::Format format = static_cast<QImage::Format>(e.format);
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) return false;
    if (e.width == 0 || e.height == 0 || e.width > 16384 || e.height > 16384) return false;
    // Both accepted formats use 4 bytes per pixel. The negated test also refuses a NaN ratio.
    if (e.bytesPerLine < e.width * 4 || e.offset % 4 != 0 || !(e.dpr > 0)) return false;
    const quint64 bytes = quint64{e.bytesPerLine} * e.height;
    // Compares the offset first and then subtracts, so neither check can wrap around.
    if (e.offset > block.size() || bytes > block.size() - e.offset) return false;
  }
  return true;
}

}  // namespace

bool BuiltInPictures::install(std::span<const uchar> block) {
  entries = {};
  base = nullptr;
  // An empty block means no built-in pictures, which is not an error; find() then returns null for
  // every key.
  if (block.empty()) return true;
  if (!whole(block)) {
    qWarning("murko: the built-in pictures are damaged; they will be rendered");
    return false;
  }
  Header header;
  std::memcpy(&header, block.data(), sizeof header);
  base = block.data();
  entries = std::span(reinterpret_cast<const Entry*>(block.data() + sizeof(Header)), header.count);
  return true;
}

QImage BuiltInPictures::find(const QString& key) {
  if (key.size() != kKeyLength || entries.empty()) return {};
  const QByteArray wanted = key.toLatin1();
  const auto before = [](const Entry& e, const char* k) { return std::memcmp(e.key, k, kKeyLength) < 0; };
  const auto found = std::lower_bound(entries.begin(), entries.end(), wanted.constData(), before);
  if (found == entries.end() || std::memcmp(found->key, wanted.constData(), kKeyLength) != 0) return {};
  // The image points into the read-only block; Qt copies the pixels before any write to it.
  QImage image(base + found->offset, static_cast<int>(found->width), static_cast<int>(found->height),
               found->bytesPerLine, static_cast<QImage::Format>(found->format));
  image.setDevicePixelRatio(found->dpr);
  return image;
}

QByteArray BuiltInPictures::pack(const QMap<QString, QImage>& pictures) {
  // QMap iterates in key order, so the entries come out sorted, as lower_bound in find() needs.
  QList<std::pair<Entry, QImage>> packed;  // in the order of their keys, as find() looks them up
  for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
    if (it.key().size() != kKeyLength || it->isNull()) continue;
    Entry e{};
    std::memcpy(e.key, it.key().toLatin1().constData(), kKeyLength);
    e.width = static_cast<quint32>(it->width());
    e.height = static_cast<quint32>(it->height());
    e.bytesPerLine = static_cast<quint32>(it->bytesPerLine());
    e.format = static_cast<quint32>(it->format());
    e.dpr = it->devicePixelRatio();
    packed.append({e, *it});
  }
  // The pixels start after the header and all entries. Two pictures give 16 + 144 = 160, rounded
  // up to 192. A following 100×100 picture of 40000 bytes puts the next one at 40192.
  quint64 offset = sizeof(Header) + sizeof(Entry) * static_cast<quint64>(packed.size());
  for (auto& [e, image] : packed) {
    e.offset = (offset + kAlign - 1) / kAlign * kAlign;
    offset = e.offset + static_cast<quint64>(image.sizeInBytes());
  }
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.layout = kLayout;
  header.count = static_cast<quint32>(packed.size());
  // Filled with zeros, so the padding between pictures is zero bytes.
  QByteArray block(static_cast<qsizetype>(offset), '\0');
  std::memcpy(block.data(), &header, sizeof header);
  char* entry = block.data() + sizeof header;
  for (const auto& [e, image] : packed) {
    std::memcpy(entry, &e, sizeof e);
    entry += sizeof e;
    std::memcpy(block.data() + e.offset, image.constBits(), static_cast<size_t>(image.sizeInBytes()));
  }
  return block;
}

}  // namespace murko::art
