#pragma once
// Rendered pictures kept on disk between runs, as card games keep their SVG card art: a start
// after the first reads the pixels back instead of rendering the SVG again. One file per
// picture, named after the sheet's contents, the picture and its size in device pixels, so a
// new art version or another pixel size or ratio is simply another file. A file that cannot be
// read back whole and unchanged is ignored, and the picture rendered and written again.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace murko::art {

class PictureCache {
 public:
  // A picture is written only while this much room is left on the folder's disk after it: the
  // cache never takes the room the player's store needs to be saved.
  static constexpr qint64 kKeepFree = 64LL * 1024 * 1024;

  explicit PictureCache(QString folder, qint64 keepFree = kKeepFree);

  // The cache the sheets use; none until one is installed (the game installs one at start-up,
  // tests only where they look at it).
  static void install(std::unique_ptr<PictureCache> cache);
  static const PictureCache* installed();
  // "pictures" in the user's cache folder (QStandardPaths::CacheLocation).
  static QString userFolder();

  // The file's name for a picture: the sheet's art version, the picture's id, its pixels.
  static QString keyOf(const QByteArray& artVersion, const QString& id, QSize pixels, qreal dpr);

  // A null image when the picture is not there or its file is damaged.
  QImage find(const QString& key) const;
  // Written whole or not at all (a temporary file renamed into place).
  void store(const QString& key, const QImage& image) const;

  const QString& folder() const { return folder_; }

 private:
  QString folder_;
  qint64 keepFree_;
};

}  // namespace murko::art
