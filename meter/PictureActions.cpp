/*
 * Builds the picture's context menu and its drag from callbacks the window supplies. The
 * constructor adds the save and copy entries and installs this object as event filter on both the
 * picture and its window; offerDrawing and offerAnnunciators add entries later. Saving asks
 * through the replaceable ask functions, passes the name through withExtension, then writes the
 * picture or the encoded drawing. offerDrawing expects the copy entry to be the menu's second
 * action, as the constructor leaves it.
 */
#include "PictureActions.h"

#include "export/MeterFile.h"
#include "export/PictureFile.h"
#include "platform/ErrorBox.h"
#include "platform/Language.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace meter {
namespace {

using platform::translated;

// The file name with the format's extension, unless it already names a format
// that can be written there: PNG or BMP for pictures, else the format itself.
QString withExtension(QString path, const QByteArray& format)
{
    // A vector format needs its own extension, while a picture accepts either PNG or BMP, so a
    // name ending in .bmp that was asked for as PNG is kept unchanged.
    const QByteArray named = exporting::pictureFormatFor(path);
    const bool fits =
        exporting::isVectorFormat(format) ? named == format : (named == "PNG" || named == "BMP");
    // An empty path, from a cancelled dialog, stays empty so that callers can tell cancelling
    // apart.
    if (!path.isEmpty() && !fits)
        path += QLatin1Char('.') + QString::fromLatin1(format.toLower());
    return path;
}

QString askFileName(QWidget* parent, const QString& name, const QString& filters,
                    const QByteArray& format)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The first filter is preselected, and the one the user leaves selected is read back through
    // the pointer.
    QString filter = filters.section(QStringLiteral(";;"), 0, 0);
    const QString path = QFileDialog::getSaveFileName(
        parent, translated(QT_TRANSLATE_NOOP("Quorvel", "Bild speichern unter")),
        QDir(pictures).filePath(name), filters, &filter);
    // Choosing the BMP filter overrides the given format; the SVG and PDF filters never start with
    // BMP, so they keep their format.
    return withExtension(path, filter.startsWith(QLatin1String("BMP")) ? "BMP" : format);
}

QString pictureFilters()
{
    return translated(QT_TRANSLATE_NOOP("Quorvel", "PNG-Bild (*.png)")) + QStringLiteral(";;") +
           translated(QT_TRANSLATE_NOOP("Quorvel", "BMP-Bild (*.bmp)"));
}

QString askWithFileDialog(QWidget* parent)
{
    return askFileName(parent, QStringLiteral("Quorvel.png"), pictureFilters(), "PNG");
}

QString askDrawingWithFileDialog(QWidget* parent, const QByteArray& format, double scale)
{
    if (format == "SVG")
        return askFileName(parent, QStringLiteral("Quorvel.svg"),
                           translated(QT_TRANSLATE_NOOP("Quorvel", "SVG-Grafik (*.svg)")), format);
    if (format == "PDF")
        return askFileName(parent, QStringLiteral("Quorvel.pdf"),
                           translated(QT_TRANSLATE_NOOP("Quorvel", "PDF-Dokument (*.pdf)")),
                           format);
    // The default name carries the scale: scale 4 gives "Quorvel-4x.png".
    return askFileName(parent, QStringLiteral("Quorvel-%1x.png").arg(scale), pictureFilters(),
                       format);
}

} // namespace

// The ask functions start as real dialogs; the menu and this object are both children of the
// picture, so they go away with it.
PictureActions::PictureActions(QWidget* picture, std::function<QImage()> makePicture,
                               std::function<void()> copy)
    : QObject(picture), askSaveFileName(askWithFileDialog),
      askDrawingFileName(askDrawingWithFileDialog), picture_(picture),
      makePicture_(std::move(makePicture)), menu_(new QMenu(picture))
{
    // Save becomes entry 0 and copy entry 1, and offerDrawing inserts its entries in front of
    // copy.
    menu_->addAction(translated(QT_TRANSLATE_NOOP("Quorvel", "Bild speichern unter…")), this,
                     platform::guarded([this] { SavePictureAs(); }));
    menu_->addAction(translated(QT_TRANSLATE_NOOP("Quorvel", "In die Zwischenablage kopieren")),
                     this, platform::guarded(std::move(copy)));
    picture_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse right clicks open the menu at the click point, mapped to screen coordinates.
    connect(picture_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(picture_->mapToGlobal(at)); });
    // The picture's events drive the drag, and the window's events drive the keyboard opening.
    picture_->installEventFilter(this);
    picture_->window()->installEventFilter(this);
}

void PictureActions::SavePictureAs()
{
    const QString path = askSaveFileName(picture_->window());
    if (!path.isEmpty())
        exporting::savePictureFile(makePicture_(), path);
}

void PictureActions::offerDrawing(std::function<drawing::MeterState()> meter)
{
    meter_ = std::move(meter);
    QAction* copy = menu_->actions().value(1);
    // format and scale are copied into each entry's handler, so every entry keeps its own values.
    const auto add = [&](const QString& text, const QByteArray& format, double scale) {
        auto* action = new QAction(text, menu_);
        connect(action, &QAction::triggered, this,
                platform::guarded([this, format, scale] { SaveDrawingAs(format, scale); }));
        menu_->insertAction(copy, action);
    };
    add(translated(QT_TRANSLATE_NOOP("Quorvel", "In doppelter Größe speichern…")), "PNG", 2);
    add(translated(QT_TRANSLATE_NOOP("Quorvel", "In vierfacher Größe speichern…")), "PNG", 4);
    add(translated(QT_TRANSLATE_NOOP("Quorvel", "In achtfacher Größe speichern…")), "PNG", 8);
    add(translated(QT_TRANSLATE_NOOP("Quorvel", "Als SVG speichern…")), "SVG", 1);
    add(translated(QT_TRANSLATE_NOOP("Quorvel", "Als PDF speichern…")), "PDF", 1);
    // Separates the drawing entries from the copy entry.
    menu_->insertSeparator(copy);
}

void PictureActions::offerAnnunciators(std::function<drawing::Annunciators()> shown,
                                       std::function<void(drawing::Annunciators)> show)
{
    menu_->addSeparator();
    annunciatorMenu_ = menu_->addMenu(translated(QT_TRANSLATE_NOOP("Quorvel", "Anzeige")));
    // Entries follow the table order, so the menu's entry i matches AnnunciatorTable[i], which the
    // aboutToShow handler relies on.
    for (const drawing::AnnunciatorSymbol& symbol : drawing::AnnunciatorTable) {
        QAction* entry = annunciatorMenu_->addAction(translated(symbol.label));
        entry->setCheckable(true);
        const drawing::Annunciator flag = symbol.flag;
        // Reads the current set from shown and changes only this flag, so symbols set elsewhere
        // are kept.
        connect(entry, &QAction::toggled, this, platform::guarded([shown, show, flag, entry] {
                    drawing::Annunciators annunciators = shown();
                    annunciators.setFlag(flag, entry->isChecked());
                    show(annunciators);
                }));
    }
    // The entries show what the picture shows whenever the menu opens.
    connect(annunciatorMenu_, &QMenu::aboutToShow, this, [this, shown] {
        const drawing::Annunciators annunciators = shown();
        const QList<QAction*> entries = annunciatorMenu_->actions();
        for (int i = 0; i < entries.size(); ++i) {
            // Blocking signals stops setChecked from firing toggled, which would call show with
            // the set it already has.
            const QSignalBlocker quiet(entries[i]);
            entries[i]->setChecked(annunciators.testFlag(drawing::AnnunciatorTable[i].flag));
        }
    });
}

void PictureActions::SaveDrawingAs(const QByteArray& format, double scale)
{
    // Applied again because askDrawingFileName can be replaced; a .bmp name asked for as PNG fits
    // and keeps its name.
    const QString path =
        withExtension(askDrawingFileName(picture_->window(), format, scale), format);
    if (path.isEmpty())
        return;
    drawing::MeterState meter = meter_();
    // Drawn files are of the 100 % picture, whatever size the copy takes.
    meter.size = drawing::PictureSize::Full;
    // The file format comes from the name, so a .bmp name is written as BMP; only PNG uses the
    // scale, while SVG and PDF use 1.
    const QByteArray bytes = exporting::encodeMeterFile(meter, exporting::pictureFormatFor(path),
                                                        format == "PNG" ? scale : 1.0);
    exporting::saveEncodedFile(bytes, path);
}

QMimeData* PictureActions::DragData()
{
    // Built from the current picture on each drag, so a drag always carries what the copy would
    // make now.
    return exporting::pictureMimeData(makePicture_(), dragFolder_.path(),
                                      QStringLiteral("Quorvel.png"));
}

// Events reach the window only when the focused control has not taken them.
bool PictureActions::openedByKey(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Shift+F10 is the other context-menu key; Qt on Linux turns only the menu key into a
        // context-menu event. The focused control gets the first chance, as with that key.
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focused = QApplication::focusWidget();
        // Only Shift+F10 with no other modifier, and only when a control has focus; every other
        // key passes on.
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || !focused)
            return false;
        const QPoint centre = focused->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre,
                                  focused->mapToGlobal(centre));
        // Sent to the focused control as a keyboard context-menu event at its centre; if that
        // control does not take it, it reaches the window and the branch below.
        QApplication::sendEvent(focused, &menuKey);
        return true;
    }
    // Mouse context menus are left to customContextMenuRequested, so only keyboard ones are
    // handled here.
    if (event->type() != QEvent::ContextMenu ||
        static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
        return false;
    menu_->popup(picture_->mapToGlobal(picture_->rect().center()));
    // Opened by a key, the menu starts on its first entry, ready for the arrow keys.
    menu_->setActiveAction(menu_->actions().constFirst());
    return true;
}

bool PictureActions::eventFilter(QObject* watched, QEvent* event)
{
    // Events of the window only ever go to the keyboard handling.
    if (watched == picture_->window())
        return openedByKey(event);
    if (watched != picture_)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press arms a drag; a press of any other button disarms it.
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        pressed_ = false;
    } else if (event->type() == QEvent::MouseMove && pressed_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // With a drag distance of 10, a press followed by a move of 6 right and 4 down gives 6 + 4
        // = 10, which starts the drag.
        if ((mouse->position().toPoint() - pressedAt_).manhattanLength() >=
            QApplication::startDragDistance()) {
            // Cleared first, so that further moves made during the drag start no second drag.
            pressed_ = false;
            platform::guarded([this] {
                auto* drag = new QDrag(picture_);
                drag->setMimeData(DragData());
                drag->exec(Qt::CopyAction);
            })();
        }
    }
    // Returns false in every branch, so the picture still receives every mouse event.
    return false;
}

} // namespace meter
