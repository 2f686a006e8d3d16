// The SVG and the PDF placed in a LibreOffice Writer and Draw document, as Insert ▸ Image does,
// and the document exported as PDF: the export must hold the whole meter as vectors, drawn without
// errors, at the size of the 1:1 picture.
#include "PictureCompare.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Output {
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end; a failure fails the test.
Output run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
    return {process.readAllStandardOutput(), process.readAllStandardError()};
}

// The smallest rectangle that holds every pixel that is not white.
QRect inkBounds(const QImage& page)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    QRect bounds;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((line[x] & 0xffffff) != 0xffffff)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Where the 4× picture is 404 × 788 pixels: 26.72 mm at 384 dpi.
constexpr int Dpi = 384;
const QSize Picture4x(404, 788);

struct Placing {
    const char* application; // writer or draw
    const char* format;      // pdf or svg
};

class LibreOfficePlacing : public ::testing::TestWithParam<Placing> {};

TEST_P(LibreOfficePlacing, ExportedDocumentHoldsTheWholeMeterAsVectors)
{
    const QString application = QString::fromLatin1(GetParam().application);
    const QString format = QString::fromLatin1(GetParam().format);
    QTemporaryDir folder;
    // Pink around the casing shows where the picture ends on the white page.
    const QStringList meter = {"--reading", "12.34", "--range", "Volt", "--background", "pink"};
    const QString picture = folder.filePath("meter." + format);
    const QString png = folder.filePath("meter.png");
    run(QStringLiteral(QUORVEL_RENDER), QStringList(meter) << "--output" << picture);
    run(QStringLiteral(QUORVEL_RENDER), QStringList(meter) << "--scale"
                                                           << "4"
                                                           << "--output" << png);

    const QString document = folder.filePath("document.pdf");
    const QList<QByteArray> placed =
        run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(PLACE_IN_DOCUMENT), application, picture, document})
            .out.trimmed()
            .split(' ');
    ASSERT_EQ(placed.size(), 2) << "placed size in 1/100 mm";
    if (format == "pdf") {
        // The page's own size, 75.75 × 147.75 pt; a placed SVG's frame is 0.27 mm larger.
        EXPECT_NEAR(placed[0].toInt(), 2672, 1);
        EXPECT_NEAR(placed[1].toInt(), 5212, 1);
    }

    const QByteArray images = run(QStringLiteral("pdfimages"), {"-list", document}).out;
    EXPECT_EQ(images.count('\n'), 2) << "no raster picture: " << images.toStdString();

    // PPM: a whole page at this resolution encodes as PNG six times slower.
    const Output page =
        run(QStringLiteral("pdftoppm"), {"-singlefile", "-r", QString::number(Dpi), document});
    EXPECT_TRUE(page.err.isEmpty()) << page.err.toStdString();
    const QImage rendered = QImage::fromData(page.out, "PPM");
    ASSERT_FALSE(rendered.isNull());
    const QRect bounds = inkBounds(rendered);
    // The drawing keeps its size, to the pixel at 384 dpi (0.07 mm).
    EXPECT_NEAR(bounds.width(), Picture4x.width(), 2);
    EXPECT_NEAR(bounds.height(), Picture4x.height(), 2);

    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage shown =
        rendered.copy(bounds).scaled(Picture4x, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Difference d = difference(expected, shown, 10);
    // Measured: 0.6 to 2.8 levels per channel, worst 10 × 10 square 19 to 32, from resampling
    // the picture off the page's pixel grid. Qt's PDF, which lost every colour on the way,
    // measured 111; its SVG, with the edge shading turned into pictures, 23 (worst square 148).
    EXPECT_LT(d.mean, 5.0);
    EXPECT_LT(d.worstBlock, 50.0);
}

INSTANTIATE_TEST_SUITE_P(VectorFiles, LibreOfficePlacing,
                         ::testing::Values(Placing{"writer", "pdf"}, Placing{"writer", "svg"},
                                           Placing{"draw", "pdf"}, Placing{"draw", "svg"}),
                         [](const auto& info) {
                             return std::string(info.param.application) + "_" + info.param.format;
                         });

} // namespace
