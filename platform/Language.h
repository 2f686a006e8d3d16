#pragma once

#include <QString>
#include <QStringList>

// Every text the user reads is written in German in the code, marked with
// QT_TRANSLATE_NOOP("Quorvel", ...), and shown through translated(). The translations into the
// other languages are built into the program (:/i18n/quorvel_<language>.qm).
namespace platform {

inline constexpr char SourceLanguage[] = "de";

// The languages the program speaks: German, in which it is written, and every language a
// translation is built in for, as ISO 639-1 codes.
QStringList availableLanguages();

// The language for a desktop whose user prefers `uiLanguages` in this order (as
// QLocale::uiLanguages() gives them): the first of them that the program speaks, German when
// none is, and so also for the C and POSIX locales.
QString languageFor(const QStringList& uiLanguages);

// languageFor() the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString desktopLanguage();

// Shows every later text in `language`, which must be one of availableLanguages(). With an
// application object, Qt's own texts (standard dialogs, buttons) follow too, from Qt's
// translations where the system has them.
void useLanguage(const QString& language);

// The language in use; German until useLanguage() chooses another.
QString currentLanguage();

// `source`, a German text marked with QT_TRANSLATE_NOOP("Quorvel", ...), in the language in use.
QString translated(const char* source);

// `source` in every language the program speaks, German first.
QStringList inEveryLanguage(const char* source);

} // namespace platform
