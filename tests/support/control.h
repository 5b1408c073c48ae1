#pragma once
// The game screen's controls found as the player's tools find them: by their names.
#include <QString>
#include <QtGlobal>

#include "screen/murkoscreen.h"

namespace murko {

// The control named `name` on the game screen: on the cabinet or, for the menu commands, on the
// window. A test fails at once on a name the screen does not have.
template <typename T = QWidget>
T* control(const MurkoScreen& screen, const QString& name) {
  T* found = screen.surface()->findChild<T*>(name);
  if (!found) found = screen.findChild<T*>(name);
  if (!found) qFatal("no control named %s", qPrintable(name));
  return found;
}

// One of a control array, `name(index)`: play(1) .. play(6), historypic(1) .. historypic(5).
template <typename T = QWidget>
T* control(const MurkoScreen& screen, const char* name, int index) {
  return control<T>(screen, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

}  // namespace murko
