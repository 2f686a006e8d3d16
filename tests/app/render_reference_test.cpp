// quorvel-render's pictures against the ones it wrote before the window left its render path:
// 1:1 pictures byte for byte, scaled ones pixel for pixel at the same resolution.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// file names both the output and the stored picture; exact picks a byte comparison over a decoded
// pixel comparison.
struct Reference {
    QString file;
    QStringList arguments;
    bool exact; // 1:1: the same bytes; scaled: the same pixels and resolution
};

// Range −1 means no range option and is named "initial". Nine ranges × two backgrounds × three
// sizes give 54 cases, plus nine transparent ones makes 63 exact cases. The four scaled ones bring
// the total to 67.
std::vector<Reference> references()
{
    const char* ranges[] = {"initial", "Off",  "mV",  "Volt",     "mA",
                            "Ampere",  "kOhm", "Ohm", "Durchgang"};
    std::vector<Reference> cases;
    for (int range = -1; range < 8; ++range) {
        const QStringList picked =
            range < 0 ? QStringList() : QStringList{"--range", QString::number(range)};
        // Shifting by one maps −1 to "initial" and 7 to "Durchgang".
        const QString name = QString::fromUtf8(ranges[range + 1]);
        for (const char* background : {"white", "pink"}) {
            for (const char* size : {"100", "75", "50"}) {
                cases.push_back({name + '-' + background + '-' + size + ".png",
                                 QStringList{"--reading", "-1.999", "--background", background,
                                             "--size", size} +
                                     picked,
                                 true});
            }
        }
        // The transparent pictures are drawn with a different reading and no size option.
        cases.push_back({name + "-transparent.png",
                         QStringList{"--reading", "12.34", "--background", "transparent"} + picked,
                         true});
    }
    // Scaled pictures are compared by pixels and resolution, not bytes.
    const std::pair<QStringList, const char*> scaled[] = {
        {{"--reading", "0.0000", "--range", "2", "--background", "white", "--scale", "2"},
         "Volt-white-x2.png"},
        {{"--reading", "OL", "--range", "5", "--background", "pink", "--scale", "3.5"},
         "kOhm-pink-x3.5.png"},
        {{"--reading", "-88.88", "--range", "7", "--background", "transparent", "--scale", "4"},
         "Durchgang-transparent-x4.png"},
        {{"--reading", "1.5", "--background", "white", "--scale", "4"}, "initial-white-x4.png"},
    };
    for (const auto& [arguments, file] : scaled)
        cases.push_back({QString::fromUtf8(file), arguments, false});
    return cases;
}

TEST(RenderReferences, EveryOptionDrawsWhatItDrewBefore)
{
    QTemporaryDir dir;
    const QDir folder(QStringLiteral(QUORVEL_REFERENCES));
    for (const auto& [file, arguments, exact] : references()) {
        const QString output = dir.filePath(file);
        QProcess process;
        process.start(QStringLiteral(QUORVEL_RENDER), arguments + QStringList{"--output", output});
        // A render still running after 30 s fails the test before its file is read.
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

        QFile drawn(output), before(folder.filePath(file));
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly) && before.open(QIODevice::ReadOnly))
            << file.toStdString();
        const QByteArray drawnBytes = drawn.readAll(), beforeBytes = before.readAll();
        // Exact cases demand identical files, encoding and metadata included.
        if (exact) {
            EXPECT_EQ(drawnBytes, beforeBytes) << file.toStdString();
            continue;
        }
        const QImage now = QImage::fromData(drawnBytes), then = QImage::fromData(beforeBytes);
        // Both sides are converted to ARGB32 so that a different decoded format alone cannot fail
        // the test. The horizontal resolution is checked separately, because pixel equality
        // ignores it.
        EXPECT_EQ(now.convertToFormat(QImage::Format_ARGB32),
                  then.convertToFormat(QImage::Format_ARGB32))
            << file.toStdString();
        EXPECT_EQ(now.dotsPerMeterX(), then.dotsPerMeterX()) << file.toStdString();
    }
}

} // namespace
