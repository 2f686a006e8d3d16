#include "RenderRequest.h"

#include "drawing/RangeTable.h"
#include "drawing/RangeTexts.h"
#include "export/PictureFile.h"
#include "platform/Language.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <map>

namespace app {
namespace {

using platform::translated;

// An index, or an entry text in any language the program speaks.
int rangeIndex(const QString& name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (isNumber)
        return number >= 0 && number < int(drawing::RangeTable.size()) ? number : -1;
    return drawing::rangeIndexOfEntryText(name);
}

QString rangeNames()
{
    return drawing::rangeEntryTexts().join(QStringLiteral(", "));
}

QString languageNames()
{
    return platform::availableLanguages().join(QStringLiteral(", "));
}

// Every option quorvel-render takes, in the order the help lists them.
QList<QCommandLineOption> renderOptions()
{
    return {
        {QStringLiteral("reading"),
         translated(QT_TRANSLATE_NOOP("Quorvel", "die Anzeige im Display (Vorgabe 0.0000)")),
         QStringLiteral("TEXT")},
        {QStringLiteral("range"),
         translated(QT_TRANSLATE_NOOP("Quorvel", "%1\n(Vorgabe: %2, wie beim Programmstart)"))
             .arg(rangeNames(), drawing::rangeEntryText(drawing::InitialKnobRange)),
         QStringLiteral("NAME|0-%1").arg(drawing::RangeTable.size() - 1)},
        {QStringLiteral("size"),
         translated(QT_TRANSLATE_NOOP("Quorvel", "die Größe des Bildes in Prozent (Vorgabe 100)")),
         QStringLiteral("100|75|50")},
        {QStringLiteral("background"),
         translated(QT_TRANSLATE_NOOP("Quorvel",
                                      "die Farbe um das Messgerät (Vorgabe white);\n"
                                      "transparent lässt sie durchsichtig (nicht bei 75 und 50)")),
         QStringLiteral("white|pink|transparent")},
        {QStringLiteral("scale"),
         translated(QT_TRANSLATE_NOOP("Quorvel",
                                      "das 100-%-Bild in N-facher Größe, 1 bis 16 (auch 1.5),\n"
                                      "scharf aus der Vektorzeichnung; seine Auflösung wächst\n"
                                      "mit (96 dpi mal N), gedruckt ist es so groß wie bei 1")),
         QStringLiteral("N")},
        {QStringLiteral("dpi"),
         translated(QT_TRANSLATE_NOOP("Quorvel",
                                      "dasselbe für den Druck: das Bild mit D dpi, 96 bis 1536,\n"
                                      "gedruckt so groß wie das 1:1-Bild")),
         QStringLiteral("D")},
        {QStringLiteral("language"),
         translated(QT_TRANSLATE_NOOP("Quorvel", "die Sprache der Texte im Bild und der Meldungen\n"
                                                 "(Vorgabe: die des Desktops, wie im Fenster)")),
         platform::availableLanguages().join(QLatin1Char('|'))},
        {QStringLiteral("output"),
         translated(QT_TRANSLATE_NOOP("Quorvel",
                                      "ein .png- oder .bmp-Bild, eine .svg- oder .pdf-Vektordatei\n"
                                      "oder - für PNG auf die Standardausgabe")),
         translated(QT_TRANSLATE_NOOP("Quorvel", "DATEI"))},
        {{QStringLiteral("h"), QStringLiteral("help")},
         translated(QT_TRANSLATE_NOOP("Quorvel", "diese Hilfe zeigen"))},
        {QStringLiteral("version"), translated(QT_TRANSLATE_NOOP("Quorvel", "die Version zeigen"))},
    };
}

// How the help shows an option: "-h, --help", "--size 100|75|50".
QString synopsis(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

// QCommandLineParser's complaint in the words of the other checks.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return translated(QT_TRANSLATE_NOOP("Quorvel", "unbekannte Option \"%1%2\""))
            .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                 unknown.first());
    // Its other complaint is an option without its value, which can only be the last argument.
    const QString last = arguments.isEmpty() ? QString() : arguments.last();
    for (const QCommandLineOption& option : renderOptions()) {
        if (!option.valueName().isEmpty() && last.startsWith(QLatin1Char('-')) &&
            option.names().contains(last.mid(last.startsWith(QLatin1String("--")) ? 2 : 1)))
            return translated(QT_TRANSLATE_NOOP("Quorvel", "%1 braucht einen Wert")).arg(last);
    }
    return parser.errorText();
}

// A byte string for a message, with every byte outside printable ASCII as \xHH.
QString escaped(const QByteArray& raw)
{
    QString text;
    for (const char byte : raw) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7f)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x%1").arg(
                QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')));
    }
    return text;
}

} // namespace

QString RenderUsage()
{
    QString usage = translated(QT_TRANSLATE_NOOP(
        "Quorvel", "Aufruf: quorvel-render [Optionen] --output DATEI\n"
                   "Zeichnet das Bild des Messgeräts, wie es die Kopier-Schaltfläche macht, in "
                   "eine Datei.\n\n"));
    const QList<QCommandLineOption> options = renderOptions();
    QStringList synopses;
    for (const QCommandLineOption& option : options)
        synopses << synopsis(option);
    qsizetype width = 0;
    for (const QString& synopsis : synopses)
        width = std::max(width, synopsis.size());
    const QString indent(width + 4, QLatin1Char(' '));
    for (int i = 0; i < options.size(); ++i) {
        usage += QStringLiteral("  %1  ").arg(synopses[i], -int(width));
        usage += options[i].description().replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
        usage += QLatin1Char('\n');
    }
    return usage;
}

RenderCommand ParseRenderArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(renderOptions());
    const bool parsed = parser.parse(QStringList{QStringLiteral("quorvel-render")} + arguments);
    // Everything after this, the messages included, speaks the chosen language.
    if (parsed && parser.isSet(QStringLiteral("language"))) {
        const QString language = parser.value(QStringLiteral("language"));
        if (!platform::availableLanguages().contains(language))
            return UsageError{
                translated(QT_TRANSLATE_NOOP("Quorvel", "unbekannte Sprache \"%1\" (%2)"))
                    .arg(language, languageNames())};
        platform::useLanguage(language);
    }
    if (!parsed)
        return UsageError{parseError(parser, arguments)};
    if (parser.isSet(QStringLiteral("help")))
        return ShowHelp{};
    if (parser.isSet(QStringLiteral("version")))
        return ShowVersion{};
    if (!parser.positionalArguments().isEmpty())
        return UsageError{translated(QT_TRANSLATE_NOOP("Quorvel", "unerwartetes Argument \"%1\""))
                              .arg(parser.positionalArguments().first())};

    RenderRequest request;
    request.meter.unit = drawing::rangeEntryText(drawing::InitialKnobRange);
    if (parser.isSet(QStringLiteral("reading")))
        request.meter.reading = parser.value(QStringLiteral("reading"));
    if (parser.isSet(QStringLiteral("range"))) {
        const QString value = parser.value(QStringLiteral("range"));
        const int range = rangeIndex(value);
        if (range < 0)
            return UsageError{
                translated(
                    QT_TRANSLATE_NOOP("Quorvel", "unbekannter Bereich \"%1\" (%2 oder 0 bis %3)"))
                    .arg(value, rangeNames(), QString::number(drawing::RangeTable.size() - 1))};
        request.meter.knob = range;
        request.meter.unit = drawing::rangeEntryText(range);
    }
    if (parser.isSet(QStringLiteral("size"))) {
        using drawing::PictureSize;
        static const std::map<QString, PictureSize> sizes = {{"100", PictureSize::Full},
                                                             {"75", PictureSize::ThreeQuarters},
                                                             {"50", PictureSize::Half}};
        const QString value = parser.value(QStringLiteral("size"));
        const auto size = sizes.find(value);
        if (size == sizes.end())
            return UsageError{
                translated(
                    QT_TRANSLATE_NOOP("Quorvel", "unbekannte Größe \"%1\" (100, 75 oder 50)"))
                    .arg(value)};
        request.meter.size = size->second;
    }
    if (parser.isSet(QStringLiteral("background"))) {
        using drawing::Background;
        const QString value = parser.value(QStringLiteral("background"));
        if (value.compare(QLatin1String("white"), Qt::CaseInsensitive) == 0)
            request.meter.background = Background::White;
        else if (value.compare(QLatin1String("pink"), Qt::CaseInsensitive) == 0)
            request.meter.background = request.meter.cleanupBackground = Background::Pink;
        else if (value.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0)
            request.meter.background = Background::Transparent;
        else
            return UsageError{
                translated(
                    QT_TRANSLATE_NOOP(
                        "Quorvel", "unbekannter Hintergrund \"%1\" (white, pink oder transparent)"))
                    .arg(value)};
    }
    const bool hasScale = parser.isSet(QStringLiteral("scale"));
    const bool hasDpi = parser.isSet(QStringLiteral("dpi"));
    if (hasScale && hasDpi)
        return UsageError{
            translated(QT_TRANSLATE_NOOP("Quorvel", "--scale oder --dpi angeben, nicht beide"))};
    if (hasScale || hasDpi) {
        const QString option = hasScale ? QStringLiteral("scale") : QStringLiteral("dpi");
        const QString value = parser.value(option);
        const double unit = hasScale ? 1.0 : 96.0;
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber || !(number >= unit && number <= 16 * unit))
            return UsageError{
                translated(QT_TRANSLATE_NOOP("Quorvel",
                                             "--%1 nimmt eine Zahl von %2 bis %3, nicht \"%4\""))
                    .arg(option, QString::number(unit), QString::number(16 * unit), value)};
        request.scale = number / unit;
    }
    request.output = parser.value(QStringLiteral("output"));
    if (request.output.isEmpty())
        return UsageError{
            translated(QT_TRANSLATE_NOOP("Quorvel", "keine Ausgabedatei angegeben (--output DATEI "
                                                    "oder - für die Standardausgabe)"))};
    const QByteArray format = request.output == QLatin1String("-")
                                  ? QByteArray("PNG")
                                  : exporting::pictureFormatFor(request.output);
    if (format.isEmpty())
        return UsageError{
            translated(QT_TRANSLATE_NOOP("Quorvel", "das Format von \"%1\" ist unbekannt: .png, "
                                                    ".bmp, .svg oder .pdf verwenden"))
                .arg(request.output)};
    if (exporting::isVectorFormat(format) && (hasScale || hasDpi))
        return UsageError{translated(QT_TRANSLATE_NOOP(
            "Quorvel",
            "--scale und --dpi gelten für .png- und .bmp-Bilder; .svg und .pdf haben jede Größe"))};
    const bool drawn = exporting::isVectorFormat(format) || request.scale != 1.0 ||
                       request.meter.background == drawing::Background::Transparent;
    if (drawn && request.meter.size != drawing::PictureSize::Full)
        return UsageError{translated(QT_TRANSLATE_NOOP(
            "Quorvel", "--size 75 und 50 gelten für 1:1-Bilder auf white oder pink; vergrößerte, "
                       "transparente, .svg- und .pdf-Bilder zeigen das 100-%-Bild"))};
    return request;
}

RenderCommand ParseRenderArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString text = QFile::decodeName(raw);
        if (QFile::encodeName(text) != raw)
            return UsageError{
                translated(
                    QT_TRANSLATE_NOOP(
                        "Quorvel",
                        "\"%1\" ist kein UTF-8-Text (Dateinamen und Anzeigen müssen UTF-8 sein)"))
                    .arg(escaped(raw))};
        arguments << text;
    }
    return ParseRenderArguments(arguments);
}

} // namespace app
