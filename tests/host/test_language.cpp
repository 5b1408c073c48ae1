// The game's language: which one the desktop names, the stored choice, the translations built
// in with their plural forms, and Qt's own words beside them.
#include <QtTest>

#include "host/language.h"
#include "host/settings/store.h"

using namespace murko;

namespace {
// The four variables the desktop's language is read from, set for one case and put back after.
class DesktopEnvironment {
 public:
  // Before overwriting each variable, its current value is saved so the destructor can put it
  // back. An empty argument unsets the variable instead of setting it to an empty string, so a row
  // can model a variable that is absent.
  DesktopEnvironment(const QString& language, const QString& all, const QString& messages, const QString& lang) {
    const QString values[] = {language, all, messages, lang};
    for (int i = 0; i < 4; ++i) {
      saved_[i] = qgetenv(kNames[i]);
      if (values[i].isEmpty())
        qunsetenv(kNames[i]);
      else
        qputenv(kNames[i], values[i].toUtf8());
    }
  }
  // Restores the saved values. qgetenv gives the same empty array for an unset variable and for
  // one set to an empty string, so a variable that was set but empty comes back unset.
  ~DesktopEnvironment() {
    for (int i = 0; i < 4; ++i) {
      if (saved_[i].isEmpty())
        qunsetenv(kNames[i]);
      else
        qputenv(kNames[i], saved_[i]);
    }
  }

 private:
  // Index i here pairs with the constructor's i-th argument, so the array order must match the
  // parameter order.
  static constexpr const char* kNames[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  QByteArray saved_[4];
};
}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT
 private slots:
  // Runs after every test function and every data row, so a language installed by one case does
  // not carry into the next. English is the one to return to because installing it loads nothing.
  void cleanup() { installLanguage(QStringLiteral("en")); }
  void desktopLanguage_data();
  void desktopLanguage();
  void storedChoiceComesFirst();
  void englishLoadsNothing();
  void translationsAreBuiltIn_data();
  void translationsAreBuiltIn();
  void pluralForms_data();
  void pluralForms();
};

// Each row gives the four variables in the constructor's order, with the code desktopLanguage()
// must return. Together the rows fix the precedence LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and show
// that a locale is cut down to a code the game has a translation for.
void TestLanguage::desktopLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("all");
  QTest::addColumn<QString>("messages");
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("expected");
  QTest::newRow("nothing set") << ""
                               << ""
                               << ""
                               << ""
                               << "en";
  QTest::newRow("LANG") << ""
                        << ""
                        << ""
                        << "de_DE.UTF-8"
                        << "de";
  QTest::newRow("LC_MESSAGES over LANG") << ""
                                         << ""
                                         << "fr_FR.UTF-8"
                                         << "de_DE.UTF-8"
                                         << "fr";
  QTest::newRow("LC_ALL over both") << ""
                                    << "es_ES.UTF-8"
                                    << "fr_FR.UTF-8"
                                    << "de_DE.UTF-8"
                                    << "es";
  QTest::newRow("LANGUAGE over all") << "fr"
                                     << "es_ES.UTF-8"
                                     << ""
                                     << "de_DE.UTF-8"
                                     << "fr";
  // LANGUAGE is a colon-separated list read left to right. The first entry with a translation
  // wins: "it" is passed over and "pt_BR" is taken before "de" is reached.
  QTest::newRow("LANGUAGE's first known") << "it:pt_BR:de"
                                          << ""
                                          << ""
                                          << ""
                                          << "pt_BR";
  // English counts as known, so "en_GB" ends the search at "en" even though German follows in the
  // list and in LANG.
  QTest::newRow("LANGUAGE with English first") << "en_GB:de"
                                               << ""
                                               << ""
                                               << "de_DE.UTF-8"
                                               << "en";
  // LANGUAGE still counts when LC_ALL is the C locale. Compare the "the C locale" row, where there
  // is no LANGUAGE and English results.
  QTest::newRow("LANGUAGE under the C locale") << "de"
                                               << "C"
                                               << ""
                                               << ""
                                               << "de";
  // With no known entry in LANGUAGE, the search falls through to LANG, whose "fr_CA" is reduced to
  // "fr".
  QTest::newRow("LANGUAGE of none known") << "it:nl"
                                          << ""
                                          << ""
                                          << "fr_CA.UTF-8"
                                          << "fr";
  QTest::newRow("an unknown language") << ""
                                       << ""
                                       << ""
                                       << "ja_JP.UTF-8"
                                       << "en";
  QTest::newRow("the C locale") << ""
                                << "C.UTF-8"
                                << ""
                                << "de_DE.UTF-8"
                                << "en";
  QTest::newRow("POSIX") << ""
                         << ""
                         << ""
                         << "POSIX"
                         << "en";
  // A Portuguese locale from Portugal maps to the Brazilian translation.
  QTest::newRow("Portugal's Portuguese") << ""
                                         << ""
                                         << ""
                                         << "pt_PT.UTF-8"
                                         << "pt_BR";
  // The codeset and the "@euro" modifier are both stripped before the language is matched.
  QTest::newRow("a modifier") << ""
                              << ""
                              << ""
                              << "de_DE.UTF-8@euro"
                              << "de";
}

void TestLanguage::desktopLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, all);
  QFETCH(QString, messages);
  QFETCH(QString, lang);
  QFETCH(QString, expected);
  // Constructed inside the test function, so its destructor restores the variables even when
  // QCOMPARE fails and returns early.
  DesktopEnvironment desktop(language, all, messages, lang);
  QCOMPARE(murko::desktopLanguage(), expected);
}

// The choice from Options outranks the desktop; a value the game does not know counts as none.
void TestLanguage::storedChoiceComesFirst() {
  // LANG alone is set, so the desktop's choice is "de" until a stored choice overrides it.
  DesktopEnvironment desktop("", "", "", "de_DE.UTF-8");
  MemorySettingsStore store;
  QCOMPARE(startLanguage(store), QString("de"));
  QVERIFY(storeLanguage(store, "fr"));
  QCOMPARE(store.read("zizuzazir", "options", "language"), QString("fr"));
  QCOMPARE(startLanguage(store), QString("fr"));
  QVERIFY(storeLanguage(store, "en"));
  QCOMPARE(startLanguage(store), QString("en"));
  // Storing an empty string clears the choice rather than storing "", and startLanguage falls back
  // to the desktop again.
  QVERIFY(storeLanguage(store, QString()));  // the desktop's again
  QCOMPARE(startLanguage(store), QString("de"));
  // The value is written straight to the store, bypassing storeLanguage, to model a file holding a
  // code the game does not know.
  store.write("zizuzazir", "options", "language", "klingon");
  QCOMPARE(storedLanguage(store), QString());
  QCOMPARE(startLanguage(store), QString("de"));
}

// English is the source: nothing is loaded and every text stays as written.
void TestLanguage::englishLoadsNothing() {
  // German is installed first so the switch to English must really remove the loaded translators.
  // Otherwise the English checks below would pass trivially.
  QVERIFY(installLanguage("de"));
  QVERIFY(installLanguage("en"));
  QCOMPARE(currentLanguage(), QString("en"));
  QCOMPARE(QCoreApplication::translate("murko::MurkoScreen", "CREDIT", "meter caption"), QString("CREDIT"));
  // The QPlatformTheme context holds Qt's own button words, so this checks that Qt's translator is
  // removed along with the game's.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
  // An unknown code fails and leaves the current language unchanged.
  QVERIFY(!installLanguage("xx"));
  QCOMPARE(currentLanguage(), QString("en"));
}

void TestLanguage::translationsAreBuiltIn_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("credit");
  QTest::addColumn<QString>("yes");  // Qt's own word on a message box button
  QTest::addColumn<QString>("date");
  QTest::newRow("de") << "de"
                      << "GUTHABEN"
                      << "&Ja"
                      << "14. Dez. 2026, 07:30:00";
  QTest::newRow("fr") << "fr"
                      << "CRÉDIT"
                      << "&Oui"
                      << "14 déc. 2026, 07:30:00";
  QTest::newRow("es") << "es"
                      << "CRÉDITO"
                      << "&Sí"
                      << "14 dic 2026, 07:30:00";
  QTest::newRow("pt_BR") << "pt_BR"
                         << "CRÉDITO"
                         << "&Sim"
                         << "14 de dez. de 2026, 07:30:00";
}

void TestLanguage::translationsAreBuiltIn() {
  QFETCH(QString, code);
  QFETCH(QString, credit);
  QFETCH(QString, yes);
  QFETCH(QString, date);
  // Each row checks three sources at once: the game's translation, Qt's translation, and the date
  // pattern.
  QVERIFY(installLanguage(code));
  QCOMPARE(currentLanguage(), code);
  QCOMPARE(QCoreApplication::translate("murko::MurkoScreen", "CREDIT", "meter caption"), credit);
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
  // The history's dates in the language's own words and order.
  const QDateTime moment(QDate(2026, 12, 14), QTime(7, 30));
  // The pattern is itself translated, so each language's word order, such as pt_BR's "de" between
  // the parts, comes from the translation. The month abbreviation is written by QLocale().
  QCOMPARE(
      QLocale().toString(moment, QCoreApplication::translate("murko::history::RecallWindow", "d MMM yyyy, HH:mm:ss",
                                                             "the date of a game, as QDateTime writes it")),
      date);
}

// Plural cases pick a count of 1 and a larger one, so both the singular and the plural form of
// each language are covered.
void TestLanguage::pluralForms_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("expected");
  QTest::newRow("en 1") << "en" << 1 << "   +1 free spins";  // the game's own English, as it was
  QTest::newRow("en 10") << "en" << 10 << "   +10 free spins";
  QTest::newRow("de 1") << "de" << 1 << "   +1 Freispiel";
  QTest::newRow("de 10") << "de" << 10 << "   +10 Freispiele";
  QTest::newRow("fr 1") << "fr" << 1 << "   +1 tour gratuit";
  QTest::newRow("fr 10") << "fr" << 10 << "   +10 tours gratuits";
  QTest::newRow("es 1") << "es" << 1 << "   +1 giro gratis";
  QTest::newRow("es 20") << "es" << 20 << "   +20 giros gratis";
  QTest::newRow("pt_BR 1") << "pt_BR" << 1 << "   +1 rodada grátis";
  QTest::newRow("pt_BR 30") << "pt_BR" << 30 << "   +30 rodadas grátis";
}

void TestLanguage::pluralForms() {
  QFETCH(QString, code);
  QFETCH(int, n);
  QFETCH(QString, expected);
  QVERIFY(installLanguage(code));
  // The fourth argument both picks the plural form and replaces %n. The three leading spaces are
  // part of the source text, so every translation must keep them.
  QCOMPARE(QCoreApplication::translate("murko::history::Recall", "   +%n free spins", nullptr, n), expected);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
