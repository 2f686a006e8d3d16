/*
 * Turns quorvel-render's command line, and each row of a batch file, into a checked render
 * request. One table of picture options supplies both the parser's options and the batch columns,
 * and pairs each option with a function that checks its value and writes it into a RenderRequest.
 * ParseRenderArguments switches the language first, then either builds a single request through
 * requestFromOptions or returns a RenderBatch whose defaults were checked one by one.
 * requestFromOptions then checks how the values combine: format against background, scale and
 * size.
 */
#include "RenderRequest.h"

#include "drawing/Annunciators.h"
#include "drawing/RangeTable.h"
#include "drawing/RangeTexts.h"
#include "export/PictureFormat.h"
#include "platform/Language.h"

#include <QCommandLineParser>
#include <QFile>

#include <map>
#include <vector>

namespace app {
namespace {

// An index, or an entry text in any language the program speaks.
int rangeIndex(const QString& name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // A number is taken as an index into RangeTable. With a ten-entry table, say, "3" gives 3,
    // while "10" or "-1" gives -1, so a number never falls through to the text lookup.
    if (isNumber)
        return number >= 0 && number < int(drawing::RangeTable.size()) ? number : -1;
    // Anything that is not a whole number is looked up as an entry text. applyRange treats any
    // negative result as unknown.
    return drawing::rangeIndexOfEntryText(name);
}

// Every name --range takes: each range's entry text in every language the program speaks.
QString rangeNames()
{
    QStringList names;
    for (const drawing::Range& range : drawing::RangeTable)
        names << platform::inEveryLanguage(range.entryText);
    // The same entry text in two languages, or two ranges sharing a text, would otherwise be
    // listed twice in the help and the error message.
    names.removeDuplicates();
    return names.join(QStringLiteral(", "));
}

// Checks one option's value and puts it into the request; returns the fault, empty if none.
using ApplyValue = QString (*)(RenderRequest& request, const QString& value);

// An option that says what to draw or where; each is also a column of a batch file.
struct PictureOption {
    QCommandLineOption option;
    ApplyValue apply;
};

QString applyReading(RenderRequest& request, const QString& value)
{
    // Any text is accepted here, the empty text included. What the display can show is not checked
    // at this point.
    request.meter.reading = value;
    return {};
}

QString applyRange(RenderRequest& request, const QString& value)
{
    const int range = rangeIndex(value);
    if (range < 0)
        return QStringLiteral("unknown range \"%1\" (one of %2, or 0 to %3)")
            .arg(value, rangeNames(), QString::number(drawing::RangeTable.size() - 1));
    // The knob and the unit text are set together, so the picture shows the range's text just as
    // picking that range in the window does.
    request.meter.knob = range;
    request.meter.unit = drawing::rangeEntryText(range);
    return {};
}

QString applySize(RenderRequest& request, const QString& value)
{
    using drawing::PictureSize;
    // Keys are compared as exact strings: "100" matches, but "100%" or " 75" do not.
    static const std::map<QString, PictureSize> sizes = {
        {"100", PictureSize::Full}, {"75", PictureSize::ThreeQuarters}, {"50", PictureSize::Half}};
    const auto size = sizes.find(value);
    if (size == sizes.end())
        return QStringLiteral("unknown size \"%1\" (100, 75 or 50)").arg(value);
    request.meter.size = size->second;
    return {};
}

QString applyBackground(RenderRequest& request, const QString& value)
{
    using drawing::Background;
    static const std::pair<QLatin1String, Background> backgrounds[] = {
        {QLatin1String("white"), Background::White},
        {QLatin1String("pink"), Background::Pink},
        {QLatin1String("transparent"), Background::Transparent}};
    for (const auto& [name, background] : backgrounds) {
        // Names match regardless of case, so "Pink" and "WHITE" are accepted.
        if (value.compare(name, Qt::CaseInsensitive) == 0) {
            request.meter.background = background;
            // The copy's clean-up takes the colour of the background button checked.
            request.meter.cleanupBackground =
                background == Background::Pink ? Background::Pink : Background::White;
            return {};
        }
    }
    return QStringLiteral("unknown background \"%1\" (white, pink or transparent)").arg(value);
}

QString applyAnnunciators(RenderRequest& request, const QString& value)
{
    // The annunciator parser words its own fault, which is passed on unchanged.
    const drawing::AnnunciatorList list = drawing::parseAnnunciators(value);
    if (!list.error.isEmpty())
        return list.error;
    request.meter.annunciators = list.annunciators;
    return {};
}

// The scale as a number of `unit`s, 1 to 16 of them.
QString applyScaleIn(RenderRequest& request, const QString& value, const QString& option,
                     double unit)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Writing the range test negated also refuses NaN, which compares false both ways. With unit
    // 96, "--dpi 144" passes and "--dpi 2000" is refused, since it is above 16 × 96 = 1536.
    if (!isNumber || !(number >= unit && number <= 16 * unit))
        return QStringLiteral("--%1 takes a number from %2 to %3, not \"%4\"")
            .arg(option, QString::number(unit), QString::number(16 * unit), value);
    // Scale is stored as a multiple of 1:1, whichever option gave it: "--scale 2" and "--dpi 192"
    // both give 2.
    request.scale = number / unit;
    return {};
}

QString applyScale(RenderRequest& request, const QString& value)
{
    return applyScaleIn(request, value, QStringLiteral("scale"), 1.0);
}

QString applyDpi(RenderRequest& request, const QString& value)
{
    return applyScaleIn(request, value, QStringLiteral("dpi"), 96.0);
}

QString noOutputGiven()
{
    return QStringLiteral("no output file given (--output FILE, or - for standard output)");
}

QString applyOutput(RenderRequest& request, const QString& value)
{
    if (value.isEmpty())
        return noOutputGiven();
    // The output must name a format that pictureFormatFor recognises before anything is drawn. "-"
    // is exempt because it always means PNG.
    if (value != QLatin1String("-") && exporting::pictureFormatFor(value).isEmpty())
        return QStringLiteral("cannot tell the format of \"%1\": use .png, .bmp, .svg or .pdf")
            .arg(value);
    request.output = value;
    return {};
}

// The picture options in the order the help lists them, and the order their values are
// checked in.
const std::vector<PictureOption>& pictureOptions()
{
    // A function-local static built once on first use. The parser, the batch column names and the
    // value checks all read this one table, so they agree on the options and their order.
    static const std::vector<PictureOption> options = {
        {{QStringLiteral("reading"), QStringLiteral("the reading on the display (default 0.0000)"),
          QStringLiteral("TEXT")},
         applyReading},
        {{QStringLiteral("range"),
          QStringLiteral("%1\n(default: Volt, as the program starts)").arg(rangeNames()),
          QStringLiteral("NAME|0-%1").arg(drawing::RangeTable.size() - 1)},
         applyRange},
        {{QStringLiteral("size"), QStringLiteral("the picture's size in percent (default 100)"),
          QStringLiteral("100|75|50")},
         applySize},
        {{QStringLiteral("background"),
          QStringLiteral("the colour around the meter (default white);\n"
                         "transparent leaves it see-through (not at 75 and 50,\n"
                        "not in .bmp)"),
          QStringLiteral("white|pink|transparent")},
         applyBackground},
        {{QStringLiteral("annunciators"),
          QStringLiteral("symbols on the display beside the reading, comma-separated,\n"
                         "any of %1 (default none)")
              .arg(drawing::annunciatorChoices()),
          QStringLiteral("LIST")},
         applyAnnunciators},
        {{QStringLiteral("scale"),
          QStringLiteral("the 100 % picture at N times its size, 1 to 16 (1.5 too),\n"
                         "drawn sharp from the vector drawing; its resolution grows\n"
                         "with it (96 dpi times N), so it prints as large as at 1"),
          QStringLiteral("N")},
         applyScale},
        {{QStringLiteral("dpi"),
          QStringLiteral("the same for print: the picture at D dpi, 96 to 1536,\n"
                         "printing as large as the 1:1 picture"),
          QStringLiteral("D")},
         applyDpi},
        {{QStringLiteral("output"),
          QStringLiteral("a .png or .bmp picture, a .svg or .pdf vector file,\n"
                         "or - for PNG on standard output"),
          QStringLiteral("FILE")},
         applyOutput},
    };
    return options;
}

// Checks the given values and puts them into the request; returns the first fault, empty if none.
QString applyValues(RenderRequest& request, const OptionValues& values)
{
    for (const PictureOption& picture : pictureOptions()) {
        // Values are keyed by each option's first (long) name, the same key that
        // pictureOptionNames gives. An option missing from the map leaves the request's current
        // value in place.
        const auto value = values.find(picture.option.names().constFirst());
        if (value == values.end())
            continue;
        // Stops at the first fault in table order: with both a bad range and a bad size, only the
        // range is reported.
        if (const QString fault = picture.apply(request, value->second); !fault.isEmpty())
            return fault;
    }
    return {};
}

// Every option quorvel-render takes, in the order the help lists them.
QList<QCommandLineOption> renderOptions()
{
    QList<QCommandLineOption> options;
    for (const PictureOption& picture : pictureOptions())
        options << picture.option;
    // batch, language, help and version come after the picture options. They steer the run and are
    // not batch columns.
    options << QCommandLineOption(
        QStringLiteral("batch"),
        QStringLiteral("one picture per row of a CSV file (- for standard input);\n"
                       "see below"),
        QStringLiteral("FILE"));
    options << QCommandLineOption(
        QStringLiteral("language"),
        QStringLiteral("the language of the unit text: %1\n"
                       "(default: the desktop's, as the window chooses it)")
            .arg(platform::availableLanguages().join(QStringLiteral(" or "))),
        platform::availableLanguages().join(QLatin1Char('|')));
    options << QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("show this help"));
    options << QCommandLineOption(QStringLiteral("version"), QStringLiteral("show the version"));
    return options;
}

// A byte string for a message, with every byte outside printable ASCII as \xHH.
QString escaped(const QByteArray& raw)
{
    QString text;
    for (const char byte : raw) {
        const auto code = static_cast<unsigned char>(byte);
        // Only bytes from 0x20 to 0x7e are copied as they are. Tabs, line breaks and every byte
        // from 0x80 up become \xHH, so the message stays on one line and shows exactly what was
        // given.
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
    // The column list comes from pictureOptionNames, so the help always matches the picture option
    // table.
    return QStringLiteral(
               "Usage: quorvel-render [options] --output FILE\n"
               "       quorvel-render [options] --batch FILE\n"
               "Draws the Quorvel meter picture into a file, without a window.\n\n") +
           optionTable(renderOptions()) +
           QStringLiteral(
               "\nA batch file is CSV (UTF-8, comma-separated, \"quoted\" where a field holds a "
               "comma,\n"
               "a quote or a line break). Its first line names the columns after the options:\n"
               "  %1\n"
               "Every further line is one picture. A column left out, or a field left empty, "
               "takes\n"
               "the value given on the command line or the option's default; \"\" is an empty "
               "text.\n"
               "Every row is checked before the first picture is written.\n")
               .arg(pictureOptionNames().join(QLatin1Char(',')));
}

QStringList pictureOptionNames()
{
    QStringList names;
    for (const PictureOption& picture : pictureOptions())
        names << picture.option.names().constFirst();
    return names;
}

std::variant<RenderRequest, UsageError> requestFromOptions(const OptionValues& values)
{
    // Checked on the raw values before any is applied: both options write request.scale, so
    // otherwise the one applied later would silently win.
    const bool hasScale = values.contains(QStringLiteral("scale"));
    const bool hasDpi = values.contains(QStringLiteral("dpi"));
    if (hasScale && hasDpi)
        return UsageError{QStringLiteral("give --scale or --dpi, not both")};
    RenderRequest request;
    // The default unit text comes from the range the program starts with, so a request without
    // --range shows what a first start shows.
    request.meter.unit = drawing::rangeEntryText(drawing::InitialKnobRange);
    if (const QString fault = applyValues(request, values); !fault.isEmpty())
        return UsageError{fault};
    // Catches an output that was never given. An empty value that was given has already been
    // refused by applyOutput.
    if (request.output.isEmpty())
        return UsageError{noOutputGiven()};

    const QByteArray format = request.output == QLatin1String("-")
                                  ? QByteArray("PNG")
                                  : exporting::pictureFormatFor(request.output);
    // Needs the format, which only the output name decides, so it runs after all values are
    // applied.
    if (format == "BMP" && request.meter.background == drawing::Background::Transparent)
        return UsageError{QStringLiteral(
            "--background transparent needs .png, .svg or .pdf; .bmp has no transparency")};
    if (exporting::isVectorFormat(format) && (hasScale || hasDpi))
        return UsageError{QStringLiteral(
            "--scale and --dpi are for .png and .bmp pictures; .svg and .pdf have every size")};
    // drawn marks pictures made from the vector drawing rather than the 1:1 copy, and only the
    // full size exists for those. For example, "--scale 2 --size 50" is refused, while "--size 50"
    // alone on white at 1:1 is accepted.
    const bool drawn = exporting::isVectorFormat(format) || request.scale != 1.0 ||
                       request.meter.background == drawing::Background::Transparent;
    if (drawn && request.meter.size != drawing::PictureSize::Full)
        return UsageError{QStringLiteral(
            "--size 75 and 50 are for 1:1 pictures on white or pink; scaled, transparent, "
            ".svg and .pdf pictures are of the 100 % picture")};
    return request;
}

RenderCommand ParseRenderArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(renderOptions());
    // The result is kept rather than returned at once, so a valid --language is still switched to
    // before a parse error is returned.
    const bool parsed = parser.parse(QStringList{QStringLiteral("quorvel-render")} + arguments);
    // The unit texts of everything after this are in the chosen language.
    if (parsed && parser.isSet(QStringLiteral("language"))) {
        const QString language = parser.value(QStringLiteral("language"));
        // Only the exact names from availableLanguages are accepted; the comparison is
        // case-sensitive.
        if (!platform::availableLanguages().contains(language))
            return UsageError{
                QStringLiteral("unknown language \"%1\" (%2)")
                    .arg(language, platform::availableLanguages().join(QStringLiteral(" or ")))};
        platform::useLanguage(language);
    }
    if (!parsed)
        return UsageError{parseError(parser, arguments, renderOptions())};
    if (parser.isSet(QStringLiteral("help")))
        return ShowHelp{};
    if (parser.isSet(QStringLiteral("version")))
        return ShowVersion{};
    if (!parser.positionalArguments().isEmpty())
        return UsageError{
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first())};

    OptionValues values;
    // Only options actually given go into the map, so a missing option keeps its default instead
    // of taking an empty value.
    for (const QString& name : pictureOptionNames()) {
        if (parser.isSet(name))
            values[name] = parser.value(name);
    }
    if (!parser.isSet(QStringLiteral("batch"))) {
        auto request = requestFromOptions(values);
        if (auto* error = std::get_if<UsageError>(&request))
            return *error;
        return std::get<RenderRequest>(request);
    }

    // The rows check how the values combine; each value is checked here already.
    RenderBatch batch{parser.value(QStringLiteral("batch")), values};
    // An empty --batch value is refused: standard input is written as "-".
    if (batch.file.isEmpty())
        return UsageError{QStringLiteral("--batch needs a file, or - for standard input")};
    // Each row names its own output file, so one --output for every row is refused.
    if (values.contains(QStringLiteral("output")))
        return UsageError{
            QStringLiteral("--batch takes the file names from its output column, not --output")};
    if (values.contains(QStringLiteral("scale")) && values.contains(QStringLiteral("dpi")))
        return UsageError{QStringLiteral("give --scale or --dpi, not both")};
    // This request is thrown away once the defaults are checked; the batch keeps the raw texts,
    // and each row then combines them with its own fields.
    RenderRequest scratch;
    if (const QString fault = applyValues(scratch, values); !fault.isEmpty())
        return UsageError{fault};
    return batch;
}

RenderCommand ParseRenderArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    // Starts at 1 to skip the program name, since the list overload expects the arguments without
    // it.
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString text = QFile::decodeName(raw);
        // A round trip through the file-name codec: if re-encoding the decoded text does not give
        // back the same bytes, something was lost in decoding, and the argument is refused before
        // it can name a file.
        if (QFile::encodeName(text) != raw)
            return UsageError{
                QStringLiteral("\"%1\" is not UTF-8 text (file names and readings must be UTF-8)")
                    .arg(escaped(raw))};
        arguments << text;
    }
    return ParseRenderArguments(arguments);
}

} // namespace app
