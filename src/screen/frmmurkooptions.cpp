#include "screen/frmmurkooptions.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/tables.h"
#include "screen/meterlabel.h"
#include "screen/murkopays.h"

namespace murko {

namespace {
QLabel* plainLabel(const QString& text, const char* name, const char* role, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // the texts' runs of blanks are part of them
  if (role) label->setProperty("role", role);
  return label;
}

QRadioButton* option(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QGroupBox* frame(const char* name, const QString& title, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  return box;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}
}  // namespace

FrmMurkoOptions::FrmMurkoOptions(QWidget* parent) : CabinetDialog(parent) {
  setObjectName("frmmurkooptions");
  setWindowTitle(tr("Murko Options"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(22, 18, 22, 18);
  outer->setSpacing(10);
  outer->addWidget(buildPlayerFrame());
  outer->addLayout(buildOptionsRow());
  outer->addLayout(buildBottomRow());
  outer->addWidget(buildLanguage());
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

// The player: slots, name entry, statistics.
QGroupBox* FrmMurkoOptions::buildPlayerFrame() {
  Framemain = frame("Framemain", tr("Murko Options"), this);
  auto* mainGrid = new QGridLayout(Framemain);
  mainGrid->setHorizontalSpacing(22);
  mainGrid->addLayout(buildPlayerEntry(), 0, 0);
  mainGrid->addLayout(buildStatistics(), 0, 1);
  return Framemain;
}

QVBoxLayout* FrmMurkoOptions::buildPlayerEntry() {
  auto* slotBox = new QWidget(Framemain);  // the six slots are one choice, apart from the other options
  slotBox->setObjectName("slots");
  auto* slotGrid = new QGridLayout(slotBox);
  slotGrid->setContentsMargins(0, 0, 0, 0);
  for (int i = 1; i <= 6; ++i) {
    machine[i] = option(tr("Vacant", "an empty player slot"), QString("machine(%1)").arg(i), slotBox);
    // Six slots that may all read "Vacant": a screen reader hears which slot too.
    machine[i]->setProperty("accessibleNameFormat", tr("Player %1: %2").arg(i).arg(QStringLiteral("%1")));
    slotGrid->addWidget(machine[i], (i - 1) % 3, (i - 1) / 3);
  }
  auto* left = new QVBoxLayout;
  auto* slotsHeading = plainLabel(tr("PLAYERS"), "slotsheading", "heading", Framemain);
  left->addWidget(slotsHeading);
  left->addWidget(slotBox);
  // The game's own run of blanks between the two halves.
  lblplayername =
      plainLabel(tr("Input Player Name") + QStringLiteral("                                  ") + tr("Then Enter"),
                 "lblplayername", nullptr, Framemain);
  left->addSpacing(6);
  left->addWidget(lblplayername);
  player1 = new QLineEdit(Framemain);
  player1->setObjectName("player1");
  player1->setAccessibleName(tr("Player name"));
  player1->installEventFilter(this);
  left->addWidget(player1);
  left->addSpacing(6);
  Btndeletedetails = button("Btndeletedetails", tr("Delete Current Player"), Framemain);
  left->addWidget(Btndeletedetails);
  left->addStretch();
  return left;
}

QVBoxLayout* FrmMurkoOptions::buildStatistics() {
  auto* stats = new QVBoxLayout;
  stats->setSpacing(3);
  stats->addWidget(plainLabel(tr("STATISTICS"), "statsheading", "heading", Framemain));
  const auto stat = [&](const char* name) {
    auto* label = new StatisticLabel(Framemain);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("role", "stat");
    label->setMinimumWidth(300);
    stats->addWidget(label);
    return label;
  };
  lblcurrentplayer = stat("lblcurrentplayer");
  lblcurrentplayer->setProperty("role", "digits");
  lblgames = stat("lblgames");
  lblwager = stat("lblwager");
  lbltotalwon = stat("lbltotalwon");
  lblwinlose = stat("lblwinlose");
  lblreturned = stat("lblreturned");
  lblinvested = stat("lblinvested");
  lblfreespins = stat("lblfreespins");
  stats->addStretch();
  return stats;
}

// The game's options, each a frame of its own.
QHBoxLayout* FrmMurkoOptions::buildOptionsRow() {
  auto* optionsRow = new QHBoxLayout;
  optionsRow->addWidget(buildSound());
  optionsRow->addWidget(buildPayout());
  optionsRow->addWidget(buildSpeed(), 1);
  optionsRow->addWidget(buildCounter());
  optionsRow->addWidget(buildMotion());
  return optionsRow;
}

QGroupBox* FrmMurkoOptions::buildSound() {
  soundonof = frame("soundonof", tr("toggle sound"), this);
  auto* soundLayout = new QVBoxLayout(soundonof);
  sounds[1] = option(QStringLiteral(" ") + tr("ON", "an option switched on"), "sounds(1)", soundonof);
  sounds[2] = option(QStringLiteral(" ") + tr("OFF", "an option switched off"), "sounds(2)", soundonof);
  sounds[1]->setAccessibleName(tr("Sound on"));
  sounds[2]->setAccessibleName(tr("Sound off"));
  soundLayout->addWidget(sounds[1]);
  soundLayout->addWidget(sounds[2]);
  return soundonof;
}

QGroupBox* FrmMurkoOptions::buildPayout() {
  payout = frame("payout", tr("Payout %"), this);
  auto* payoutLayout = new QVBoxLayout(payout);
  for (int i = 0; i <= 2; ++i) {
    Amtpayout[i] = option(payoutLevelTitle(kPayoutLevels[i]), QString("Amtpayout(%1)").arg(i), payout);
    payoutLayout->addWidget(Amtpayout[i]);
  }
  return payout;
}

QGroupBox* FrmMurkoOptions::buildSpeed() {
  Framespeed = frame("Framespeed", tr("Reel Speed"), this);
  auto* speedLayout = new QVBoxLayout(Framespeed);
  fastslow = plainLabel(QStringLiteral("<<<") + tr("Faster") + QStringLiteral("                       ") +
                            tr("Slower") + QStringLiteral(">>>"),
                        "fastslow", "note", Framespeed);
  speedLayout->addWidget(fastslow);
  auto* speedRow = new QHBoxLayout;
  for (int i = 0; i <= 4; ++i) {
    setspeed[i] = option(QString(), QString("setspeed(%1)").arg(i), Framespeed);
    setspeed[i]->setAccessibleName(i == 0   ? tr("Reel speed 1, fastest")
                                   : i == 4 ? tr("Reel speed 5, slowest")
                                            : tr("Reel speed %1").arg(i + 1));
    speedRow->addWidget(setspeed[i], 0, Qt::AlignHCenter);
  }
  speedLayout->addLayout(speedRow);
  speedlab = plainLabel(QString(), "speedlab", "digits", Framespeed);
  speedLayout->addWidget(speedlab);
  return Framespeed;
}

QGroupBox* FrmMurkoOptions::buildCounter() {
  Framecounter = frame("Framecounter", tr("Win Counter"), this);
  auto* counterLayout = new QVBoxLayout(Framecounter);
  wincounter[1] = option(QString(), "wincounter(1)", Framecounter);
  wincounter[2] = option(QString(), "wincounter(2)", Framecounter);
  wincounter[1]->setAccessibleName(tr("Win counter on"));
  wincounter[2]->setAccessibleName(tr("Win counter off"));
  counterLayout->addWidget(wincounter[1]);
  counterLayout->addWidget(wincounter[2]);
  return Framecounter;
}

QGroupBox* FrmMurkoOptions::buildMotion() {
  Framemotion = frame("Framemotion", tr("Motion"), this);
  auto* motionLayout = new QVBoxLayout(Framemotion);
  chkreducemotion = new QCheckBox(tr("Reduce motion"), Framemotion);
  chkreducemotion->setObjectName("chkreducemotion");
  chkreducemotion->setToolTip(tr("Still highlights instead of flashing, and reels that stop without spinning"));
  motionLayout->addWidget(chkreducemotion);
  motionLayout->addStretch();
  return Framemotion;
}

// Screen size and the way out.
QHBoxLayout* FrmMurkoOptions::buildBottomRow() {
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(buildScreenSize(), 1);
  // Autoplay's limits sit over the close button, so the dialog keeps its width.
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  cmdautoplay = button("cmdautoplay", tr("Autoplay settings"), this);
  buttons->addWidget(cmdautoplay);
  btnokplayer = button("btnokplayer", tr("O.K. Close and save changes"), this);
  btnokplayer->setMinimumHeight(48);
  buttons->addWidget(btnokplayer);
  bottomRow->addLayout(buttons);
  return bottomRow;
}

QGroupBox* FrmMurkoOptions::buildScreenSize() {
  Frame1 = frame("Frame1", tr("Screen Size"), this);
  auto* screenLayout = new QHBoxLayout(Frame1);
  cmdlargescreen = button("cmdlargescreen", tr("Large Size 800X600"), Frame1);
  cmdorigonal = button("cmdorigonal", tr("Origonal Screen Size"), Frame1);
  cmdfullscreen = button("cmdfullscreen", tr("Full Screen"), Frame1);
  cmdfullscreen->setToolTip(tr("F11 goes in and out of full screen, Escape leaves it"));
  Text1 = plainLabel(tr("Note :- Some machines \nmay not support this \noption."), "Text1", "note", Frame1);
  screenLayout->addWidget(cmdlargescreen);
  screenLayout->addWidget(cmdorigonal);
  screenLayout->addWidget(cmdfullscreen);
  screenLayout->addWidget(Text1);
  return Frame1;
}

// The language, a row of its own under the rest: the controls above keep their places.
QGroupBox* FrmMurkoOptions::buildLanguage() {
  Framelanguage = frame("Framelanguage", tr("Language"), this);
  auto* languageRow = new QHBoxLayout(Framelanguage);
  cmblanguage = new QComboBox(Framelanguage);
  cmblanguage->setObjectName("cmblanguage");
  cmblanguage->setAccessibleName(tr("Language"));
  languageRow->addWidget(cmblanguage);
  lbllanguagenote =
      plainLabel(tr("The new language is used from the next start."), "lbllanguagenote", "note", Framelanguage);
  lbllanguagenote->hide();
  languageRow->addWidget(lbllanguagenote, 1);
  languageRow->addStretch();
  return Framelanguage;
}

void FrmMurkoOptions::select(QRadioButton* option) { option->setChecked(true); }

bool FrmMurkoOptions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == player1 && event->type() == QEvent::KeyPress && onPlayer1KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    int ascii = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      ascii = 13;
    else if (!key->text().isEmpty())
      ascii = key->text().at(0).unicode();
    if (ascii == 0) return false;  // cursor keys and the like edit the box as usual
    const int typed = ascii;
    onPlayer1KeyPress(ascii);
    if (ascii == 0) return true;
    if (ascii == typed) return ascii == 13;  // Enter itself never reaches the box
    player1->insert(QString(QChar(ascii)));
    return true;
  }
  return CabinetDialog::eventFilter(watched, event);
}

}  // namespace murko
