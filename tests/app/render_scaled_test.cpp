// quorvel-render beyond the 1:1 copy: scaled pictures with their resolution, SVG
// and PDF files that are pure geometry, and a see-through background.
#include "PictureCompare.h"
#include "app/RenderRequest.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::ParseRenderArguments;

// Runs a program to its end; returns its standard output, empty when it failed.
QByteArray run(const QString& program, const QStringList& arguments)
{
    // On failure ADD_FAILURE marks the test failed but lets it go on; callers then decode the
    // empty result into a null image or empty bytes and fail their own size or content checks.
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is false when the start fails or the 60-second wait runs out, and a crash
    // shows as a non-normal exit status; any nonzero exit code also counts, so standard error is
    // reported in all three cases.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

class ScaledRender : public ::testing::Test {
protected:
    // Runs quorvel-render into the file `name` of a fresh folder; returns its path.
    QString render(const QString& name, QStringList arguments)
    {
        const QString path = folder.filePath(name);
        // arguments is taken by value, so appending --output and the path changes only this copy;
        // standard output is dropped because the picture goes to the file, and the path is
        // returned even when the run failed.
        run(QStringLiteral(QUORVEL_RENDER), arguments << QStringLiteral("--output") << path);
        return path;
    }

    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a render that wrote nothing fails the
        // emptiness and equality checks instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The folder is removed with the fixture, so each test writes into its own empty folder and
    // names like copy.png never collide between tests.
    QTemporaryDir folder;
};

TEST(ScaledRenderArguments, ScaleDpiAndTheirLimits)
{
    // Scale 1 is the default, --scale is taken as given, and --dpi becomes a scale against 96 dpi,
    // e.g. 300 dpi gives 300 / 96 = 3.125; SVG, PDF and a transparent background keep scale 1.
    const std::pair<QStringList, double> scales[] = {
        {{"--output", "a.png"}, 1.0},
        {{"--scale", "4", "--output", "a.png"}, 4.0},
        {{"--scale", "1.5", "--output", "a.bmp"}, 1.5},
        {{"--scale", "16", "--output", "-"}, 16.0},
        {{"--dpi", "300", "--output", "a.png"}, 300.0 / 96.0},
        {{"--background", "transparent", "--output", "a.svg"}, 1.0},
        {{"--output", "a.pdf"}, 1.0},
    };
    for (const auto& [arguments, scale] : scales) {
        const auto command = ParseRenderArguments(arguments);
        ASSERT_TRUE(std::holds_alternative<app::RenderRequest>(command))
            << arguments.join(' ').toStdString();
        EXPECT_DOUBLE_EQ(std::get<app::RenderRequest>(command).scale, scale);
    }

    // Refused: 0.5 and 17, on either side of the accepted 1 to 16; words, including "nan"; 72 dpi,
    // which would mean scale 0.75; --scale together with --dpi; a scale or transparency together
    // with --size; --size for SVG; --scale for PDF; and transparency in BMP with or without a
    // scale.
    const QStringList errors[] = {
        {"--scale", "0.5", "--output", "a.png"},
        {"--scale", "17", "--output", "a.png"},
        {"--scale", "four", "--output", "a.png"},
        {"--scale", "nan", "--output", "a.png"},
        {"--dpi", "72", "--output", "a.png"},
        {"--scale", "2", "--dpi", "192", "--output", "a.png"},
        {"--scale", "2", "--size", "75", "--output", "a.png"},
        {"--background", "transparent", "--size", "50", "--output", "a.png"},
        {"--size", "75", "--output", "a.svg"},
        {"--scale", "2", "--output", "a.pdf"},
        {"--background", "transparent", "--output", "a.bmp"},
        {"--background", "transparent", "--scale", "4", "--output", "a.bmp"},
    };
    for (const QStringList& arguments : errors)
        EXPECT_TRUE(std::holds_alternative<app::UsageError>(ParseRenderArguments(arguments)))
            << arguments.join(' ').toStdString();
}

// --scale 1 and --dpi 96 must leave the output untouched, even the resolution stored in the file,
// so the bytes equal those written with no scaling option.
TEST_F(ScaledRender, ScaleOneIsTheCopyByteForByte)
{
    // QStringList(meter) copies the list, so each call appends its option to a fresh copy and
    // meter stays unchanged.
    const QStringList meter = {"--reading", "-1.999", "--range", "Durchgang"};
    const QByteArray copy = bytes(render("copy.png", meter));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(bytes(render("scale1.png", QStringList(meter) << "--scale"
                                                            << "1")),
              copy);
    EXPECT_EQ(bytes(render("dpi96.png", QStringList(meter) << "--dpi"
                                                           << "96")),
              copy);
}

TEST_F(ScaledRender, ResolutionGrowsWithTheScaleAndThePrintedSizeStays)
{
    const QImage copy(render("copy.png", {}));
    ASSERT_EQ(copy.size(), QSize(101, 197));
    // The unscaled width in metres, pixels over dots per metre, is the printed size that every
    // scaled picture below must keep.
    const double width = copy.width() / double(copy.dotsPerMeterX());
    const std::pair<const char*, double> cases[] = {{"4", 4}, {"1.5", 1.5}, {"16", 16}};
    for (const auto& [scale, factor] : cases) {
        for (const char* type : {"png", "bmp"}) {
            const QImage picture(render(QStringLiteral("scaled.%1").arg(type), {"--scale", scale}));
            EXPECT_EQ(picture.width(), qRound(101 * factor)) << scale << type;
            EXPECT_EQ(picture.height(), qRound(197 * factor)) << scale << type;
            // The stored resolution is 96 dpi times the factor, in dots per metre: at factor 4
            // that is 384 / 0.0254 ≈ 15118.
            EXPECT_EQ(picture.dotsPerMeterX(), qRound(96 * factor / 0.0254)) << scale << type;
            EXPECT_EQ(picture.dotsPerMeterY(), picture.dotsPerMeterX()) << scale << type;
            // The 0.4 % tolerance absorbs the rounding of the pixel size: at 1.5 the width 151.5
            // rounds to 152, about 0.33 % more than exact.
            EXPECT_NEAR(picture.width() / double(picture.dotsPerMeterX()), width, width * 0.004)
                << scale << type;
        }
    }
    const QImage print(render("print.png", {"--dpi", "300"}));
    // 300 dpi is scale 3.125, so 101 and 197 become 315.625 and 615.625, rounded to 316 and 616;
    // 11811 is 300 / 0.0254 rounded.
    EXPECT_EQ(print.size(), QSize(316, 616));
    EXPECT_EQ(print.dotsPerMeterX(), 11811); // 300 dpi
    EXPECT_NEAR(print.width() / double(print.dotsPerMeterX()), width, width * 0.004);
}

TEST_F(ScaledRender, SvgIsGeometryAndLooksLikeThePicture)
{
    const QStringList meter = {"--reading", "OL", "--range", "kOhm", "--background", "pink"};
    // The scale-4 PNG is the reference drawing for the vector output, which has no pixel size of
    // its own.
    const QImage png = QImage(render("meter.png", QStringList(meter) << "--scale"
                                                                     << "4"))
                           .convertToFormat(QImage::Format_RGB32);
    const QString svg = render("meter.svg", meter);
    const QByteArray text = bytes(svg);
    EXPECT_TRUE(text.contains("<svg"));
    // The size is the 96-dpi picture in millimetres, 101 / 96 × 25.4 ≈ 26.7229 and 197 / 96 × 25.4
    // ≈ 52.1229, while the viewBox stays in pixels.
    EXPECT_TRUE(text.contains(R"(width="26.7229mm" height="52.1229mm" viewBox="0 0 101 197")"));
    EXPECT_FALSE(text.contains("<image")) << "no embedded raster picture";
    EXPECT_FALSE(text.contains("<text")) << "text as outlines";
    EXPECT_FALSE(text.contains("font-family")) << "no fonts named";
    // Documents turn gradients with stop-opacity into pictures with soft masks; a
    // constant transparency belongs to the shape as fill-opacity.
    EXPECT_FALSE(text.contains("stop-opacity"));
    EXPECT_TRUE(text.contains("fill-opacity"));
    EXPECT_TRUE(text.contains("<title>Multimeter zeigt OL kOhm</title>"));
    EXPECT_TRUE(text.contains("<desc>Multimeter zeigt OL kOhm</desc>"));

    // rsvg-convert rasterises to 404 by 788, four times 101 by 197, to match the scale-4 PNG; an
    // empty result from run gives a null image and the size assertion fails.
    const QImage byRsvg =
        QImage::fromData(run(QStringLiteral("rsvg-convert"), {"-w", "404", "-h", "788", svg}));
    ASSERT_EQ(byRsvg.size(), png.size());
    // Measured: 0.1 levels per channel on average; a part out of place costs far more.
    EXPECT_LT(difference(png, byRsvg, 10).mean, 0.5);
}

TEST_F(ScaledRender, PdfIsGeometryAndLooksLikeThePicture)
{
    const QStringList meter = {"--reading", "-1.999", "--range", "0"};
    const QImage png = QImage(render("meter.png", QStringList(meter) << "--scale"
                                                                     << "4"))
                           .convertToFormat(QImage::Format_RGB32);
    const QString pdf = render("meter.pdf", meter);
    const QByteArray file = bytes(pdf);
    ASSERT_TRUE(file.startsWith("%PDF"));
    // Colours as plain operators, gradients as shadings: documents that embed the page drop
    // named colour spaces and patterns.
    EXPECT_FALSE(file.contains("/Pattern"));
    EXPECT_FALSE(file.contains("/ColorSpace <<"));

    // Points are 1/72 inch, so each 96-dpi pixel is 0.75 point: 101 × 0.75 = 75.75 and 197 × 0.75
    // = 147.75; the title shows range 0 as Off.
    const QByteArray info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains("Page size:       75.75 x 147.75 pts")) << info.toStdString();
    EXPECT_TRUE(info.contains("Title:           Multimeter zeigt -1.999 Off"))
        << info.toStdString();
    // pdfimages lists a header of two lines and then one line per image.
    const QByteArray images = run(QStringLiteral("pdfimages"), {"-list", pdf});
    EXPECT_EQ(images.count('\n'), 2) << images.toStdString();
    const QByteArray fonts = run(QStringLiteral("pdffonts"), {pdf});
    // pdffonts also prints a two-line header, so exactly two lines means no font is listed.
    EXPECT_EQ(fonts.count('\n'), 2) << "text as outlines, no fonts: " << fonts.toStdString();

    // pdftoppm draws the page at 404 by 788 pixels, the size of the scale-4 PNG it is compared
    // with.
    const QImage rendered =
        QImage::fromData(run(QStringLiteral("pdftoppm"), {"-png", "-singlefile", "-scale-to-x",
                                                          "404", "-scale-to-y", "788", pdf}));
    ASSERT_EQ(rendered.size(), png.size());
    // Measured: 0.6 levels per channel on average (poppler antialiases its own way).
    EXPECT_LT(difference(png, rendered, 10).mean, 1.5);
}

TEST_F(ScaledRender, TransparentBackgroundIsSeeThroughOutsideTheCasing)
{
    // Each picture must be fully transparent in its corner and beside the leads and fully opaque
    // on the black lead and inside the casing; the scale-2 pictures are probed at the same spots
    // doubled, e.g. (60, 185) becomes (120, 370).
    const QStringList transparent = {"--background", "transparent"};
    const QImage copy(render("copy.png", transparent));
    const QImage scaled(render("scaled.png", QStringList(transparent) << "--scale"
                                                                      << "2"));
    const QImage fromSvg =
        QImage::fromData(run(QStringLiteral("rsvg-convert"),
                             {"-w", "202", "-h", "394", render("meter.svg", transparent)}));
    // -transp keeps the page background transparent, and -singlefile with the output name "-"
    // sends one PNG to standard output for run to collect.
    const QImage fromPdf =
        QImage::fromData(run(QStringLiteral("pdftocairo"),
                             {"-png", "-singlefile", "-transp", "-scale-to-x", "202", "-scale-to-y",
                              "394", render("meter.pdf", transparent), "-"}));

    // The alpha channel is checked first, since in an opaque format qAlpha is always 255 and the
    // opaque checks would prove nothing.
    ASSERT_TRUE(copy.hasAlphaChannel());
    EXPECT_EQ(qAlpha(copy.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(copy.pixel(60, 185)), 0) << "beside the leads";
    EXPECT_EQ(qAlpha(copy.pixel(51, 185)), 255) << "the black lead";
    EXPECT_EQ(qAlpha(copy.pixel(50, 100)), 255);
    for (const QImage& picture : {scaled, fromSvg, fromPdf}) {
        ASSERT_EQ(picture.size(), QSize(202, 394));
        ASSERT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(120, 370)), 0) << "beside the leads";
        EXPECT_EQ(qAlpha(picture.pixel(103, 370)), 255) << "the black lead";
        EXPECT_EQ(qAlpha(picture.pixel(100, 200)), 255);
    }
}

} // namespace
