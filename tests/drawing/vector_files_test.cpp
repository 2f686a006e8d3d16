// The SVG and PDF writers: titles of any text, and what they refuse rather than write wrong.
#include "drawing/FilledShapes.h"
#include "drawing/MeterDescription.h"
#include "drawing/PdfWriter.h"
#include "drawing/SvgWriter.h"
#include "drawing/VectorFiles.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using drawing::recordShapes;

// The texts of the SVG's title and desc elements; fails the test when it is not well-formed.
std::pair<QString, QString> svgTitles(const QByteArray& svg)
{
    // Visits every start element. A later title or desc overwrites an earlier one, and
    // readElementText reads through to the matching end element.
    QXmlStreamReader xml(svg);
    QString title, desc;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("title"))
            title = xml.readElementText();
        else if (xml.name() == QLatin1String("desc"))
            desc = xml.readElementText();
    }
    // atEnd() also turns true once the reader hits an error, so the loop ends and the error is
    // reported here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return {title, desc};
}

TEST(VectorFiles, TitleNamesWhatTheMeterShowsWhateverTheReading)
{
    drawing::MeterState state;
    state.unit = QStringLiteral("kOhm");
    // The readings are plain digits, XML-special characters, control characters mixed with
    // non-ASCII text, and an empty reading.
    for (const QString& reading : {QStringLiteral("12.34"), QStringLiteral("<1 & \"2\">"),
                                   QStringLiteral("1\x01\x1b"
                                                  "5 µΩ"),
                                   QString()}) {
        state.reading = reading;
        const QString expected = drawing::meterDescription(state);
        const auto [title, desc] = svgTitles(drawing::meterSvg(state));
        // XML cannot hold most control characters; the rest must come through.
        QString kept = expected;
        // Only the two control characters in the reading are dropped from the expected SVG text;
        // every other character must survive escaping.
        kept.remove(QChar(1)).remove(QChar(0x1b));
        EXPECT_EQ(title, kept);
        EXPECT_EQ(desc, kept);

        QTemporaryFile pdf;
        ASSERT_TRUE(pdf.open());
        pdf.write(drawing::meterPdf(state));
        pdf.close();
        QProcess info;
        // Runs the external pdfinfo tool on the written file. Its Title line is checked against
        // the full description, control characters included.
        info.start(QStringLiteral("pdfinfo"), {pdf.fileName()});
        // waitForFinished fails if pdfinfo cannot be started or does not finish within its default
        // wait.
        ASSERT_TRUE(info.waitForFinished());
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QStringLiteral("Title:           ") + expected + '\n'))
            << expected.toStdString();
    }
}

TEST(VectorFiles, WhatTheFilesCannotHoldIsRefused)
{
    // Four drawings the writers must refuse: an image, a clip, a zero-width pen (cosmetic in Qt)
    // and a patterned brush.
    const std::function<void(QPainter&)> unsupported[] = {
        [](QPainter& p) { p.drawImage(0, 0, QImage(4, 4, QImage::Format_RGB32)); },
        [](QPainter& p) {
            p.setClipRect(0, 0, 5, 5);
            p.fillRect(0, 0, 10, 10, Qt::red);
        },
        [](QPainter& p) {
            p.setPen(QPen(Qt::black, 0));
            p.drawLine(0, 0, 10, 10);
        },
        [](QPainter& p) { p.fillRect(0, 0, 10, 10, QBrush(Qt::red, Qt::Dense4Pattern)); },
    };
    for (const auto& draw : unsupported) {
        // The throw may come from recording or from writing, since both calls are inside the
        // checked block.
        EXPECT_THROW(
            {
                const auto shapes = recordShapes(draw);
                drawing::writeSvg(shapes, {QRectF(0, 0, 10, 10), QSizeF(10, 10), {}});
            },
            std::runtime_error);
    }

    // A gradient from opaque to see-through: SVG has stop-opacity for it, PDF nothing
    // that documents keep, so the PDF writer refuses it.
    QLinearGradient fading(0, 0, 10, 0);
    fading.setColorAt(0, Qt::red);
    fading.setColorAt(1, Qt::transparent);
    const auto shapes = recordShapes([&](QPainter& p) { p.fillRect(0, 0, 10, 10, fading); });
    // The SVG writer keeps the see-through end of the gradient as a stop with zero opacity.
    EXPECT_TRUE(drawing::writeSvg(shapes, {QRectF(0, 0, 10, 10), QSizeF(10, 10), {}})
                    .contains("stop-opacity=\"0\""));
    EXPECT_THROW(drawing::writePdf(shapes, QSizeF(10, 10), {}), std::runtime_error);
}

TEST(VectorFiles, StrokesAndTransformsBecomeFilledShapes)
{
    const auto shapes = recordShapes([](QPainter& p) {
        p.translate(50, 50);
        p.rotate(30);
        p.setPen(QPen(Qt::blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0, 0, 10, 10));
    });
    // The stroke is recorded as one filled shape whose brush carries the pen colour.
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].brush.color(), QColor(Qt::blue));
    // A 2-wide pen reaches 1 unit outside each side of the 10-wide square, giving 12.
    EXPECT_NEAR(shapes[0].path.boundingRect().width(), 12, 1e-9) << "the pen's width around";
    // The transform is kept beside the path rather than applied to it, so the origin maps to the
    // translation.
    EXPECT_EQ(shapes[0].transform.map(QPointF(0, 0)), QPointF(50, 50));
    const QByteArray svg = drawing::writeSvg(shapes, {QRectF(0, 0, 100, 100), QSizeF(10, 10), {}});
    // The SVG matrix lists cos 30°, sin 30°, −sin 30°, cos 30° and the translation, printed with
    // six significant digits.
    EXPECT_TRUE(svg.contains("transform=\"matrix(0.866025 0.5 -0.5 0.866025 50 50)\""));
}

} // namespace
