/*
 * Tests the quorvel-render command line in two ways: ParseRenderArguments is called directly and
 * its result checked as RenderRequest, UsageError, ShowHelp or ShowVersion, and the built program
 * is started as a child process. Its pictures are compared pixel for pixel with what
 * copiedByTheWindow takes from a real window's copy button. The RenderProgram fixture gives each
 * test a temporary folder and a FreshUserFolders object, and creates a form once so the display
 * typeface is loaded. Further tests check one-line error messages, files left untouched after
 * failures, failing standard output, and batch files read as CSV.
 */
#include "FreshUserFolders.h"
#include "app/RenderRequest.h"
#include "drawing/RangeTable.h"
#include "meter/TForm1.h"
#include "platform/ComboBox.h"
#include "platform/ErrorBox.h"
#include "platform/RadioButton.h"

#include "TinyDisk.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using app::ParseRenderArguments;

// exitCode is -1 when the program did not exit normally, so a process killed by a signal never
// passes as exit code 0 or 1.
struct Rendered {
    int exitCode;
    QByteArray out;
    QString err;
};

// Runs quorvel-render with `input` on its standard input; `inChild` runs in the child before
// it starts, to set up its standard output (only system calls there).
Rendered render(const QStringList& arguments, const std::function<void()>& inChild = {},
                const QByteArray& input = {})
{
    // The input is written in full and the write channel closed before waiting, so a program
    // reading standard input, as --batch - does, sees its end; with no input it sees the end at
    // once.
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(QUORVEL_RENDER), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(RenderArguments, DefaultsAreWhatAFirstStartShows)
{
    const auto command = ParseRenderArguments({"--output", "meter.png"});
    const auto* request = std::get_if<app::RenderRequest>(&command);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->meter.reading, QStringLiteral("0.0000"));
    EXPECT_EQ(request->meter.unit, QStringLiteral("Volt"));
    // Knob -1 is the state copiedByTheWindow leaves when no range is picked, so a picture rendered
    // without --range matches a window shown without a choice.
    EXPECT_EQ(request->meter.knob, -1);
    EXPECT_EQ(request->meter.size, drawing::PictureSize::Full);
    EXPECT_EQ(request->meter.background, drawing::Background::White);
    EXPECT_FALSE(request->meter.annunciators);
}

TEST(RenderArguments, AnnunciatorsByName)
{
    using drawing::Annunciator;
    // Names are joined by commas and matched regardless of case ("Battery"), and an empty list
    // gives no annunciators.
    const std::pair<const char*, drawing::Annunciators> cases[] = {
        {"ac,hold", Annunciator::Ac | Annunciator::Hold},
        {"Battery", Annunciator::Battery},
        {"", {}},
    };
    for (const auto& [list, chosen] : cases) {
        const auto command = ParseRenderArguments({"--annunciators", list, "--output", "-"});
        ASSERT_TRUE(std::holds_alternative<app::RenderRequest>(command)) << list;
        EXPECT_EQ(std::get<app::RenderRequest>(command).meter.annunciators, chosen) << list;
    }
    const auto error = ParseRenderArguments({"--annunciators", "ac,lowbat", "--output", "a.png"});
    ASSERT_TRUE(std::holds_alternative<app::UsageError>(error));
    // The message quotes the unknown name and lists every accepted one.
    EXPECT_EQ(std::get<app::UsageError>(error).message,
              QStringLiteral("unknown annunciator \"lowbat\" (ac, dc, auto, hold, rel, min, max or "
                             "battery)"));
}

TEST(RenderArguments, RangesByNameWithoutRegardToCaseOrByIndex)
{
    const struct {
        const char* name;
        int index;
        const char* unit;
    } cases[] = {{"Off", 0, "Off"},   {"mv", 1, "mV"},
                 {"VOLT", 2, "Volt"}, {"durchgang", 7, "Durchgang"},
                 {"0", 0, "Off"},     {"7", 7, "Durchgang"},
                 {"kOhm", 5, "kOhm"}};
    // A name matches regardless of case and a plain number is an index; the unit comes from the
    // range, e.g. "durchgang" and "7" both give knob 7 and unit "Durchgang".
    for (const auto& c : cases) {
        const auto command = ParseRenderArguments({"--range", c.name, "--output", "-"});
        ASSERT_TRUE(std::holds_alternative<app::RenderRequest>(command)) << c.name;
        const drawing::MeterState& meter = std::get<app::RenderRequest>(command).meter;
        EXPECT_EQ(meter.knob, c.index) << c.name;
        EXPECT_EQ(meter.unit, QString::fromUtf8(c.unit)) << c.name;
    }
}

TEST(RenderArguments, BadInputIsAUsageError)
{
    // Besides unknown values, refused are the indexes 8 and -1, an unknown or missing extension,
    // transparency in BMP, no --output at all, --output without a value, and an unknown option.
    const QStringList cases[] = {
        {"--range", "Kelvin", "--output", "a.png"},
        {"--range", "8", "--output", "a.png"},
        {"--range", "-1", "--output", "a.png"},
        {"--size", "33", "--output", "a.png"},
        {"--background", "red", "--output", "a.png"},
        {"--output", "a.gif"},
        {"--background", "transparent", "--output", "a.bmp"},
        {"--output", "noextension"},
        {"--reading", "1"},
        {"--output"},
        {"--colour", "pink", "--output", "a.png"},
    };
    for (const QStringList& arguments : cases)
        EXPECT_TRUE(std::holds_alternative<app::UsageError>(ParseRenderArguments(arguments)))
            << arguments.join(' ').toStdString();
    EXPECT_TRUE(std::holds_alternative<app::ShowHelp>(ParseRenderArguments({"--help"})));
    EXPECT_TRUE(std::holds_alternative<app::ShowVersion>(ParseRenderArguments({"--version"})));
}

TEST(RenderArguments, UsualOptionFormsAndStrayArguments)
{
    // Both "--size=50" and "--size 75" are accepted and the later one wins, so the size is 75,
    // ThreeQuarters.
    const auto command = ParseRenderArguments({"--size=50", "--output=meter.png", "--size", "75"});
    const auto* request = std::get_if<app::RenderRequest>(&command);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->output, QStringLiteral("meter.png"));
    EXPECT_EQ(request->meter.size, drawing::PictureSize::ThreeQuarters) << "the last one counts";
    EXPECT_TRUE(std::holds_alternative<app::ShowHelp>(ParseRenderArguments({"-h"})));

    // Each message names what went wrong: a second bare argument, an unknown option, or an option
    // at the end with no value after it.
    const std::pair<QStringList, const char*> errors[] = {
        {{"--output", "a.png", "b.png"}, "unexpected argument \"b.png\""},
        {{"--colour", "pink", "--output", "a.png"}, "unknown option \"--colour\""},
        {{"--output", "a.png", "--range"}, "--range needs a value"},
    };
    for (const auto& [arguments, message] : errors) {
        const auto error = ParseRenderArguments(arguments);
        ASSERT_TRUE(std::holds_alternative<app::UsageError>(error)) << message;
        EXPECT_EQ(std::get<app::UsageError>(error).message.toStdString(), message);
    }
}

TEST(RenderArguments, ArgumentsThatAreNotUtf8AreRefused)
{
    const char* notUtf8[] = {"quorvel-render", "--output", "out\xff.png"};
    // This overload takes argv[0] as the program name; the byte that is not UTF-8 is neither
    // dropped nor replaced but quoted back escaped as \xFF at the start of the message.
    const auto refused = ParseRenderArguments(3, notUtf8);
    ASSERT_TRUE(std::holds_alternative<app::UsageError>(refused));
    EXPECT_TRUE(std::get<app::UsageError>(refused).message.startsWith("\"out\\xFF.png\" "));

    const char* utf8[] = {"quorvel-render", "--reading",
                          "\xc2\xb1"
                          "1.5",
                          "--output", "Mess\xc3\xa4.png"};
    // Multi-byte UTF-8 in a reading and in a file name comes through as the same characters.
    const auto taken = ParseRenderArguments(5, utf8);
    ASSERT_TRUE(std::holds_alternative<app::RenderRequest>(taken));
    EXPECT_EQ(std::get<app::RenderRequest>(taken).meter.reading, QStringLiteral("±1.5"));
    EXPECT_EQ(std::get<app::RenderRequest>(taken).output, QStringLiteral("Messä.png"));
}

// The picture the copy button of a real window puts on the clipboard.
QImage copiedByTheWindow(const QString& reading, int range, int size, bool pink)
{
    // Range -1 leaves the combo box as it starts; size 0, 1 and 2 pick the first, second and third
    // size button and must stay in that range; pink picks RadioButton5 over RadioButton4.
    // Converting to RGB32 makes comparisons ignore which format the clipboard hands back.
    meter::TForm1 form;
    form.Edit1->setText(reading);
    if (range >= 0)
        form.ComboBox1->pick(range);
    platform::RadioButton* sizes[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3};
    sizes[size]->setChecked(true);
    (pink ? form.RadioButton5 : form.RadioButton4)->setChecked(true);
    form.Button1Click();
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

class RenderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Failing here ends the test before its body runs, so no test writes outside its temporary
        // folders.
        ASSERT_TRUE(dir.isValid() && home.isValid());
        // platform::guarded returns a callable, which the trailing () invokes at once.
        platform::guarded([&] {
            meter::TForm1 form;
            form.FormCreate(); // makes the typeface available to this process too
        })();
    }
    QTemporaryDir dir;
    FreshUserFolders home;
};

TEST_F(RenderProgram, DrawsExactlyWhatTheCopyButtonCopies)
{
    const char* sizeNames[] = {"100", "75", "50"};
    // Range -1 stands for no --range at all; with three sizes and two backgrounds each range is
    // drawn six times, and "--output -" sends a PNG to standard output that is decoded explicitly
    // as PNG.
    for (int range = -1; range < int(drawing::RangeTable.size()); ++range) {
        for (int size = 0; size < 3; ++size) {
            for (bool pink : {false, true}) {
                QStringList arguments = {"--reading",    "-1.999",
                                         "--size",       sizeNames[size],
                                         "--background", pink ? "pink" : "white",
                                         "--output",     "-"};
                if (range >= 0)
                    arguments << "--range" << QString::number(range);
                const Rendered result = render(arguments);
                ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
                const QImage drawn =
                    QImage::fromData(result.out, "PNG").convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(drawn, copiedByTheWindow("-1.999", range, size, pink))
                    << arguments.join(' ').toStdString();
            }
        }
    }
}

TEST_F(RenderProgram, ReadingsBeyondTheDisplayTypefaceLookAsInTheWindow)
{
    // Printable ASCII is all the display typeface's own; other characters come from the
    // system's fallback fonts, as in the window.
    for (const QString& reading : {QStringLiteral("±1,5 Ω"), QStringLiteral("Ü~"),
                                   QStringLiteral(" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")}) {
        // Range "Ohm" is index 6 for copiedByTheWindow, with size 0 and a white background
        // matching the program's defaults.
        const Rendered result = render({"--reading", reading, "--range", "Ohm", "--output", "-"});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(QImage::fromData(result.out, "PNG").convertToFormat(QImage::Format_RGB32),
                  copiedByTheWindow(reading, 6, 0, false))
            << reading.toStdString();
    }
}

TEST_F(RenderProgram, WritesPngAndBmpFilesByTheirExtension)
{
    const QImage expected = copiedByTheWindow("12.5", 4, 1, true);
    for (const char* name : {"meter.png", "meter.BMP"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // "ampere" is range index 4 and size 75 is button index 1, matching the expected picture
        // made above.
        const Rendered result = render({"--reading", "12.5", "--range", "ampere", "--size", "75",
                                        "--background", "pink", "--output", path});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // name[6] is the first letter of the extension, 'p' in meter.png and 'B' in meter.BMP, so
        // the expected signature follows the extension, which is matched regardless of case.
        EXPECT_TRUE(bytes.startsWith(QByteArray(name[6] == 'p' ? "\x89PNG" : "BM"))) << name;
        EXPECT_EQ(QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32), expected) << name;
    }
}

TEST_F(RenderProgram, BadInputGivesOneLineAndWritesNothing)
{
    QFile existing(dir.filePath("existing.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    // The cases mix refusals found while parsing with failures while writing, a missing folder and
    // a folder as output; existing.png is the target twice to show a refused run leaves it alone,
    // and a newline inside an annunciator must still give one line of error.
    const QStringList cases[] = {
        {"--range", "Kelvin", "--output", dir.filePath("a.png")},
        {"--size", "80", "--output", dir.filePath("a.png")},
        {"--background", "lime", "--output", dir.filePath("a.png")},
        {"--output", dir.filePath("a.jpeg")},
        {"--output", dir.filePath("missing/a.png")},
        {"--output", dir.path() + "/"},
        {"--range", "9", "--output", dir.filePath("existing.png")},
        {"--background", "transparent", "--output", dir.filePath("a.bmp")},
        {"--annunciators", "ac,hld", "--output", dir.filePath("existing.png")},
        {"--annunciators", "ac,h\nold", "--output", dir.filePath("a.svg")},
    };
    for (const QStringList& arguments : cases) {
        const Rendered result = render(arguments);
        EXPECT_NE(result.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith("quorvel-render: ")) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
    // Only the file made above may remain, and it must still hold its original bytes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{"existing.png"})
        << "nothing partial left behind";
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
}

TEST_F(RenderProgram, ArgumentsAreOnlyEverData)
{
    // Words that Qt would take as its own options are readings here, and nothing else.
    QFile style(dir.filePath("red.qss"));
    ASSERT_TRUE(style.open(QIODevice::WriteOnly));
    style.write("* { background: red; color: red; }");
    style.close();
    const QString readings[] = {"-platform", "-stylesheet=" + style.fileName(), "-reverse",
                                "-qwindowgeometry"};
    for (const QString& reading : readings) {
        // The picture must equal the window's drawing of that same text, which fails if a word was
        // consumed as an option or the red style sheet took effect.
        const Rendered result = render({"--reading", reading, "--output", "-"});
        ASSERT_EQ(result.exitCode, 0) << reading.toStdString() << ": " << result.err.toStdString();
        EXPECT_EQ(QImage::fromData(result.out, "PNG").convertToFormat(QImage::Format_RGB32),
                  copiedByTheWindow(reading, -1, 0, false))
            << reading.toStdString();
    }

    // Control characters in a message are shown, not obeyed.
    const Rendered refused = render({"--range", "x\ny\x1b[31mRED\t\r", "--output", "-"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
    for (const char control : {'\x1b', '\t', '\r'})
        EXPECT_FALSE(refused.err.contains(QLatin1Char(control))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("\"x\\x0Ay\\x1B[31mRED\\x09\\x0D\""))
        << refused.err.toStdString();
}

TEST_F(RenderProgram, AFullDiskFailsTheSaveAndKeepsTheOldFile)
{
    TinyDisk disk;
    // Skipped rather than failed where the small filesystem cannot be mounted.
    if (!disk.isMounted())
        GTEST_SKIP() << disk.notMountedBecause().toStdString();
    QFile old(disk.filePath("keep.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    disk.fillLeaving(4096); // room for the beginning of a picture, not for all of it

    // keep.png already exists while new.png and new.bmp do not; each save runs out of space, and
    // the message carries the system's reason.
    for (const char* name : {"keep.png", "new.png", "new.bmp"}) {
        const QString path = disk.filePath(QString::fromLatin1(name));
        const Rendered result = render({"--output", path});
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_EQ(
            result.err.toStdString(),
            QStringLiteral("quorvel-render: Cannot save file \"%1\". No space left on device\n")
                .arg(path)
                .toStdString());
    }
    // Only the entries present before the saves remain, and keep.png keeps its old bytes, so a
    // failed save never leaves a partial picture in its place.
    EXPECT_EQ(disk.files().join('/').toStdString(), "filler/keep.png")
        << "nothing partial left behind";
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old picture"));
}

TEST_F(RenderProgram, FailedWritesToStandardOutputAreReported)
{
    int pipeEnds[2];
    // Any write to the remaining end now fails with a broken pipe; since render reports death by a
    // signal as -1, the expected exit code 1 shows the program survives SIGPIPE.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]); // a reader that went away before reading
    const int pipeWriteEnd = pipeEnds[1];

    const struct {
        const char* name;
        std::function<void()> inChild;
        const char* reason;
    } cases[] = {
        {"/dev/full", [] { ::dup2(::open("/dev/full", O_WRONLY), 1); }, "No space left on device"},
        {"closed", [] { ::close(1); }, "Bad file descriptor"},
        {"read-only", [] { ::dup2(::open("/dev/null", O_RDONLY), 1); }, "Bad file descriptor"},
        {"closed pipe", [=] { ::dup2(pipeWriteEnd, 1); }, "Broken pipe"},
    };
    for (const auto& output : cases) {
        // --help writes its text to standard output too, so its failure must be reported just as a
        // picture's.
        for (const QStringList& arguments : {QStringList{"--output", "-"}, {"--help"}}) {
            const Rendered result = render(arguments, output.inChild);
            EXPECT_EQ(result.exitCode, 1) << output.name << " " << arguments[0].toStdString();
            EXPECT_EQ(result.err.toStdString(),
                      "quorvel-render: cannot write to standard output: " +
                          std::string(output.reason) + "\n");
        }
    }
    ::close(pipeWriteEnd);
}

TEST_F(RenderProgram, FileNamesAreNeverChanged)
{
    // A name in UTF-8 is written as given; one that is not is refused, never altered.
    const Rendered utf8 = render({"--output", dir.filePath(QStringLiteral("Messgerät.png"))});
    EXPECT_EQ(utf8.exitCode, 0) << utf8.err.toStdString();

    QProcess shell;
    // The shell builds the name because printf '\377' adds a raw 0xFF byte, which a QString
    // argument cannot carry; $0 is the program and $1 the folder path.
    shell.start("sh", {"-c", R"(exec "$0" --output "$1$(printf '\377').png")", QUORVEL_RENDER,
                       dir.filePath("out")});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 1);
    // The folder path appears as the system encodes it, and the stray byte as \xFF.
    EXPECT_EQ(shell.readAllStandardError().toStdString(),
              ("quorvel-render: \"" + QFile::encodeName(dir.path()) +
               "/out\\xFF.png\" is not UTF-8 text (file names and readings must be "
               "UTF-8); see --help\n")
                  .toStdString());
    // Only the UTF-8 name was written, under exactly that name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join('/').toStdString(), "Messgerät.png");
}

QByteArray readFile(const QString& path)
{
    // A missing or unreadable file gives an empty array, which the batch test takes as a failed
    // render.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Columns are reading, range, size, background, scale, dpi and output; an empty cell falls back to
// the command line's --range mV and --background pink. The single call puts the command line first
// and the row's options after, so the later value wins as in the batch. Quoted cells carry a
// comma, a doubled quote and CR LF.
TEST_F(RenderProgram, BatchPicturesEqualTheirSingleCalls)
{
    // Each row as a batch file's row and as a single call's arguments; the command line
    // gives the range and the background.
    std::vector<std::pair<QByteArray, QStringList>> rows = {
        {"-1.999,kOhm,75,,,,a.png", {"--reading", "-1.999", "--range", "kOhm", "--size", "75"}},
        {"12.5,Ampere,50,white,,,b.bmp",
         {"--reading", "12.5", "--range", "Ampere", "--size", "50", "--background", "white"}},
        {"\"1,5\",,,transparent,2,,c.png",
         {"--reading", "1,5", "--background", "transparent", "--scale", "2"}},
        {"0.0001,,,,,144,d.bmp", {"--reading", "0.0001", "--dpi", "144"}},
        {"\"x\"\"y\r\nz\",Off,,,,,e.svg", {"--reading", "x\"y\r\nz", "--range", "Off"}},
        {",,,,,,f.pdf", {}},
    };
    // Many texts drawn before: a picture must not depend on the pictures before it.
    const std::pair<const char*, QStringList> kinds[] = {
        {",75,pink,,,%1.png", {"--size", "75", "--background", "pink"}},
        {",50,white,,,%1.bmp", {"--size", "50", "--background", "white"}},
        {",,transparent,2.5,,%1.png", {"--background", "transparent", "--scale", "2.5"}},
        {",,pink,,,%1.svg", {"--background", "pink"}},
        {",,white,,,%1.png", {"--background", "white"}},
    };
    // Row i has reading -97.3 + 4.9 i with three decimals and range 3 i mod 8, which visits each
    // index from 0 to 7; e.g. i = 1 gives "-92.400,3,50,white,,,g1.bmp" from kinds[1].
    for (int i = 0; i < 40; ++i) {
        const QString reading = QString::number(-97.3 + 4.9 * i, 'f', 3);
        const QString range = QString::number(i * 3 % 8);
        const auto& [columns, options] = kinds[i % 5];
        const QString row =
            reading + ',' + range + QString::fromLatin1(columns).arg(QStringLiteral("g%1").arg(i));
        rows.push_back(
            {row.toUtf8(), QStringList{"--reading", reading, "--range", range} + options});
    }
    // Every row ends in CR LF, the header included.
    QByteArray batch = "reading,range,size,background,scale,dpi,output\r\n";
    for (const auto& row : rows)
        batch += row.first + "\r\n";
    const QStringList commandLine = {"--range", "mV", "--background", "pink"};
    QDir(dir.path()).mkdir("batch");
    QDir(dir.path()).mkdir("single");

    // The batch runs once from batch.csv and once from standard input, and both get the same text;
    // the working folder is batch, so the relative output names land there.
    for (const QString& file : {dir.filePath("batch.csv"), QStringLiteral("-")}) {
        QFile batchFile(dir.filePath("batch.csv"));
        ASSERT_TRUE(batchFile.open(QIODevice::WriteOnly));
        batchFile.write(batch);
        batchFile.close();
        QProcess process;
        process.setWorkingDirectory(dir.filePath("batch"));
        process.start(QStringLiteral(QUORVEL_RENDER), commandLine + QStringList{"--batch", file});
        process.write(batch);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_TRUE(process.readAll().isEmpty());

        for (const auto& [line, arguments] : rows) {
            // The output is the last column, so the file name is everything after the last comma.
            const QString name = QString::fromLatin1(line.mid(line.lastIndexOf(',') + 1));
            const QString single = dir.filePath("single/" + name);
            const Rendered result =
                render(commandLine + arguments + QStringList{"--output", single});
            ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
            const QByteArray expected = readFile(single);
            ASSERT_FALSE(expected.isEmpty()) << name.toStdString();
            // Bytes are compared, not pixels, so SVG, PDF and BMP output must match exactly too.
            EXPECT_TRUE(readFile(dir.filePath("batch/" + name)) == expected)
                << name.toStdString() << " from " << file.toStdString();
        }
        // Emptying batch between the passes ensures the second pass's files were written by that
        // pass.
        QDir(dir.filePath("batch")).removeRecursively();
        QDir(dir.path()).mkdir("batch");
    }
}

TEST_F(RenderProgram, ABatchWithABadRowWritesNothing)
{
    const QByteArray batch = "reading,output\n"
                             "1,a.png\n"
                             "\"2\n2\",b.png\n"
                             "3,c.jpeg\n"
                             "4,d.png\n";
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(QUORVEL_RENDER), {"--batch", "-"});
    process.write(batch);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              "quorvel-render: standard input, line 5: cannot tell the format of \"c.jpeg\": use "
              ".png, .bmp, .svg or .pdf\n");
    // a.png comes before the bad row yet was not written, so every row is checked before any
    // picture is saved.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const Rendered missing = render({"--batch", dir.filePath("none.csv")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.toStdString(),
              ("quorvel-render: cannot read \"" + dir.filePath("none.csv") +
               "\": No such file or directory\n")
                  .toStdString());
    // With --batch the output names come from the rows, so --output is refused.
    const Rendered withOutput = render({"--batch", "-", "--output", "a.png"});
    EXPECT_EQ(withOutput.exitCode, 1);
    EXPECT_TRUE(withOutput.err.startsWith("quorvel-render: --batch takes the file names"));
}

TEST_F(RenderProgram, AFailedWriteStopsTheBatchAndKeepsWhatWasWritten)
{
    const QString batch =
        QStringLiteral("output\n%1\n%2\n%3\n")
            .arg(dir.filePath("a.png"), dir.filePath("missing/b.png"), dir.filePath("c.png"));
    const Rendered result = render({"--batch", "-"}, {}, batch.toUtf8());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.toStdString(),
              QStringLiteral("quorvel-render: standard input, line 3: Cannot save file \"%1\". No "
                             "such file or directory\n")
                  .arg(dir.filePath("missing/b.png"))
                  .toStdString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join('/').toStdString(), "a.png");
}

TEST_F(RenderProgram, HelpAndVersion)
{
    const Rendered help = render({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The help goes to standard output and names the background choices and the annunciator list.
    EXPECT_TRUE(help.out.contains("--background white|pink"));
    EXPECT_TRUE(help.out.contains("--annunciators LIST"));
    EXPECT_TRUE(help.out.contains("ac, dc, auto, hold, rel, min, max or battery"));
    const Rendered version = render({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QByteArray("quorvel-render 1.0\n"));
}

} // namespace
