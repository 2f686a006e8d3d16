/*
 * Keeps the language in use and its two translators in one function-local static. useLanguage
 * loads the program's translation from the resources and falls back to German when loading fails;
 * then it swaps Qt's own translator to match. translated() asks the program translator directly,
 * so it works before an application object exists. inEveryLanguage loads each built-in translation
 * once and does not depend on the language in use.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace platform {
namespace {

struct Translations {
    // Starts as the source language, so currentLanguage() answers German before useLanguage()
    // runs.
    QString language = QString::fromLatin1(SourceLanguage);
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translations& translations()
{
    static Translations current;
    return current;
}

QString programTranslation(const QString& language)
{
    // For example, "en" gives ":/i18n/quorvel_en.qm".
    return QStringLiteral(":/i18n/quorvel_%1.qm").arg(language);
}

// Qt's translations are installed into the application, which asks them for its own texts;
// the program's own are asked by translated(), which works without an application object.
void installQtTranslation(const QString& language)
{
    Translations& current = translations();
    // The previous Qt translator is uninstalled and released first, so switching never leaves two
    // installed.
    if (current.qt) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(current.qt.get());
        current.qt.reset();
    }
    // Without an application object there is nowhere to install Qt's texts; the old translator is
    // cleared all the same.
    if (!QCoreApplication::instance())
        return;
    auto qt = std::make_unique<QTranslator>();
    // Qt's texts are English: an English program needs no translation of them.
    if (language != QLatin1String("en") &&
        qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        // Kept only when the system has Qt's file for the language; otherwise Qt's texts stay in
        // English.
        current.qt = std::move(qt);
    }
}

} // namespace

QStringList availableLanguages()
{
    // German comes first because it has no .qm file.
    QStringList languages{QString::fromLatin1(SourceLanguage)};
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({"quorvel_*.qm"});
    for (const QString& file : files)
        languages << file.mid(8, file.size() - 11);
    return languages;
}

QString languageFor(const QStringList& uiLanguages)
{
    const QStringList available = availableLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        // "en-GB", "en_GB.UTF-8" and "en" all speak English; "C" and "POSIX" speak none.
        const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        // Tracing "en_GB.UTF-8": the '-' cut leaves it whole, the '_' cut gives "en", and the '.'
        // cut keeps "en". "C" is too short, and "posix" names no translation.
        if (language.size() >= 2 && available.contains(language))
            return language;
    }
    return QString::fromLatin1(SourceLanguage);
}

QString desktopLanguage()
{
    return languageFor(QLocale::system().uiLanguages());
}

void useLanguage(const QString& language)
{
    Translations& current = translations();
    // Reset first, so a failed load does not leave the previous language's translator active.
    current.program.reset();
    if (language != QLatin1String(SourceLanguage)) {
        auto program = std::make_unique<QTranslator>();
        if (program->load(programTranslation(language)))
            current.program = std::move(program);
    }
    // When the load fails, the recorded language falls back to German, so currentLanguage() names
    // what is actually shown.
    current.language = current.program ? language : QString::fromLatin1(SourceLanguage);
    installQtTranslation(current.language);
}

QString currentLanguage()
{
    return translations().language;
}

QStringList inEveryLanguage(const char* source)
{
    // Loaded once: the built-in translations never change while the program runs.
    static const auto translators = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        // mid(1) skips German, the source language, which has no file to load.
        for (const QString& language : availableLanguages().mid(1)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(programTranslation(language)))
                loaded.push_back(std::move(translator));
        }
        return loaded;
    }();
    QStringList texts{QString::fromUtf8(source)};
    for (const auto& translator : translators) {
        // The context must match the "Quorvel" of QT_TRANSLATE_NOOP, or no translation is found.
        const QString text = translator->translate("Quorvel", source);
        // An untranslated text comes back empty and is replaced by the German source.
        texts << (text.isEmpty() ? texts.first() : text);
    }
    return texts;
}

QString translated(const char* source)
{
    const QString sourceText = QString::fromUtf8(source);
    if (const auto& program = translations().program) {
        const QString text = program->translate("Quorvel", source);
        if (!text.isEmpty())
            return text;
    }
    return sourceText;
}

} // namespace platform
