// Every option a program's --help lists has its entry in the program's manual page, and
// the page documents no option the program lacks.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

namespace {

// An option's names ("-h", "--help") and the literal values it takes ("white", "pink").
struct Option {
    QSet<QString> names;
    QSet<QString> values;
};

QSet<QString> optionNames(const QString& text)
{
    // Requires a dash not preceded by a word character or another dash, followed by a lowercase
    // letter. This yields "-h" and "--size", but not the "-" in "--output -" or the "-7" in "0-7".
    static const QRegularExpression name(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : name.globalMatch(text))
        names << match.captured();
    return names;
}

// "--size 100|75|50" gives 100, 75 and 50; placeholders such as FILE or NAME|0-7 give nothing.
QSet<QString> literalValues(const QString& text)
{
    // Needs at least two lowercase or digit runs joined by "|". Uppercase letters and "-" are not
    // in the class, which is why FILE and NAME|0-7 give nothing.
    static const QRegularExpression alternatives(QStringLiteral("[a-z0-9]+(?:\\|[a-z0-9]+)+"));
    QSet<QString> values;
    for (const QRegularExpressionMatch& match : alternatives.globalMatch(text)) {
        for (const QString& value : match.captured().split(QLatin1Char('|')))
            values << value;
    }
    return values;
}

// The help's option table: lines that begin with two spaces and a dash; the synopsis
// ends at the gap before the description.
std::vector<Option> helpOptions(const QString& help)
{
    // Two leading spaces, then a dash and a non-space. The lazy match stops at the first double
    // space: "  -s, --size 100|75|50  Size" captures "-s, --size 100|75|50".
    static const QRegularExpression line(QStringLiteral("^  (-\\S.*?)(?:  |$)"),
                                         QRegularExpression::MultilineOption);
    std::vector<Option> options;
    for (const QRegularExpressionMatch& match : line.globalMatch(help))
        options.push_back({optionNames(match.captured(1)), literalValues(match.captured(1))});
    return options;
}

// The manual page's OPTIONS (OPTIONEN) section: the tag line after each .TP names the option and
// its values, as in ".BR \-\-size " 100|75|50"".
std::vector<Option> manualOptions(QString page)
{
    // Font escapes such as \fB and the escaped dash "\-" are removed first, so the same name and
    // value patterns work on help text and manual text alike.
    page.replace(QRegularExpression(QStringLiteral("\\\\f[BIRP]")), QString())
        .replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const QStringList lines = page.split(QLatin1Char('\n'));
    std::vector<Option> options;
    bool inOptions = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every .SH line ends the current section. Only the two option titles turn collecting on.
        if (lines[i].startsWith(QLatin1String(".SH ")))
            inOptions = lines[i] == QLatin1String(".SH OPTIONS") ||
                        lines[i] == QLatin1String(".SH OPTIONEN");
        else if (inOptions && lines[i] == QLatin1String(".TP") && i + 1 < lines.size())
            options.push_back({optionNames(lines[i + 1]), literalValues(lines[i + 1])});
    }
    return options;
}

QString helpOf(const char* program)
{
    QProcess process;
    process.start(QString::fromUtf8(program), {QStringLiteral("--help")});
    process.waitForFinished(30000);
    // EXPECT rather than ASSERT: a failing program is recorded but its output is still returned
    // and compared.
    EXPECT_EQ(process.exitCode(), 0) << program;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString readFile(const char* path)
{
    QFile file(QString::fromUtf8(path));
    // A file that fails to open is recorded as a failure and then read as an empty string.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Each option by its longest name.
std::map<QString, Option> byName(const std::vector<Option>& options)
{
    std::map<QString, Option> result;
    for (const Option& option : options) {
        QString longest;
        for (const QString& name : option.names)
            longest = name.size() > longest.size() ? name : longest;
        result[longest] = option;
    }
    return result;
}

std::string joined(QSet<QString> set)
{
    QStringList list(set.begin(), set.end());
    // Sorting makes the comparison independent of QSet's unspecified order.
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
}

struct Program {
    const char* name;
    const char* binary;
    const char* manualPage;
};

class ManualPage : public testing::TestWithParam<Program> {};

TEST_P(ManualPage, DocumentsEveryOptionOfTheHelpAndNoOther)
{
    const auto help = byName(helpOptions(helpOf(GetParam().binary)));
    const auto manual = byName(manualOptions(readFile(GetParam().manualPage)));
    // Without this an empty help would match an empty manual and pass.
    ASSERT_FALSE(help.empty()) << "the help lists no option";

    for (const auto& [name, option] : help) {
        const auto entry = manual.find(name);
        if (entry == manual.end()) {
            ADD_FAILURE() << "the manual page lacks " << name.toStdString();
            continue;
        }
        EXPECT_EQ(joined(entry->second.names), joined(option.names)) << name.toStdString();
        EXPECT_EQ(joined(entry->second.values), joined(option.values)) << name.toStdString();
    }
    // The second pass catches options that exist only in the manual page.
    for (const auto& [name, option] : manual)
        EXPECT_TRUE(help.contains(name))
            << "the manual page documents " << name.toStdString() << ", which --help lacks";
}

TEST_P(ManualPage, NamesEveryFileFormatOfTheHelp)
{
    // A dot not preceded by a word character, then exactly three lowercase letters ending a word.
    // This matches ".png" alone, but not the dot in "meter.png", and not ".jpeg".
    static const QRegularExpression extension(QStringLiteral("(?<!\\w)\\.[a-z]{3}\\b"));
    const QString manual = readFile(GetParam().manualPage);
    for (const QRegularExpressionMatch& match : extension.globalMatch(helpOf(GetParam().binary)))
        EXPECT_TRUE(manual.contains(match.captured())) << match.captured().toStdString();
}

// The parameter's name becomes the test-name suffix. Each binary is checked against two manual
// pages.
INSTANTIATE_TEST_SUITE_P(
    Programs, ManualPage,
    testing::Values(Program{"quorvel", QUORVEL_PROGRAM, QUORVEL_MANUAL},
                    Program{"quorvel_render", QUORVEL_RENDER, QUORVEL_RENDER_MANUAL},
                    Program{"quorvel_de", QUORVEL_PROGRAM, QUORVEL_MANUAL_DE},
                    Program{"quorvel_render_de", QUORVEL_RENDER, QUORVEL_RENDER_MANUAL_DE}),
    [](const testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

} // namespace
