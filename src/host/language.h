#pragma once
// The language the game speaks: English (the texts as written in the code) or one of its
// translations, chosen in Options or, by default, the desktop's. Kept for the whole game, not
// per player, in ~/.config/zizuzazir.ini under [options] language=<code>; no value (or one the
// game does not know) follows the desktop.
#include <QString>
#include <QStringList>

namespace murko {

class SettingsStore;

inline constexpr auto kLanguageApp = "zizuzazir";
inline constexpr auto kLanguageSection = "options";
inline constexpr auto kLanguageKey = "language";

// English first: the source language, which needs no translation loaded.
inline const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                       QStringLiteral("es"), QStringLiteral("pt_BR")};

// A language's own name for itself ("Deutsch"), as a language list shows it in every language.
QString languageName(const QString& code);

// The game's language for a locale name ("de_DE.UTF-8", "pt_BR", "fr"): one of kLanguages,
// or empty when the game has no translation for it.
QString languageOfLocale(const QString& locale);

// The desktop's language: the first of LANGUAGE's list the game speaks, else the first of
// LC_ALL, LC_MESSAGES and LANG that is set; English where that names none the game speaks.
QString desktopLanguage();

// The stored choice: a code of kLanguages, or empty for the desktop's.
QString storedLanguage(SettingsStore& store);
bool storeLanguage(SettingsStore& store, const QString& code);

// The language the game starts in: the stored choice, or the desktop's.
QString startLanguage(SettingsStore& store);

// Installs the game's translation and Qt's own (message box buttons, file dialogs) for `code`,
// and makes its locale the default one (dates in its own words). English loads nothing.
// False when the game's translation could not be loaded (the game then speaks English).
bool installLanguage(const QString& code);

// The language installed last.
QString currentLanguage();

}  // namespace murko
