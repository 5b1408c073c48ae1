#pragma once
// The pictures the game is built with: every picture a start renders, rendered from the SVG
// sheets when the game is built, at one device pixel to the pixel (the cabinet at its own size
// on an ordinary screen). A start, the very first included, shows them without rendering any SVG;
// other ratios and sizes render, and the picture cache keeps them. The pixels are one block in
// the program's read-only data, read in place: a picture not shown is never even read from disk.
#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

#include <span>

namespace murko::art {

class BuiltInPictures {
 public:
  // The block to take pictures from, or an empty one for none. Not copied: it must outlive every
  // picture taken from it (the program's own data does). A block that is not whole is refused.
  static bool install(std::span<const uchar> block);
  // The picture under the picture cache's key, its pixels read in place; a null image when the
  // block has none.
  static QImage find(const QString& key);

  // The pictures, by key, as one block for install().
  static QByteArray pack(const QMap<QString, QImage>& pictures);
};

// The block built into the game (made by murko-bake-pictures); linked into the game's programs.
std::span<const uchar> builtPictureBlock();

}  // namespace murko::art
