#pragma once

#include "drawing/Annunciators.h"
#include "drawing/MeterState.h"
#include "meter/DragFolder.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <functional>

class QMenu;
class QMimeData;
class QWidget;

namespace meter {

// The picture's context menu (save, copy) and drag, always of what the copy button would make now.
// The menu key and Shift+F10 open it where the focus has no menu, so the picture needs no Tab stop.
class PictureActions : public QObject {
    Q_OBJECT

public:
    PictureActions(QWidget* picture, std::function<QImage()> makePicture,
                   std::function<void()> copy);

    QMenu* menu() const { return menu_; }

    // Asks for a file name and saves the picture there; cancelling does nothing.
    void SavePictureAs();

    // Adds the entries that save the meter from the vector drawing: the 100 %
    // picture at 2, 4 and 8 times its size (PNG or BMP), and as SVG and PDF.
    // `meter` gives what the window shows.
    void offerDrawing(std::function<drawing::MeterState()> meter);

    // Adds the submenu "Anzeige" with a checkable entry per display symbol. `shown` gives the
    // symbols the picture shows; `show` is called with the new set when an entry is toggled.
    void offerAnnunciators(std::function<drawing::Annunciators()> shown,
                           std::function<void(drawing::Annunciators)> show);

    QMenu* annunciatorMenu() const { return annunciatorMenu_; }

    // Asks for a file name and saves the drawing there: "PNG" at `scale` (or BMP,
    // by the name's extension), "SVG" or "PDF". Cancelling does nothing.
    void SaveDrawingAs(const QByteArray& format, double scale);

    // What a drag of the picture carries.
    QMimeData* DragData();

    // Asks the user where to save; returns an empty text when cancelled. Tests replace it.
    std::function<QString(QWidget* parent)> askSaveFileName;
    // The same for the drawn files. Tests replace it.
    std::function<QString(QWidget* parent, const QByteArray& format, double scale)>
        askDrawingFileName;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openedByKey(QEvent* event);

    QWidget* picture_;
    std::function<QImage()> makePicture_;
    std::function<drawing::MeterState()> meter_;
    QMenu* menu_;
    QMenu* annunciatorMenu_ = nullptr;
    QPoint pressedAt_;
    bool pressed_ = false;
    DragFolder dragFolder_;
};

} // namespace meter
