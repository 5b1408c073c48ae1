#include "art/picturecache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

namespace murko::art {

namespace {

constexpr char kMagic[8] = {'m', 'u', 'r', 'k', 'o', 'p', 'i', 'x'};
constexpr quint32 kLayout = 1;  // of the file; a change makes every old file unreadable

struct Header {
  char magic[8];
  quint32 layout;
  quint32 width;
  quint32 height;
  quint32 format;
  double dpr;
  quint64 bytes;
  quint64 check;  // of the pixels: a file changed on disk is not taken
};

// The same in every run (Qt's own hashes are seeded per process): four lanes of multiply and
// xor over 64-bit words, the tail byte by byte.
quint64 checkOf(const uchar* data, qsizetype size) {
  constexpr quint64 kPrime = 0x100000001b3ULL;
  quint64 lane[4] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL, 0x9e3779b97f4a7c15ULL, 0x6d75726b6f706978ULL};
  const auto words = static_cast<size_t>(size) / 8;
  for (size_t i = 0; i < words; ++i) {
    quint64 w;
    std::memcpy(&w, data + i * 8, 8);
    lane[i % 4] = (lane[i % 4] ^ w) * kPrime;
  }
  quint64 check = static_cast<quint64>(size);
  for (quint64 l : lane) check = (check ^ l) * kPrime;
  for (size_t i = words * 8; i < static_cast<size_t>(size); ++i) check = (check ^ data[i]) * kPrime;
  return check;
}

std::unique_ptr<PictureCache>& slot() {
  static std::unique_ptr<PictureCache> cache;
  return cache;
}

}  // namespace

PictureCache::PictureCache(QString folder, qint64 keepFree, qint64 mostKept)
    : folder_(std::move(folder)), keepFree_(keepFree), mostKept_(mostKept) {}

void PictureCache::install(std::unique_ptr<PictureCache> cache) { slot() = std::move(cache); }

const PictureCache* PictureCache::installed() { return slot().get(); }

QString PictureCache::userFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures");
}

QString PictureCache::keyOf(const QByteArray& artVersion, const QString& id, qreal dpr) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(artVersion);
  hash.addData(id.toUtf8());
  // The same SVG may render a little differently with another Qt.
  hash.addData(QByteArrayLiteral(QT_VERSION_STR));
  hash.addData(QStringLiteral("@%1").arg(dpr).toUtf8());
  return QString::fromLatin1(hash.result().toHex());
}

QImage PictureCache::find(const QString& key) const {
  QFile file(folder_ + '/' + key);
  if (!file.open(QIODevice::ReadOnly)) return {};
  Header header{};
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return {};
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.layout != kLayout) return {};
  if (header.width == 0 || header.height == 0 || header.width > 16384 || header.height > 16384) return {};
  if (header.format == QImage::Format_Invalid || header.format >= QImage::NImageFormats) return {};
  QImage image(static_cast<int>(header.width), static_cast<int>(header.height),
               static_cast<QImage::Format>(header.format));
  if (image.isNull() || static_cast<quint64>(image.sizeInBytes()) != header.bytes) return {};
  if (file.size() != static_cast<qint64>(sizeof header + header.bytes)) return {};
  if (file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes()) return {};
  if (checkOf(image.constBits(), image.sizeInBytes()) != header.check) return {};
  image.setDevicePixelRatio(header.dpr);
  // Its time is when it was last used: the cache lets go of the pictures used longest ago.
  ::utimensat(AT_FDCWD, QFile::encodeName(file.fileName()).constData(), nullptr, 0);
  return image;
}

void PictureCache::store(const QString& key, const QImage& image) const {
  if (image.isNull() || folder_.isEmpty()) return;
  if (!QDir().mkpath(folder_)) return;
  const QStorageInfo disk(folder_);
  if (!disk.isValid() || disk.bytesAvailable() - image.sizeInBytes() < keepFree_) return;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.layout = kLayout;
  header.width = static_cast<quint32>(image.width());
  header.height = static_cast<quint32>(image.height());
  header.format = static_cast<quint32>(image.format());
  header.dpr = image.devicePixelRatio();
  header.bytes = static_cast<quint64>(image.sizeInBytes());
  header.check = checkOf(image.constBits(), image.sizeInBytes());
  // A full disk or a read-only folder leaves the picture uncached, nothing more.
  QSaveFile file(folder_ + '/' + key);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  if (file.commit()) makeRoom(static_cast<qint64>(sizeof header) + image.sizeInBytes());
}

void PictureCache::makeRoom(qint64 added) const {
  std::lock_guard lock(mutex_);
  const auto files = [this] {
    return QDir(folder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
  };
  if (held_ < 0) {
    held_ = 0;
    for (const QFileInfo& info : files()) held_ += info.size();
  } else {
    held_ += added;
  }
  if (held_ <= mostKept_) return;
  // Oldest first; a file being written is a temporary name and not yet among them.
  for (const QFileInfo& info : files()) {
    if (held_ <= mostKept_ / 4 * 3) break;
    if (QFile::remove(info.filePath())) held_ -= info.size();
  }
}

}  // namespace murko::art
