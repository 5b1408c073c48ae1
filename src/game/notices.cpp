#include "game/notices.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

#include "game/game.h"
#include "host/host.h"
#include "host/settings/store.h"

namespace murko {

namespace {
// Six players of sixteen short keys take a few kilobytes; far beyond is not the game's.
constexpr qint64 kLargestOwnStore = 256 * 1024;

void tell(Host& host, const QString& text, MessageSubject subject = MessageSubject::None) {
  host.messageBox(text, Game::messageTitle(), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok, {},
                  subject);
}

QString keptText(const QString& opening, const QString& copy) {
  return copy.isEmpty()
             ? opening + QCoreApplication::translate("murko::Notices", "\rNo copy of the file could be kept.")
             : opening + QCoreApplication::translate("murko::Notices", "\rA copy of the file was kept as\r") + copy;
}
}  // namespace

void SaveWatch::afterSave(Host& host, bool saved) {
  failing_ = !saved;
  if (ending_ || saved == !told_) return;
  told_ = !saved;
  host.post([this, &host, saved] {
    if (ending_) return;
    tell(host,
         saved ? QCoreApplication::translate("murko::Notices", "Your game is saved again !!")
               : QCoreApplication::translate("murko::Notices",
                                             "Sorry... Your game could not be saved !!!\r"
                                             "The disk may be full, or the settings folder read-only.\r"
                                             "Play goes on, and every spin tries to save again."),
         MessageSubject::GameSaved);
  });
}

void SaveWatch::tellUnsaved(Host& host) {
  tell(host,
       QCoreApplication::translate("murko::Notices",
                                   "Sorry... Your game could not be saved !!!\r"
                                   "The player cannot be changed until it is."),
       MessageSubject::GameSaved);
}

void SaveWatch::saveAtEnd(Host& host, std::function<bool()> save, std::function<void()> done) {
  ending_ = true;
  save();
  if (!failing_) {
    host.takeDownMessage(MessageSubject::GameSaved);
    return done();
  }
  host.messageBox(
      QCoreApplication::translate("murko::Notices",
                                  "Sorry... Your game could not be saved !!!\r"
                                  "Everything played since the last save will be lost.\r"
                                  "Free some space, then press Yes to try again.\r"
                                  "Press No to quit without saving."),
      Game::messageTitle(), MessageIcon::Critical, MessageButtons::YesNo, MessageAnswer::Yes,
      [this, &host, save, done](MessageAnswer answer) {
        if (answer == MessageAnswer::Yes)
          saveAtEnd(host, save, done);
        else
          done();
      },
      MessageSubject::GameSaved);
}

void tellLoadNotes(Game& game, const LoadNotes& notes) {
  SettingsStore& store = game.host.settings();
  if (notes.unclean)
    tell(game.host,
         keptText(QCoreApplication::translate("murko::Notices", "Some of the stored players could not be read."),
                  store.keepCopy(QLatin1String(kPlayerApp))));
  if (notes.seriesSettled)
    tell(game.host,
         QCoreApplication::translate("murko::Notices",
                                     "A free-spin series could not be played on.\rIts win of %1 is on your credit.")
             .arg(notes.settledWin));
}

void trimForeignKeys(Game& game) {
  SettingsStore& store = game.host.settings();
  const QString app = QLatin1String(kPlayerApp);
  const qint64 before = store.size(app);
  if (before <= kLargestOwnStore) return;
  const QString copy = store.keepCopy(app);
  if (copy.isEmpty()) return;  // nothing is dropped that is not kept
  QStringList sections;
  for (int slot = 1; slot <= 6; ++slot) sections << playerSection(std::to_string(slot));
  // A cut that failed may have reached the file all the same: the copy goes only with a file
  // as long as it was (all of it the game's own, or not cut at all).
  store.keepOnly(app, sections, playerSectionKeys());
  if (store.size(app) == before) {
    QFile::remove(copy);
    return;
  }
  tell(game.host,
       keptText(QCoreApplication::translate("murko::Notices", "The players' file held much the game does not use."),
                copy));
}

void tellCreditFull(Game& game, bool series) {
  tell(game.host,
       series ? QCoreApplication::translate(
                    "murko::Notices", "Sorry... Your credit is full,\rThe free spins end here\r(Take your win !!!)")
              : QCoreApplication::translate("murko::Notices",
                                            "Sorry... Your credit is full,\rThis bet could win more than it holds\r"
                                            "(Try a smaller bet !!!)"),
       MessageSubject::CreditFull);
}

// Asked before the game and its host exist, as the second start's notice is.
void askPlayWithoutLock(std::function<void(bool play)> answered) {
  auto* box = new QMessageBox(QMessageBox::Critical, Game::messageTitle(),
                              QCoreApplication::translate("murko::Notices",
                                                          "The game cannot make sure it is the only one running !!!\n"
                                                          "(Its settings folder cannot be locked.)\n"
                                                          "Two games at once would overwrite each other's play.\n"
                                                          "Play anyway ?"),
                              QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)] {
    answered(box->standardButton(box->clickedButton()) == QMessageBox::Yes);
  });
  box->open();
}

}  // namespace murko
