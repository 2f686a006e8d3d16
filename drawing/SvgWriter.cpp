/*
 * Writes an SVG document by hand from filled shapes. Each shape becomes one path element whose d
 * data, fill, opacity, fill rule and transform come from its QPainterPath and the Fill that fillOf
 * derives from its brush. Gradient fills are collected in a Gradients object while the body is
 * written, so the body is built first and the header, defs and body are joined at the end. Numbers
 * go through decimal(), so no exponent appears.
 */
#include "SvgWriter.h"

#include "VectorNumbers.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <map>

namespace drawing {
namespace {

QByteArray attribute(const char* name, const QByteArray& value)
{
    // Gives ` name="value"` with its leading space, so attributes can be chained straight after a
    // tag name; the value is inserted as given, not escaped.
    return QByteArray(" ") + name + "=\"" + value + '"';
}

QByteArray attribute(const char* name, double value)
{
    return attribute(name, decimal(value));
}

QByteArray colourText(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toLatin1();
}

QByteArray matrix(const QTransform& t)
{
    return "matrix(" + matrixNumbers(t, ' ') + ')';
}

// Text for an element's content: escaped, without the control characters XML forbids.
QByteArray xmlText(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        // Keeps tab, newline and everything from U+0020 up; carriage return and the other C0
        // controls are dropped.
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            kept += c;
    }
    return kept.toHtmlEscaped().toUtf8();
}

QByteArray pathData(const QPainterPath& path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!d.isEmpty())
            d += ' ';
        if (e.isMoveTo()) {
            d += 'M' + decimal(e.x) + ' ' + decimal(e.y);
        } else if (e.isLineTo()) {
            d += 'L' + decimal(e.x) + ' ' + decimal(e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += 'C' + decimal(e.x) + ' ' + decimal(e.y) + ' ' + decimal(c2.x) + ' ' +
                 decimal(c2.y) + ' ' + decimal(end.x) + ' ' + decimal(end.y);
            i += 2;
        }
    }
    return d;
}

// The gradients of the file, each written once however many shapes use it.
class Gradients {
public:
    // The id of the gradient that paints the fill.
    QByteArray idOf(const Fill& fill)
    {
        QByteArray body;
        for (const QGradientStop& stop : fill.stops) {
            body += "<stop" + attribute("offset", stop.first) +
                    attribute("stop-color", colourText(stop.second));
            if (stop.second.alpha() != 255)
                body += attribute("stop-opacity", stop.second.alphaF());
            body += "/>";
        }
        QByteArray element;
        if (fill.gradient->type() == QGradient::LinearGradient) {
            const auto* linear = static_cast<const QLinearGradient*>(fill.gradient);
            element = "linearGradient" + attribute("x1", linear->start().x()) +
                      attribute("y1", linear->start().y()) +
                      attribute("x2", linear->finalStop().x()) +
                      attribute("y2", linear->finalStop().y());
        } else {
            const auto* radial = static_cast<const QRadialGradient*>(fill.gradient);
            element = "radialGradient" + attribute("cx", radial->center().x()) +
                      attribute("cy", radial->center().y()) +
                      attribute("r", radial->centerRadius()) +
                      attribute("fx", radial->focalPoint().x()) +
                      attribute("fy", radial->focalPoint().y());
            if (radial->focalRadius() > 0)
                element += attribute("fr", radial->focalRadius());
        }
        element += attribute("gradientUnits", "userSpaceOnUse");
        if (!fill.brushTransform.isIdentity())
            element += attribute("gradientTransform", matrix(fill.brushTransform));
        // The key is the full element text with its stops, so two fills that would write the same
        // gradient share one id.
        const QByteArray key = element + body;
        auto found = ids_.find(key);
        if (found == ids_.end()) {
            // Ids count up from g1 in order of first use.
            const QByteArray id = "g" + QByteArray::number(ids_.size() + 1);
            // The tag name is the text before the first attribute's leading space, e.g.
            // linearGradient.
            const QByteArray name = element.left(element.indexOf(' '));
            defs_ += '<' + element + attribute("id", id) + ">\n" + body + "</" + name + ">\n";
            found = ids_.emplace(key, id).first;
        }
        return found->second;
    }

    const QByteArray& defs() const { return defs_; }

private:
    std::map<QByteArray, QByteArray> ids_;
    QByteArray defs_;
};

} // namespace

QByteArray writeSvg(const std::vector<FilledShape>& shapes, const SvgPage& page)
{
    Gradients gradients;
    QByteArray body;
    for (const FilledShape& shape : shapes) {
        // fillOf runs before the empty-path check, so a brush it cannot hold throws even for an
        // empty shape.
        const Fill fill = fillOf(shape.brush);
        if (shape.path.isEmpty())
            continue;
        body += "<path" + attribute("d", pathData(shape.path));
        body += attribute("fill", fill.gradient ? "url(#" + gradients.idOf(fill) + ')'
                                                : colourText(fill.colour));
        if (fill.opacity < 1)
            body += attribute("fill-opacity", fill.opacity);
        // SVG's default nonzero rule matches Qt's winding fill, so only odd-even needs writing.
        if (shape.path.fillRule() == Qt::OddEvenFill)
            body += attribute("fill-rule", "evenodd");
        if (!shape.transform.isIdentity())
            body += attribute("transform", matrix(shape.transform));
        body += "/>\n";
    }

    const QRectF& box = page.viewBox;
    // The header is built after the body because the gradient definitions are only complete once
    // every shape has been written.
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    svg += attribute("xmlns", "http://www.w3.org/2000/svg");
    // The physical size is in millimetres while the viewBox stays in drawing coordinates, so
    // viewers scale the drawing to that paper size.
    svg += attribute("width", decimal(page.millimetres.width()) + "mm");
    svg += attribute("height", decimal(page.millimetres.height()) + "mm");
    svg += attribute("viewBox", decimal(box.x()) + ' ' + decimal(box.y()) + ' ' +
                                    decimal(box.width()) + ' ' + decimal(box.height()));
    svg +=
        ">\n<title>" + xmlText(page.title) + "</title>\n<desc>" + xmlText(page.title) + "</desc>\n";
    if (!gradients.defs().isEmpty())
        svg += "<defs>\n" + gradients.defs() + "</defs>\n";
    return svg + body + "</svg>\n";
}

} // namespace drawing
