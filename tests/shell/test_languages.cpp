// The game in each of its languages: every window opened, in the states that change its texts,
// at the cabinet's own size and at 800x600. Each text must fit the place it is shown in (its
// width against its place's, a cut or an unplanned wrap fails), no English may be left among
// translated words, and a window may not grow off the screen. With MURKO_LANGUAGE_SHOTS naming
// a folder, a screenshot of each window goes there.
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include "core/series.h"
#include "gamble/gamble.h"
#include "gamefixture.h"
#include "history/history.h"
#include "history/recallwindow.h"
#include "host/language.h"
#include "play/autoplay.h"
#include "play/spinsequence.h"
#include "qtry.h"
#include "screen/aboutmurko.h"
#include "screen/autoplaysettings.h"
#include "screen/fittedwindow.h"
#include "screen/frmmurkooptions.h"
#include "screen/meterlabel.h"
#include "screen/murkopays.h"
#include "shell/autoplayoptions.h"
#include "shell/infoscreens.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
constexpr int kWildOnReel3[5] = {2, 3, 9, 1, 1};  // a win of 37 at 25 lines
constexpr int kThreeScatters[5] = {1, 1, 12, 1, 1};
constexpr int kLosing[5] = {2, 6, 1, 1, 1};

// The English texts a language translates into other words, read from its .ts: one of them on a
// window of that language is a text the code does not pass through its translation.
std::set<QString> englishOnly(const QString& code) {
  std::set<QString> sources, translations;
  QFile file(QStringLiteral(TRANSLATIONS_DIR "/murko_%1.ts").arg(code));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // (IncludeChildElements: a carriage return is a <byte> element inside the text.)
    if (xml.name() == QLatin1String("source")) source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (xml.name() == QLatin1String("translation")) {
      const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      translations.insert(translation.trimmed());
      if (!translation.isEmpty() && translation != source && !source.contains('%')) sources.insert(source.trimmed());
    }
  }
  for (const QString& t : translations) sources.erase(t);  // the same word in both ("OK")
  return sources;
}

// A text as the places that show it split it: lines, and the parts between runs of blanks.
QStringList partsOf(const QString& text) {
  QStringList parts{text.trimmed()};
  static const QRegularExpression gaps(QStringLiteral("\\s{2,}|[\\r\\n]"));
  for (const QString& part : text.split(gaps, Qt::SkipEmptyParts)) parts << part.trimmed();
  return parts;
}

int widest(const QFontMetrics& metrics, const QString& text) {
  int width = 0;
  for (QString line : text.split(QRegularExpression(QStringLiteral("[\\r\\n]")))) {
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);  // blanks at a line's end show nothing
    width = std::max(width, metrics.horizontalAdvance(line));
  }
  return width;
}

// What is cut off in `root`, one line each; `widened` names labels whose figures can grow, checked
// with each run of digits as five.
QStringList cutTexts(QWidget& root, bool shownOnly, const QStringList& widened = {}) {
  QStringList cut;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    if (shownOnly && !w->isVisibleTo(&root)) continue;
    if (w->width() == 0 || w->height() == 0) continue;  // never drawn: for a screen reader alone
    w->ensurePolished();
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const auto fail = [&](const QString& text, int needed, int room) {
      cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(name, text).arg(needed).arg(room);
    };
    if (auto* meter = qobject_cast<MeterLabel*>(w)) {
      const int room = meter->contentsRect().width() - 2 * MeterLabel::kMargin;
      const int needed = QFontMetrics(meter->fittedFont()).horizontalAdvance(meter->text());
      if (needed > room) fail(meter->text(), needed, room);
    } else if (auto* statistic = qobject_cast<StatisticLabel*>(w)) {
      const auto [caption, figure] = StatisticLabel::parts(statistic->text());
      const QFontMetrics metrics(statistic->font());
      const int needed = metrics.horizontalAdvance(caption) + metrics.horizontalAdvance(figure) + 6;
      if (needed > statistic->contentsRect().width())
        fail(statistic->text(), needed, statistic->contentsRect().width());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      QString text = label->text();
      if (text.isEmpty() || !label->pixmap().isNull()) continue;
      if (widened.contains(name)) text.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("99999"));
      const QRect room =
          label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
      if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) fail(text, needed, label->height());
      } else if (const int needed = widest(QFontMetrics(label->font()), text); needed > room.width()) {
        fail(text, needed, room.width());
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->inherits("murko::PictureButton")) {
      if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
        fail(button->text(), button->sizeHint().width(), button->width());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      const int needed = QFontMetrics(group->font()).horizontalAdvance(group->title()) + 16;
      if (needed > group->width()) fail(group->title(), needed, group->width());
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* action : bar->actions())
        if (action->isVisible() && !bar->rect().contains(bar->actionGeometry(action)))
          fail(action->text(), bar->actionGeometry(action).right(), bar->width());
      if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")); more && more->isVisible())
        cut << QStringLiteral("the menu bar hides commands behind »");
    }
  }
  return cut;
}

// Every text shown in `root` that is still in English.
QStringList englishIn(QWidget& root, const std::set<QString>& english) {
  QStringList found;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    QStringList texts{w->windowTitle(), w->toolTip()};
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* box = qobject_cast<QComboBox*>(w)) texts << box->itemText(0);
    for (QAction* action : w->actions()) texts << action->text();
    for (const QString& text : texts)
      for (const QString& part : partsOf(text))
        if (english.count(part)) found << QStringLiteral("%1: \"%2\"").arg(w->objectName(), part);
  }
  found.removeDuplicates();
  return found;
}

struct Session {
  QString code;
  std::set<QString> english;
  QStringList faults;
  QString shots = qEnvironmentVariable("MURKO_LANGUAGE_SHOTS");

  void check(const QString& where, QWidget& root, bool shownOnly, const QStringList& widened = {}) {
    for (const QString& cut : cutTexts(root, shownOnly, widened)) faults << where + ": cut: " + cut;
    for (const QString& left : englishIn(root, english)) faults << where + ": English: " + left;
  }
  void shoot(const QString& name, QWidget& window) {
    if (!shots.isEmpty() && QDir().mkpath(shots))
      window.grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, code, name));
  }
};

// The scale each window of the English game is shown at, by window and screen: a translation may
// not shrink it noticeably.
std::map<QString, qreal>& englishScales() {
  static std::map<QString, qreal> scales;
  return scales;
}
}  // namespace

class TestLanguages : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { installLanguage(QStringLiteral("en")); }
  void textsFit_data();
  void textsFit();
  void languageChoiceInOptions();
};

void TestLanguages::textsFit_data() {
  QTest::addColumn<QString>("code");
  for (const QString& code : kLanguages) QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::textsFit() {
  QFETCH(QString, code);
  QVERIFY(installLanguage(code));
  Session s;
  s.code = code;
  if (code != QLatin1String("en")) s.english = englishOnly(code);
  QVERIFY(code == QLatin1String("en") || !s.english.empty());

  // A player with every statistic in six figures or more.
  GameFixture f;
  f.store.writeSection("zelto", "player1",
                       {{"currentplayer", "Vladislav"},
                        {"bank", "99999"},
                        {"amountinvested", "123456"},
                        {"wager", "9876543"},
                        {"total", "8765432"},
                        {"games", "654321"},
                        {"howmanyspins", "4321"},
                        {"machinepay", "5"},
                        {"reelspeed", "4"},
                        {"winroll", "1"},
                        {"soundonoff", "-1"}});
  QVERIFY(f.game->shell->Form_Load());
  MurkoScreen& screen = f.screen();
  s.check("cabinet at rest", *screen.surface(), false);
  s.shoot("cabinet", screen);

  // A win taken into the gamble, bet on until it is lost.
  f.queueSpin(kWildOnReel3[0], kWildOnReel3[1], kWildOnReel3[2], kWildOnReel3[3], kWildOnReel3[4]);
  f.pressPlay(1, 5000);
  s.check("a win", *screen.surface(), false);
  f.game->gamble->doublebutton_Click();
  s.check("the gamble", *screen.surface(), false, {"risklab", "lblblackred", "lblsuit"});
  s.shoot("gamble", screen);
  for (int card = 1; card <= 4 && f.m.gambleopen(); ++card) {
    f.rng.push(card);
    f.game->gamble->betred_Click();
    s.check("a gamble bet", *screen.surface(), false, {"risklab", "lblblackred", "lblsuit"});
  }
  f.run(5000);

  // A free-spin series from its award to TAKE WIN, its status line checked at every step.
  f.queueSpin(kThreeScatters[0], kThreeScatters[1], kThreeScatters[2], kThreeScatters[3], kThreeScatters[4]);
  f.rng.push(1);
  for (int i = 0; i < 10; ++i) f.queueFreeSpin(kWildOnReel3, 14);
  f.pressPlay(1);
  std::set<QString> statusSeen;
  QVERIFY(f.runUntil([&] {
    if (statusSeen
            .insert(control<QLabel>(screen, "spinsleft")->text() + control<QLabel>(screen, "LABWIN")->text() +
                    control<QLabel>(screen, "LABTHISWIN")->text())
            .second)
      s.check("free spins", *screen.surface(), false, {"spinsleft"});
    if (statusSeen.size() == 4) s.shoot("freespins", screen);
    return seriesOwed(f.m) && !f.m.inFreeSpins();
  }));
  screen.controls().takewin()->click();
  f.run(3000);

  // Autoplay stopped by its loss limit: the longest reason it gives.
  given(f.m).autoplaylimits({0, 25, 0, false});
  f.queueSpin(kLosing[0], kLosing[1], kLosing[2], kLosing[3], kLosing[4]);
  f.game->autoplay->autoplayon_Click();
  QVERIFY(f.runUntil([&] { return !f.game->autoplay->running() && !f.game->spin->spinRunning(); }));
  f.run(5000);
  QVERIFY(!control<QLabel>(screen, "autoplaystop")->isHidden());
  s.check("autoplay stopped", *screen.surface(), false, {"autoplaystop"});
  s.shoot("autoplay", screen);

  // Every window over the cabinet, on a screen of the cabinet's own size and on one of 800x600.
  for (const QSize size : {QSize(1024, 768), QSize(800, 600)}) {
    f.host.screen = size;
    const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const auto shown = [&](const QString& name, QWidget& window) {
      // Laid out again for the texts just set, as the event loop does before the next frame.
      for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QWidget& onScreen = windowOnScreen(window);
      s.check(name + " at " + at, window, true);
      s.shoot(name + "-" + at, onScreen);
      if (!QRect(QPoint(0, 0), size).contains(onScreen.geometry()))
        s.faults << QStringLiteral("%1 at %2: off the screen").arg(name, at);
      auto* fitted = qobject_cast<FittedWindow*>(&onScreen);
      const qreal scale = fitted ? fitted->scale() : 1.0;
      const QString key = name + at;
      if (code == QLatin1String("en"))
        englishScales()[key] = scale;
      else if (englishScales().count(key) && scale < 0.97 * englishScales()[key])
        s.faults << QStringLiteral("%1 at %2: shown at %3 of its size, English at %4")
                        .arg(name, at)
                        .arg(scale)
                        .arg(englishScales()[key]);
    };
    f.game->options->mnuplayer_Click();
    FrmMurkoOptions* options = f.game->options->dialog();
    QVERIFY(options);
    shown("options", *options);
    f.game->autoplayOptions->cmdautoplay_Click(*options);
    QVERIFY(f.game->autoplayOptions->dialog());
    shown("autoplay settings", *f.game->autoplayOptions->dialog());
    f.game->autoplayOptions->cmdcancel_Click();
    options->btnokplayer->click();

    f.game->info->mnuptble_Click();
    QVERIFY(f.game->info->payTable());
    shown("pay table", *f.game->info->payTable());
    f.game->info->payTable()->cmdclose->click();

    f.game->info->mnuabout_Click();
    QVERIFY(f.game->info->about());
    shown("about", *f.game->info->about());
    f.game->info->about()->cmdok->click();

    f.game->history->mnuhistory_Click();
    QTRY_VERIFY(f.game->history->window());
    history::RecallWindow& recall = *f.game->history->window();
    shown("recall", recall);
    recall.showStatistics(true);
    QTRY_VERIFY(recall.figuresShown());
    shown("statistics", recall);
    recall.cmdclose->click();
    QTRY_VERIFY(!f.game->history->window());
  }
  f.host.screen = {1024, 768};
  s.check("the menu", *screen.menuBar(), true);
  QVERIFY2(s.faults.isEmpty(), qPrintable(s.faults.join('\n')));
}

// The choice in Options is kept for the whole game at once and used from the next start, which
// the dialog says in the language in use; choosing the language in use says nothing.
void TestLanguages::languageChoiceInOptions() {
  qputenv("LANGUAGE", "de");
  QVERIFY(installLanguage(QStringLiteral("de")));
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.game->options->mnuplayer_Click();
  FrmMurkoOptions& d = *f.game->options->dialog();
  QCOMPARE(d.cmblanguage->count(), 1 + int(kLanguages.size()));
  QCOMPARE(d.cmblanguage->itemText(0), QString("Wie der Desktop (Deutsch)"));
  QCOMPARE(d.cmblanguage->currentIndex(), 0);
  QCOMPARE(d.cmblanguage->itemText(3), QString("Français"));
  QVERIFY(d.lbllanguagenote->isHidden());

  d.cmblanguage->setCurrentIndex(3);
  emit d.cmblanguage->activated(3);
  QCOMPARE(f.store.read("zizuzazir", "options", "language"), QString("fr"));
  QVERIFY(!d.lbllanguagenote->isHidden());
  QCOMPARE(d.lbllanguagenote->text(), QString("Die neue Sprache gilt ab dem nächsten Start."));
  QCOMPARE(startLanguage(f.store), QString("fr"));

  d.cmblanguage->setCurrentIndex(2);  // Deutsch, the language in use
  emit d.cmblanguage->activated(2);
  QCOMPARE(f.store.read("zizuzazir", "options", "language"), QString("de"));
  QVERIFY(d.lbllanguagenote->isHidden());

  d.cmblanguage->setCurrentIndex(0);  // the desktop's again
  emit d.cmblanguage->activated(0);
  QCOMPARE(f.store.read("zizuzazir", "options", "language"), QString());
  d.btnokplayer->click();
  f.game->options->mnuplayer_Click();
  QCOMPARE(f.game->options->dialog()->cmblanguage->currentIndex(), 0);  // shown as kept
  QVERIFY(f.game->options->dialog()->lbllanguagenote->isHidden());
  f.game->options->dialog()->btnokplayer->click();
  qunsetenv("LANGUAGE");
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
