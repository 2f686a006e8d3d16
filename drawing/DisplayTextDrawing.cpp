#include "DisplayTextDrawing.h"

#include <QFontMetricsF>

namespace drawing {

QPainterPath displayTextPath(const DisplayText& display)
{
    if (display.text.isEmpty() || display.box.isEmpty())
        return {};
    QFont font = display.font;
    // Outlines that scale with the picture, free of the screen's pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);

    // Only what can show in the box is laid out, however long the text: from the
    // start when left aligned, from the end when right aligned. One character more
    // on each side keeps overhanging strokes.
    QString text = display.text;
    const double room = display.box.width() + 2 * metrics.maxWidth();
    if (metrics.horizontalAdvance(text) > room) {
        QString visible;
        double width = 0;
        for (int i = 0; i < text.size() && width <= room; ++i) {
            const int at = display.rightAligned ? text.size() - 1 - i : i;
            const QChar c = text.at(at);
            width += metrics.horizontalAdvance(c);
            if (display.rightAligned)
                visible.prepend(c);
            else
                visible.append(c);
        }
        text = visible;
    }

    const double width = metrics.horizontalAdvance(text);
    const double x = display.rightAligned ? display.box.right() - width : display.box.left();
    QPainterPath path;
    path.addText(x, display.box.top() + metrics.ascent(), font, text);
    if (display.box.contains(path.boundingRect()))
        return path;
    QPainterPath box;
    box.addRect(display.box);
    return path.intersected(box);
}

} // namespace drawing
