#pragma once
// Rendered pictures kept on disk between runs, as card games keep their SVG card art: a start
// after the first reads the pixels back instead of rendering the SVG again. One file per
// picture, named after the sheet's contents, the picture and its pixel ratio, so a new art
// version or another ratio is simply another file. A file that cannot be
// read back whole and unchanged is ignored, and the picture rendered and written again.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <mutex>

namespace murko::art {

class PictureCache {
 public:
  // A picture is written only while this much room is left on the folder's disk after it: the
  // cache never takes the room the player's store needs to be saved.
  static constexpr qint64 kKeepFree = 64LL * 1024 * 1024;
  // The most the folder holds: a set of pictures for full screen at 4K is about 120 MB, and every
  // size the window settles at is another set. Beyond it the pictures used longest ago go.
  static constexpr qint64 kMostKept = 256LL * 1024 * 1024;

  explicit PictureCache(QString folder, qint64 keepFree = kKeepFree, qint64 mostKept = kMostKept);

  // The cache the sheets use; none until one is installed (the game installs one at start-up,
  // tests only where they look at it).
  static void install(std::unique_ptr<PictureCache> cache);
  static const PictureCache* installed();
  // "pictures" in the user's cache folder (QStandardPaths::CacheLocation).
  static QString userFolder();

  // The file's name for a picture: the sheet's art version, the picture's id, its device pixel
  // ratio (which with the art gives its size), and the Qt that renders it.
  static QString keyOf(const QByteArray& artVersion, const QString& id, qreal dpr);

  // A null image when the picture is not there or its file is damaged. A picture found counts as
  // used now.
  QImage find(const QString& key) const;
  // Written whole or not at all (a temporary file renamed into place); then, when the folder holds
  // more than its most, the pictures used longest ago are removed until it holds three quarters.
  void store(const QString& key, const QImage& image) const;

  const QString& folder() const { return folder_; }

 private:
  void makeRoom(qint64 added) const;

  QString folder_;
  qint64 keepFree_;
  qint64 mostKept_;
  // What the folder holds, counted once at the first store and kept up to date after: the
  // workers store in parallel.
  mutable std::mutex mutex_;
  mutable qint64 held_ = -1;
};

}  // namespace murko::art
