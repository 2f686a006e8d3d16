#include "RenderRequest.h"

#include "drawing/RangeTable.h"
#include "export/PictureFile.h"

#include <QCommandLineParser>
#include <QFile>

#include <map>

namespace app {
namespace {

int rangeIndex(const QString& name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (isNumber)
        return number >= 0 && number < int(drawing::RangeTable.size()) ? number : -2;
    for (int index = 0; index < int(drawing::RangeTable.size()); ++index) {
        if (name.compare(QString::fromUtf8(drawing::RangeTable[index].entryText),
                         Qt::CaseInsensitive) == 0)
            return index;
    }
    return -2;
}

QString rangeNames()
{
    QStringList names;
    for (const drawing::Range& range : drawing::RangeTable)
        names << QString::fromUtf8(range.entryText);
    return names.join(QStringLiteral(", "));
}

// Every option quorvel-render takes, in the order the help lists them.
QList<QCommandLineOption> renderOptions()
{
    return {
        {QStringLiteral("reading"), QStringLiteral("the reading on the display (default 0.0000)"),
         QStringLiteral("TEXT")},
        {QStringLiteral("range"),
         QStringLiteral("%1\n(default: Volt, as the program starts)").arg(rangeNames()),
         QStringLiteral("NAME|0-%1").arg(drawing::RangeTable.size() - 1)},
        {QStringLiteral("size"), QStringLiteral("the picture's size in percent (default 100)"),
         QStringLiteral("100|75|50")},
        {QStringLiteral("background"),
         QStringLiteral("the colour around the meter (default white);\n"
                        "transparent leaves it see-through (not at 75 and 50)"),
         QStringLiteral("white|pink|transparent")},
        {QStringLiteral("scale"),
         QStringLiteral("the 100 % picture at N times its size, 1 to 16 (1.5 too),\n"
                        "drawn sharp from the vector drawing; its resolution grows\n"
                        "with it (96 dpi times N), so it prints as large as at 1"),
         QStringLiteral("N")},
        {QStringLiteral("dpi"),
         QStringLiteral("the same for print: the picture at D dpi, 96 to 1536,\n"
                        "printing as large as the 1:1 picture"),
         QStringLiteral("D")},
        {QStringLiteral("output"),
         QStringLiteral("a .png or .bmp picture, a .svg or .pdf vector file,\n"
                        "or - for PNG on standard output"),
         QStringLiteral("FILE")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show this help")},
        {QStringLiteral("version"), QStringLiteral("show the version")},
    };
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
    return QStringLiteral("Usage: quorvel-render [options] --output FILE\n"
                          "Draws the Quorvel meter picture into a file, without a window.\n\n") +
           optionTable(renderOptions());
}

RenderCommand ParseRenderArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(renderOptions());
    if (!parser.parse(QStringList{QStringLiteral("quorvel-render")} + arguments))
        return UsageError{parseError(parser, arguments, renderOptions())};
    if (parser.isSet(QStringLiteral("help")))
        return ShowHelp{};
    if (parser.isSet(QStringLiteral("version")))
        return ShowVersion{};
    if (!parser.positionalArguments().isEmpty())
        return UsageError{
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first())};

    RenderRequest request;
    if (parser.isSet(QStringLiteral("reading")))
        request.meter.reading = parser.value(QStringLiteral("reading"));
    if (parser.isSet(QStringLiteral("range"))) {
        const QString value = parser.value(QStringLiteral("range"));
        const int range = rangeIndex(value);
        if (range < 0)
            return UsageError{QStringLiteral("unknown range \"%1\" (one of %2, or 0 to %3)")
                                  .arg(value, rangeNames())
                                  .arg(drawing::RangeTable.size() - 1)};
        request.meter.knob = range;
        request.meter.unit = QString::fromUtf8(drawing::RangeTable[size_t(range)].entryText);
    }
    if (parser.isSet(QStringLiteral("size"))) {
        using drawing::PictureSize;
        static const std::map<QString, PictureSize> sizes = {{"100", PictureSize::Full},
                                                             {"75", PictureSize::ThreeQuarters},
                                                             {"50", PictureSize::Half}};
        const QString value = parser.value(QStringLiteral("size"));
        const auto size = sizes.find(value);
        if (size == sizes.end())
            return UsageError{QStringLiteral("unknown size \"%1\" (100, 75 or 50)").arg(value)};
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
                QStringLiteral("unknown background \"%1\" (white, pink or transparent)")
                    .arg(value)};
    }
    const bool hasScale = parser.isSet(QStringLiteral("scale"));
    const bool hasDpi = parser.isSet(QStringLiteral("dpi"));
    if (hasScale && hasDpi)
        return UsageError{QStringLiteral("give --scale or --dpi, not both")};
    if (hasScale || hasDpi) {
        const QString option = hasScale ? QStringLiteral("scale") : QStringLiteral("dpi");
        const QString value = parser.value(option);
        const double unit = hasScale ? 1.0 : 96.0;
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber || !(number >= unit && number <= 16 * unit))
            return UsageError{
                QStringLiteral("--%1 takes a number from %2 to %3, not \"%4\"")
                    .arg(option, QString::number(unit), QString::number(16 * unit), value)};
        request.scale = number / unit;
    }
    request.output = parser.value(QStringLiteral("output"));
    if (request.output.isEmpty())
        return UsageError{
            QStringLiteral("no output file given (--output FILE, or - for standard output)")};
    const QByteArray format = request.output == QLatin1String("-")
                                  ? QByteArray("PNG")
                                  : exporting::pictureFormatFor(request.output);
    if (format.isEmpty())
        return UsageError{
            QStringLiteral("cannot tell the format of \"%1\": use .png, .bmp, .svg or .pdf")
                .arg(request.output)};
    if (exporting::isVectorFormat(format) && (hasScale || hasDpi))
        return UsageError{QStringLiteral(
            "--scale and --dpi are for .png and .bmp pictures; .svg and .pdf have every size")};
    if (format == "BMP" && request.meter.background == drawing::Background::Transparent)
        return UsageError{QStringLiteral(
            ".bmp pictures cannot be see-through: use .png, .svg or .pdf for --background "
            "transparent")};
    const bool drawn = exporting::isVectorFormat(format) || request.scale != 1.0 ||
                       request.meter.background == drawing::Background::Transparent;
    if (drawn && request.meter.size != drawing::PictureSize::Full)
        return UsageError{QStringLiteral(
            "--size 75 and 50 are for 1:1 pictures on white or pink; scaled, transparent, "
            ".svg and .pdf pictures are of the 100 % picture")};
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
                QStringLiteral("\"%1\" is not UTF-8 text (file names and readings must be UTF-8)")
                    .arg(escaped(raw))};
        arguments << text;
    }
    return ParseRenderArguments(arguments);
}

} // namespace app
