#include "shell/startup.h"

#include <QAction>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/corrections.h"
#include "game/game.h"
#include "game/notices.h"
#include "game/players.h"
#include "screen/cabinetcontrols.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"
#include "shell/windowplace.h"

namespace murko {

namespace {
const char* const kLargeFontsTitle = QT_TRANSLATE_NOOP("murko::Shell", "LARGE FONTS BEING USED !!!");
const char* const kLargeFontsLines[] = {
    QT_TRANSLATE_NOOP("murko::Shell", "You are still using Large Fonts!!,This Game Will Not Run Correctly."),
    QT_TRANSLATE_NOOP("murko::Shell", "There is no facility in this software to change them."),
    QT_TRANSLATE_NOOP("murko::Shell", "To Change Manually :-"),
    QT_TRANSLATE_NOOP("murko::Shell", "Right Click On DeskTop"),
    QT_TRANSLATE_NOOP("murko::Shell", "Select Properties"),
    QT_TRANSLATE_NOOP("murko::Shell", "Select Settings"),
    QT_TRANSLATE_NOOP("murko::Shell", "Click Advanced Button"),
    QT_TRANSLATE_NOOP("murko::Shell", "Select SMALL Fonts (or 96 DPI)"),
    QT_TRANSLATE_NOOP("murko::Shell", "A Re-Boot Is Then Required"),
    "",
    QT_TRANSLATE_NOOP("murko::Shell", "To Change Back After Do The Reverse :-")};
}  // namespace

Shell::Shell(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.controls().mnuexit(), &QAction::triggered, [this] { mnuexit_Click(); });
  s.onClose = [this] { Form_QueryUnload(); };
  s.onPlaceChanged = [this] {
    if (!shutDown_) storeWindowPlace(g);
  };
}

bool Shell::IsScreenFontSmall() {
  g.m.setScreenDpi(g.host.screenDpi());
  return g.m.screendpi() == 96;
}

bool Shell::Form_Load() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  g.playerLoaded = false;
  if (!IsScreenFontSmall()) {
    QString text;
    for (const char* line : kLargeFontsLines) text += (*line ? tr(line) : QString()) + '\r';
    shutDown_ = true;  // nothing was loaded, so nothing is saved
    g.host.messageBox(text, QStringLiteral("               ") + tr(kLargeFontsTitle), MessageIcon::Information,
                      MessageButtons::Ok, MessageAnswer::Ok, [this](MessageAnswer) { g.host.quit(); });
    return false;
  }
  undoLeftoverMode(g);
  const int screenLeft = g.host.availableScreenArea().left();
  const bool placed = showAtStoredPlace(g);
  g.host.paintWhenShown(s);  // visible while the rest loads
  // Painting runs events: a close, a signal or the session's end may already have come.
  if (shutDown_) return false;
  // Only now the rest of the pictures may take the cores: the first frame had them to itself.
  g.art.firstFrameShown();
  g.host.loadSounds();
  if (shutDown_) return false;
  m.setPlayerSlot("1");
  trimForeignKeys(g);
  const LoadNotes notes = loadPlayer(m, g.host.settings());
  g.playerLoaded = true;
  g.events.announce(g.playerOnMachine());
  s.setWindowTitle(MurkoScreen::titleFor(QString::fromStdString(m.currentplayer())));
  g.showCredit();
  g.host.restoreOverrideCursor();
  applyStartupCorrections(m);
  m.setLinesPlayed(25);
  m.setBetPerLine(1);
  g.play->showLineMarkers();
  g.sound(111);
  if (!placed) s.move(screenLeft, s.y());
  s.controls().play(1)->setFocus();
  s.loadPanelPictures();
  tellLoadNotes(g, notes);
  if (shutDown_) return false;
  g.play->resumeSeries();  // a series the last run left owed plays on
  return !shutDown_;
}

// A request before the player is loaded ends the game with the store untouched: saving then
// would write an empty player over the real one.
void Shell::shutdownSequence() {
  if (shutDown_) return;
  shutDown_ = true;
  g.mode.enter(Mode::ShuttingDown);
  if (g.playerLoaded) {
    g.sound(122);
    g.gamble->collectBeforeShutdown();
    g.saveWatch.saveAtEnd(
        g.host, [this] { return g.savePlayer(); },
        [this] {
          g.playerLoaded = false;  // a spin this request interrupted ends without another save
          endSequence();
        });
    return;
  }
  endSequence();
}

void Shell::endSequence() {
  g.host.restoreScreenSize();
  undoLeftoverMode(g);
  // Every timer stops: nothing may animate, count, roll up or press play again while the
  // game ends, whatever the request interrupted.
  g.lines->stopLineFlash();
  g.play->stopAllTimers();
  g.host.quit();
}

void Shell::Form_QueryUnload() { shutdownSequence(); }
void Shell::mnuexit_Click() { shutdownSequence(); }

}  // namespace murko
