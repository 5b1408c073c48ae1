#pragma once
// The about box `aboutmurko`: the game's name and version, what it is, how its pictures and
// sounds were made, its licence, and an OK button.
#include <QLabel>
#include <QPushButton>

#include <functional>

#include "screen/cabinetlook.h"

namespace murko {

namespace art {
class Pictures;
}

class AboutMurko : public CabinetDialog {
  Q_OBJECT
 public:
  explicit AboutMurko(const art::Pictures& art, QWidget* parent = nullptr);
  // The public set-up method: the version line from the build.
  void setUp();

  QLabel* lblname = nullptr;
  QLabel* lblversion = nullptr;
  QLabel* lbldescription = nullptr;
  QLabel* lblmaking = nullptr;
  QLabel* lbllicence = nullptr;
  QPushButton* cmdok = nullptr;
};

// The version of this build, e.g. "1.0.0".
QString murkoVersion();

}  // namespace murko
