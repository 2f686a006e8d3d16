// The real program on a scaled X screen (Qt's scale factor, or the font DPI that
// desktops set for high-density screens): its copy is byte for byte the picture
// quorvel-render draws at scale 1.
#include "RealProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// One way of scaling the screen, together with the settings and render arguments that choose the
// same meter on both sides, so the copy and the scale-1 picture can be compared.
struct Scale {
    const char* name;
    const char* scaleFactor; // QT_SCALE_FACTOR, or null
    const char* xftDpi;      // the X resource Xft.dpi, or null
    double ratio;            // device pixels per window pixel
    QByteArray settings;     // the saved choices the program starts with
    QStringList render;      // the same choices for quorvel-render
};

// Lets gtest name a failing parameter by its name instead of dumping its bytes.
void PrintTo(const Scale& scale, std::ostream* out)
{
    *out << scale.name;
}

// Closing the write channel ends the input, so programs that read to its end, such as "xrdb -load
// -", finish. Waits up to 30 s and returns standard output without checking the exit status.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

// Exactly one of "100p" and "50p" is 1, and exactly one of "WhiteBG" and "LimeBG". For example,
// savedChoices(true, true) sets "50p" and "LimeBG" to dword:00000001 and the other two to 0.
QByteArray savedChoices(bool fifty, bool pink)
{
    return "Windows Registry Editor Version 5.00\r\n\r\n"
           "[HKEY_CURRENT_USER\\Software\\Quorvel]\r\n"
           "\"100p\"=dword:0000000" +
           QByteArray(fifty ? "0" : "1") + "\r\n\"50p\"=dword:0000000" + (fifty ? "1" : "0") +
           "\r\n\"WhiteBG\"=dword:0000000" + (pink ? "0" : "1") + "\r\n\"LimeBG\"=dword:0000000" +
           (pink ? "1" : "0") + "\r\n";
}

class ScaledScreen : public RealProgram, public ::testing::WithParamInterface<Scale> {
protected:
    // The resource is loaded before the base SetUp starts the program. With no DPI, empty input is
    // loaded, so no value is left over from an earlier parameter.
    void SetUp() override
    {
        // Xvfb runs with -noreset, so the resource stays set for the program.
        run(QStringLiteral("xrdb"), {"-nocpp", "-load", "-"},
            GetParam().xftDpi ? QByteArray("Xft.dpi: ") + GetParam().xftDpi + "\n" : "");
        RealProgram::SetUp();
    }

    void TearDown() override
    {
        RealProgram::TearDown();
        // The resources are cleared only after the program has ended, so the next parameter starts
        // with none.
        run(QStringLiteral("xrdb"), {"-nocpp", "-load", "-"});
    }

    void prepareEnvironment(QProcessEnvironment& environment) override
    {
        // The scale factor is set only for the parameter that uses it; the Xft.dpi cases leave
        // Qt's factor alone.
        if (GetParam().scaleFactor)
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), GetParam().scaleFactor);
        QDir().mkpath(home().filePath(QStringLiteral("config/Quorvel")));
        // The parameter's saved choices go into the fresh home, where the program finds its size
        // and background.
        QFile settings(home().filePath(QStringLiteral("config/Quorvel/settings.reg")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(GetParam().settings);
    }
};

TEST_P(ScaledScreen, CopyEqualsThePictureAtScaleOne)
{
    const double ratio = GetParam().ratio;
    // 325 is the window width at scale 1. At ratio 2.0 the width must be 650; at 1.5 it must be
    // qRound(487.5) = 488.
    ASSERT_EQ(geometryOf(window_).width(), qRound(325 * ratio)) << "the screen is not scaled";
    // The scale-1 point (228, 175) is scaled by the ratio: at 1.5 it becomes (342, qRound(262.5) =
    // 263).
    clickAt(origin_ + QPoint(qRound(228 * ratio), qRound(175 * ratio))); // the copy button

    // If xclip fails, it yields empty output and a null image, which cannot equal the checked
    // non-null expected picture.
    const QImage pasted = QImage::fromData(
        run(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
    // quorvel-render writes its PNG to standard output ("-") with the same choices and no scale
    // option, so this is the scale-1 picture.
    const QImage expected = QImage::fromData(
        run(QStringLiteral(QUORVEL_RENDER), GetParam().render + QStringList{"--output", "-"}),
        "PNG");
    ASSERT_FALSE(expected.isNull());
    // Both images are converted to RGB32, so a difference in format or alpha channel alone does
    // not fail the comparison.
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

// The prefix is empty and each test is named by Scale::name. Xft.dpi 144 and 192 are 1.5 and 2
// times 96.
INSTANTIATE_TEST_SUITE_P(, ScaledScreen,
                         ::testing::Values(Scale{"ScaleFactor2",
                                                 "2",
                                                 nullptr,
                                                 2.0,
                                                 savedChoices(false, false),
                                                 {"--size", "100", "--background", "white"}},
                                           Scale{"XftDpi144",
                                                 nullptr,
                                                 "144",
                                                 1.5,
                                                 savedChoices(false, true),
                                                 {"--size", "100", "--background", "pink"}},
                                           Scale{"XftDpi192",
                                                 nullptr,
                                                 "192",
                                                 2.0,
                                                 savedChoices(true, true),
                                                 {"--size", "50", "--background", "pink"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
