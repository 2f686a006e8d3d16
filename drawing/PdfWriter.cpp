/*
 * Writes the recorded shapes as a one-page PDF. All fills go into one compressed content stream.
 * Each shape is wrapped in q/Q with its own transform. Opacities share ExtGState objects, one per
 * distinct value. Solid brushes fill with rg and f or f*. Gradients become shading objects,
 * painted through the path used as a clip. PdfObjects numbers the objects, records where each
 * starts and builds the cross-reference table. Shadings and opacity states are added while the
 * content is built. Then come the content stream, the page tree, the catalog and the information
 * dictionary.
 */
#include "PdfWriter.h"

#include "VectorNumbers.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <map>
#include <stdexcept>

namespace drawing {
namespace {

// 96 pixels and 72 points both make an inch, so one pixel is 0.75 pt. A picture 101 pixels wide is
// 75.75 pt wide.
constexpr double PointsPerPixel = 72.0 / 96.0;

QByteArray number(double value)
{
    return decimal(value);
}

// Components from 0 to 1 with five decimals. Alpha is left out, because opacity travels separately
// through ExtGState.
QByteArray colourNumbers(const QColor& colour)
{
    return decimal(colour.redF(), 5) + ' ' + decimal(colour.greenF(), 5) + ' ' +
           decimal(colour.blueF(), 5);
}

// Qt stores a cubic segment as one CurveTo element followed by two data elements: the second
// control point and the end point. The loop reads all three into one c operator and then skips the
// two data elements.
QByteArray pathOperators(const QPainterPath& path)
{
    QByteArray ops;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            ops += number(e.x) + ' ' + number(e.y) + " m\n";
        } else if (e.isLineTo()) {
            ops += number(e.x) + ' ' + number(e.y) + " l\n";
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            ops += number(e.x) + ' ' + number(e.y) + ' ' + number(c2.x) + ' ' + number(c2.y) + ' ' +
                   number(end.x) + ' ' + number(end.y) + " c\n";
            i += 2;
        }
    }
    return ops;
}

// The colour function of a gradient's stops, opaque, over 0 to 1.
QByteArray stopFunction(const QGradientStops& stops)
{
    const auto piece = [](const QColor& from, const QColor& to) {
        // FunctionType 2 with /N 1 interpolates linearly from C0 to C1 across its domain.
        return "<< /FunctionType 2 /Domain [0 1] /C0 [" + colourNumbers(from) + "] /C1 [" +
               colourNumbers(to) + "] /N 1 >>";
    };
    // Two stops need a single function. More stops need a stitching function with one piece per
    // gap: Bounds holds the inner stop positions, and Encode maps each piece to 0–1. Stops at 0,
    // 0.5 and 1 give two pieces, Bounds [0.5] and Encode [0 1 0 1].
    if (stops.size() == 2)
        return piece(stops[0].second, stops[1].second);
    QByteArray functions, bounds, encode;
    for (int i = 0; i + 1 < stops.size(); ++i) {
        functions += piece(stops[i].second, stops[i + 1].second) + ' ';
        if (i > 0)
            bounds += number(stops[i].first) + ' ';
        encode += "0 1 ";
    }
    return "<< /FunctionType 3 /Domain [0 1] /Functions [" + functions.trimmed() + "] /Bounds [" +
           bounds.trimmed() + "] /Encode [" + encode.trimmed() + "] >>";
}

QByteArray shading(const Fill& fill)
{
    // PDF shading colours carry no alpha. A brush whose colours are all equally transparent
    // already arrives with opaque stops and a separate fill.opacity.
    for (const QGradientStop& stop : fill.stops) {
        if (stop.second.alpha() != 255)
            throw std::runtime_error("PDF files hold gradients of one transparency only");
    }
    QByteArray dict;
    // Linear coordinates are start and end points. Radial ones are the focal circle and then the
    // centre circle, as x, y and radius each.
    if (fill.gradient->type() == QGradient::LinearGradient) {
        const auto* linear = static_cast<const QLinearGradient*>(fill.gradient);
        dict = "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [" + number(linear->start().x()) +
               ' ' + number(linear->start().y()) + ' ' + number(linear->finalStop().x()) + ' ' +
               number(linear->finalStop().y()) + ']';
    } else {
        const auto* radial = static_cast<const QRadialGradient*>(fill.gradient);
        dict = "<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [" +
               number(radial->focalPoint().x()) + ' ' + number(radial->focalPoint().y()) + ' ' +
               number(radial->focalRadius()) + ' ' + number(radial->center().x()) + ' ' +
               number(radial->center().y()) + ' ' + number(radial->centerRadius()) + ']';
    }
    // Extend on both ends carries the end colours on past the gradient's start and end.
    return dict + " /Extend [true true] /Function " + stopFunction(fill.stops) + " >>";
}

// A zlib stream, as /FlateDecode reads it: qCompress's without its leading length.
QByteArray compressed(const QByteArray& data)
{
    // qCompress puts a four-byte length before the zlib data, and /FlateDecode expects the zlib
    // data alone.
    return qCompress(data).mid(4);
}

// A text string as PDF reads any language: UTF-16BE with its byte order mark, in hex.
QByteArray textString(const QString& text)
{
    // QString iterates UTF-16 code units, so characters beyond the basic plane come out as their
    // surrogate pairs. For example, "Ab" gives <FEFF00410062>.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// Numbered objects, written in order, with the cross-reference table at the end.
class PdfObjects {
public:
    // Numbers start at 1. Number 0 is the cross-reference table's free entry.
    int reserve() { return int(++count_); }

    void write(int number, const QByteArray& body)
    {
        // Objects may be written after later-numbered ones, as the page tree is. The map keyed by
        // number puts their offsets back into number order. Every reserved number must be written
        // before finish(), or at() throws.
        offsets_[number] = file_.size();
        file_ += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }

    int add(const QByteArray& body)
    {
        const int number = reserve();
        write(number, body);
        return number;
    }

    QByteArray finish(int catalog, int info)
    {
        // The offset where the table begins, which startxref gives to readers.
        const qsizetype xref = file_.size();
        QByteArray result = file_;
        // Every entry is exactly 20 bytes: a ten-digit offset, a five-digit generation, a type
        // letter and a space with a newline.
        result += "xref\n0 " + QByteArray::number(count_ + 1) + "\n0000000000 65535 f \n";
        for (int i = 1; i <= int(count_); ++i)
            result += QByteArray::number(offsets_.at(i)).rightJustified(10, '0') + " 00000 n \n";
        result += "trailer\n<< /Size " + QByteArray::number(count_ + 1) + " /Root " +
                  reference(catalog) + " /Info " + reference(info) + " >>\nstartxref\n" +
                  QByteArray::number(xref) + "\n%%EOF\n";
        return result;
    }

    static QByteArray reference(int number) { return QByteArray::number(number) + " 0 R"; }

private:
    // A binary comment line first, so that transfer programs treat the file as binary.
    QByteArray file_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::map<int, qsizetype> offsets_;
    qsizetype count_ = 0;
};

} // namespace

QByteArray writePdf(const std::vector<FilledShape>& shapes, QSizeF pixels, const QString& title)
{
    PdfObjects objects;
    // Equal opacities, compared by their five-decimal text, share one state. Names count up from
    // /A0 in the order they first appear.
    std::map<QByteArray, QByteArray> alphaStates; // /ca value to resource name
    QByteArray shadingResources, alphaResources;
    int shadingCount = 0;

    const QSizeF points = pixels * PointsPerPixel;
    // Pixels from the top left to points from the bottom left.
    QByteArray content = number(PointsPerPixel) + " 0 0 " + number(-PointsPerPixel) + " 0 " +
                         number(points.height()) + " cm\n";
    for (const FilledShape& shape : shapes) {
        // The brush is checked before the empty-path skip, so an unsupported brush throws even on
        // an empty shape.
        const Fill fill = fillOf(shape.brush);
        if (shape.path.isEmpty())
            continue;
        content += "q\n";
        // Inside q, so the matching Q undoes this transform before the next shape.
        if (!shape.transform.isIdentity())
            content += matrixNumbers(shape.transform, ' ') + " cm\n";
        if (fill.opacity < 1) {
            const QByteArray alpha = decimal(fill.opacity, 5);
            auto state = alphaStates.find(alpha);
            if (state == alphaStates.end()) {
                const QByteArray name = "/A" + QByteArray::number(alphaStates.size());
                const int object = objects.add("<< /Type /ExtGState /ca " + alpha + " >>");
                alphaResources += name + ' ' + PdfObjects::reference(object) + ' ';
                state = alphaStates.emplace(alpha, name).first;
            }
            content += state->second + " gs\n";
        }
        content += pathOperators(shape.path);
        const bool evenOdd = shape.path.fillRule() == Qt::OddEvenFill;
        if (fill.gradient) {
            // The shading painted through the shape as a clip: no pattern needed.
            content += evenOdd ? "W* n\n" : "W n\n";
            if (!fill.brushTransform.isIdentity())
                content += matrixNumbers(fill.brushTransform, ' ') + " cm\n";
            const QByteArray name = "/S" + QByteArray::number(shadingCount++);
            shadingResources +=
                name + ' ' + PdfObjects::reference(objects.add(shading(fill))) + ' ';
            content += name + " sh\n";
        } else {
            // The even-odd fill rule selects f* instead of f.
            content += colourNumbers(fill.colour) + " rg\n" + (evenOdd ? "f*\n" : "f\n");
        }
        content += "Q\n";
    }

    QByteArray resources = "<<";
    if (!alphaResources.isEmpty())
        resources += " /ExtGState << " + alphaResources + ">>";
    if (!shadingResources.isEmpty())
        resources += " /Shading << " + shadingResources + ">>";
    resources += " >>";

    const QByteArray stream = compressed(content);
    // /Length is the compressed size, the byte count actually stored between stream and endstream.
    const int contents = objects.add("<< /Length " + QByteArray::number(stream.size()) +
                                     " /Filter /FlateDecode >>\nstream\n" + stream + "\nendstream");
    // The page tree's number is reserved first, because the page names its parent while the tree
    // lists the page. The tree is written once the page's number is known.
    const int pages = objects.reserve();
    const int page =
        objects.add("<< /Type /Page /Parent " + PdfObjects::reference(pages) + " /MediaBox [0 0 " +
                    number(points.width()) + ' ' + number(points.height()) + "] /Resources " +
                    resources + " /Contents " + PdfObjects::reference(contents) + " >>");
    objects.write(pages, "<< /Type /Pages /Kids [" + PdfObjects::reference(page) + "] /Count 1 >>");
    const int catalog =
        objects.add("<< /Type /Catalog /Pages " + PdfObjects::reference(pages) + " >>");
    // The title is written as a UTF-16 string, so a description in any language survives.
    const int info = objects.add("<< /Title " + textString(title) + " /Creator " +
                                 textString(QStringLiteral("Quorvel")) + " /Producer " +
                                 textString(QStringLiteral("Quorvel")) + " >>");
    return objects.finish(catalog, info);
}

} // namespace drawing
