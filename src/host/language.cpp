#include "host/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "host/settings/store.h"

namespace murko {

namespace {
QString installed = QStringLiteral("en");
// Owned by the application once installed; replaced on the next installLanguage.
QTranslator* gameTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

void removeTranslators() {
  for (QTranslator** t : {&gameTranslator, &qtTranslator}) {
    if (!*t) continue;
    QCoreApplication::removeTranslator(*t);
    delete *t;
    *t = nullptr;
  }
}
}  // namespace

QString languageName(const QString& code) {
  if (code == QLatin1String("en")) return QStringLiteral("English");
  if (code == QLatin1String("de")) return QStringLiteral("Deutsch");
  if (code == QLatin1String("fr")) return QStringLiteral("Français");
  if (code == QLatin1String("es")) return QStringLiteral("Español");
  if (code == QLatin1String("pt_BR")) return QStringLiteral("Português (Brasil)");
  return code;
}

QString languageOfLocale(const QString& locale) {
  // "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" name no language.
  QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
  if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");  // the one Portuguese the game has
  for (const QString& code : kLanguages)
    if (code == language) return code;
  return {};
}

QString desktopLanguage() {
  // LANGUAGE's list even under the plain C locale (where gettext would not read it): a player who
  // sets it means it.
  for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (const QString code = languageOfLocale(entry); !code.isEmpty()) return code;
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString locale = qEnvironmentVariable(variable);
    if (locale.isEmpty()) continue;
    const QString code = languageOfLocale(locale);
    return code.isEmpty() ? QStringLiteral("en") : code;  // the first one set decides, as in gettext
  }
  return QStringLiteral("en");
}

QString storedLanguage(SettingsStore& store) {
  const QString code =
      store.read(QLatin1String(kLanguageApp), QLatin1String(kLanguageSection), QLatin1String(kLanguageKey)).trimmed();
  return kLanguages.contains(code) ? code : QString();
}

bool storeLanguage(SettingsStore& store, const QString& code) {
  return store.write(QLatin1String(kLanguageApp), QLatin1String(kLanguageSection), QLatin1String(kLanguageKey),
                     kLanguages.contains(code) ? code : QString());
}

QString startLanguage(SettingsStore& store) {
  const QString stored = storedLanguage(store);
  return stored.isEmpty() ? desktopLanguage() : stored;
}

bool installLanguage(const QString& code) {
  removeTranslators();
  installed = QStringLiteral("en");
  if (!kLanguages.contains(code) || code == QLatin1String("en")) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return code == QLatin1String("en");
  }
  auto game = std::make_unique<QTranslator>();
  if (!game->load(QStringLiteral(":/i18n/murko_") + code)) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return false;
  }
  gameTranslator = game.release();
  QCoreApplication::installTranslator(gameTranslator);
  // Qt's own words come from the system's translations (Debian's qt6-translations-l10n); without
  // them Qt's few words stay English and the game's are translated all the same.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qtTranslator = qt.release();
    QCoreApplication::installTranslator(qtTranslator);
  }
  QLocale::setDefault(QLocale(code));
  installed = code;
  return true;
}

QString currentLanguage() { return installed; }

}  // namespace murko
