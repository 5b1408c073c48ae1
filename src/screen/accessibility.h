#pragma once
// What a screen reader reads of the game, through Qt's accessibility (bridged to AT-SPI on
// Linux). The cabinet and a window too large for its screen are widgets shown through a
// QGraphicsView: they have no window of their own on screen, so Qt's tree would leave them out
// (or show them beside the game's window, unconnected). The interfaces made here put each one
// under the view that shows it, with its rectangles scaled as the view shows them, and give the
// cabinet's own controls their roles: buttons, meters as named values, the reels as a table of
// five reels by three rows whose cells name their symbols.
#include <QString>

class QWidget;

namespace murko {

// Installs the game's accessible interfaces; before the first window shows.
void installAccessibility();

// `top` is now shown through a view: interfaces Qt made for it and its controls before (a
// control's first change sends an event, and its interface is made then) are made again, as
// the view's.
void renewAccessibleInterfaces(QWidget& top);

// Says `text` to a screen reader through `status` (the cabinet's announcement line): Qt's
// announcement where it has one, otherwise the line shown anew as a notification, which
// screen readers speak as it appears.
void announce(QWidget& status, const QString& text);

}  // namespace murko
