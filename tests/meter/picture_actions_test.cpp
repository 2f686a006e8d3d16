/*
 * Exercises the meter picture's context menu and drag support: copying to the clipboard, saving as
 * PNG or BMP, saving the vector drawing larger or as SVG and PDF, the display-symbol entries, and
 * the temporary folder that a drag creates. SetUp fixes size and background and keeps the exported
 * picture as the reference that every raster output must equal. File dialogs are replaced by
 * assigning the askSaveFileName and askDrawingFileName hooks, so each test picks the answer
 * itself, including the empty one that cancels.
 */
#include "MeterWindowFixture.h"
#include "drawing/Annunciators.h"
#include "drawing/MeterDrawing.h"
#include "drawing/MeterPainter.h"
#include "meter/PictureActions.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"

#include "TinyDisk.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QUrl>

namespace {

class PictureActionsTest : public MeterWindow {
protected:
    void SetUp() override
    {
        MeterWindow::SetUp();
        form->RadioButton2->setChecked(true);
        form->RadioButton5->setChecked(true);
        // RadioButton2 is the 75 % size, so the reference is 101×197 scaled to 75.75×147.75, which
        // ends up as 76×148.
        expected = form->ExportPicture().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.size(), QSize(76, 148));
    }

    // Finds a top-level menu entry by its exact text and returns nullptr if none matches, so
    // callers assert before triggering it.
    QAction* action(const QString& text)
    {
        for (QAction* a : form->pictureActions->menu()->actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }

    static QImage decoded(const QString& path)
    {
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    QImage expected;
};

TEST_F(PictureActionsTest, TheWholeMeterPictureTakesTheMouse)
{
    // Points over different parts of the meter, including its edges, must all hit Image1, so the
    // context menu and dragging work anywhere on the picture.
    for (QPoint at : {QPoint(60, 110), QPoint(60, 40), QPoint(90, 65), QPoint(20, 200)})
        EXPECT_EQ(form->childAt(at), form->Image1) << at.x() << "," << at.y();
    EXPECT_EQ(form->Image1->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(PictureActionsTest, MenuCopiesTheCopyButtonsPicture)
{
    QAction* copy = action(QStringLiteral("In die Zwischenablage kopieren"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              expected);
}

TEST_F(PictureActionsTest, MenuSavesThePictureAsPngOrBmp)
{
    QAction* save = action(QStringLiteral("Bild speichern unter…"));
    ASSERT_NE(save, nullptr);
    QTemporaryDir folder;
    QString answer;
    // The hook captures answer by reference, so each trigger reads whatever answer holds at that
    // moment.
    form->pictureActions->askSaveFileName = [&](QWidget*) { return answer; };

    for (const char* name : {"meter.png", "meter.bmp"}) {
        answer = folder.filePath(QString::fromLatin1(name));
        save->trigger();
        EXPECT_EQ(decoded(answer), expected) << name;
    }
    QFile bmp(folder.filePath("meter.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // The BMP file starts with "BM", so the format follows the chosen name's extension rather than
    // defaulting to PNG.
    EXPECT_TRUE(bmp.read(2) == "BM");

    // An empty answer counts as a cancel: nothing is written and no error is reported.
    answer.clear(); // cancelled
    save->trigger();
    answer = folder.filePath("missing/meter.png");
    save->trigger();
    // Saving into a folder that does not exist gives exactly one error, and the folder still holds
    // only the two files saved earlier.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot save file \"%1\". ").arg(answer)))
        << errors[0].toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(PictureActionsTest, MenuSavesTheDrawingLargerAndAsSvgAndPdf)
{
    QStringList texts;
    for (QAction* a : form->pictureActions->menu()->actions())
        texts << a->text();
    // Separators have empty text, which shows up as the empty fields between "||".
    EXPECT_EQ(texts.join('|').toStdString(),
              "Bild speichern unter…|In doppelter Größe speichern…|In vierfacher Größe "
              "speichern…|In achtfacher Größe speichern…|Als SVG speichern…|Als PDF "
              "speichern…||In die Zwischenablage kopieren||Anzeige");

    QTemporaryDir folder;
    QString answer;
    QByteArray askedFormat;
    // The double argument is ignored here; only the requested format is recorded.
    form->pictureActions->askDrawingFileName = [&](QWidget*, const QByteArray& format, double) {
        askedFormat = format;
        return answer;
    };
    const auto save = [&](const char* text, const char* name) {
        answer = name ? folder.filePath(QString::fromLatin1(name)) : QString();
        action(QString::fromUtf8(text))->trigger();
    };
    // The name has no extension, so the saved file gets ".png" added.
    save("In vierfacher Größe speichern…", "meter4");
    const QImage four(folder.filePath("meter4.png"));
    EXPECT_EQ(four.convertToFormat(QImage::Format_RGB32),
              drawing::renderMeter(drawing::sceneFor(form->meterState()), 4));
    // 4 × 96 dpi = 384 dots per inch, and 384 / 0.0254 ≈ 15118 dots per metre.
    EXPECT_EQ(four.dotsPerMeterX(), 15118) << "4 × 96 dpi";
    save("In achtfacher Größe speichern…", "meter8.bmp");
    // 808×1576 is 8 × 101×197: the larger sizes scale the full drawing, not the 75 % picture.
    EXPECT_EQ(QImage(folder.filePath("meter8.bmp")).size(), QSize(808, 1576));
    save("In doppelter Größe speichern…", nullptr); // cancelled

    save("Als SVG speichern…", "meter.svg");
    EXPECT_EQ(askedFormat, "SVG");
    QFile svg(folder.filePath("meter.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    // An <svg> with no <image> element shows that the drawing is written as vectors rather than as
    // an embedded raster.
    EXPECT_TRUE(svgText.contains("<svg") && !svgText.contains("<image"));
    save("Als PDF speichern…", "meter");
    QFile pdf(folder.filePath("meter.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), "%PDF-");

    EXPECT_TRUE(errors.empty());
    // Exactly four files remain, in sorted order, so the cancelled double-size save wrote nothing.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(' ').toStdString(),
              "meter.pdf meter.svg meter4.png meter8.bmp");
    EXPECT_EQ(form->size(), QSize(325, 223)) << "the window keeps its layout";
}

TEST_F(PictureActionsTest, SavingOnAFullDiskSaysWhyAndKeepsTheOldFile)
{
    TinyDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.notMountedBecause().toStdString();
    const QString path = disk.filePath("meter.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    // After the fill, writing the picture fails partway through.
    disk.fillLeaving(4096); // room for the beginning of the picture, not for all of it

    form->pictureActions->askSaveFileName = [&](QWidget*) { return path; };
    action(QStringLiteral("Bild speichern unter…"))->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(),
              QStringLiteral("Cannot save file \"%1\". No space left on device.")
                  .arg(path)
                  .toStdString());
    // Only the filler and the original file remain, so the failed save leaves no partial or
    // temporary file beside them.
    EXPECT_EQ(disk.files().join('/').toStdString(), "filler/meter.png");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old picture"));
}

TEST_F(PictureActionsTest, DragCarriesThePictureAndAPngFile)
{
    // DragData hands back new mime data that the caller owns, so unique_ptr deletes it when the
    // test ends.
    std::unique_ptr<QMimeData> data(form->pictureActions->DragData());
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
              expected);
    ASSERT_EQ(data->urls().size(), 1);
    const QString file = data->urls()[0].toLocalFile();
    EXPECT_TRUE(file.endsWith(QLatin1String("/Quorvel.png")));
    EXPECT_EQ(decoded(file), expected);
}

// The pixels where the pictures differ, and their bounding box.
QRect changedBox(const QImage& a, const QImage& b)
{
    // Starts as a null rect. Uniting with each differing 1×1 pixel grows it: differences at (3, 4)
    // and (10, 2) give the box from (3, 2) to (10, 4), 8×3. If nothing differs the result stays
    // empty.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(PictureActionsTest, DisplayEntriesToggleThePictureTheCopyAndTheDescription)
{
    // At the full size the exported copy has the same coordinates as Image1, so the glass can be
    // compared in both by shifting it by Image1's position.
    form->RadioButton1->setChecked(true);
    const QImage copyBefore = form->ExportPicture().convertToFormat(QImage::Format_RGB32);
    const QImage windowBefore = grabClient();
    const QString describedBefore = form->Image1->accessibleDescription();
    const QSize windowSize = form->size();

    QMenu* display = form->pictureActions->annunciatorMenu();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->title(), QStringLiteral("Anzeige"));
    EXPECT_TRUE(form->pictureActions->menu()->actions().contains(display->menuAction()));
    const QList<QAction*> entries = display->actions();
    // One menu entry per row of AnnunciatorTable, in the table's order.
    ASSERT_EQ(entries.size(), int(drawing::AnnunciatorTable.size()));

    // The glass in window coordinates.
    const QRect glass = QRect(15, 16, 71, 38).translated(form->Image1->pos());
    for (int i = 0; i < entries.size(); ++i) {
        const auto& symbol = drawing::AnnunciatorTable[i];
        QAction* entry = entries[i];
        EXPECT_EQ(entry->text(), QString::fromUtf8(symbol.label));
        ASSERT_TRUE(entry->isCheckable());
        EXPECT_FALSE(entry->isChecked());

        entry->trigger();
        // Only the triggered symbol's flag is set, because each entry is switched off again before
        // the next one is tried.
        EXPECT_EQ(form->meterState().annunciators, drawing::Annunciators(symbol.flag))
            << symbol.name;
        const QImage copy = form->ExportPicture().convertToFormat(QImage::Format_RGB32);
        const QRect inCopy = changedBox(copyBefore, copy);
        EXPECT_FALSE(inCopy.isEmpty()) << symbol.name;
        // The change in the copy must fall inside the glass, so no symbol draws outside its
        // display area.
        EXPECT_TRUE(glass.translated(-form->Image1->pos()).contains(inCopy)) << symbol.name;
        const QRect inWindow = changedBox(windowBefore, grabClient());
        EXPECT_FALSE(inWindow.isEmpty()) << symbol.name;
        EXPECT_TRUE(glass.contains(inWindow)) << symbol.name;
        // Each symbol appends ", " and its label to the picture's accessible description.
        EXPECT_EQ(form->Image1->accessibleDescription(),
                  describedBefore + QStringLiteral(", ") + QString::fromUtf8(symbol.label));

        // A second trigger clears the flag and must restore the copy, the window pixels and the
        // description exactly.
        entry->trigger();
        EXPECT_FALSE(form->meterState().annunciators) << symbol.name;
        EXPECT_EQ(form->ExportPicture().convertToFormat(QImage::Format_RGB32), copyBefore);
        EXPECT_EQ(grabClient(), windowBefore);
        EXPECT_EQ(form->Image1->accessibleDescription(), describedBefore);
    }

    // Several at once; the menu shows them checked when it opens again.
    entries[0]->trigger();
    entries[3]->trigger();
    form->Edit1->setText(QStringLiteral("12.5"));
    EXPECT_EQ(form->Image1->accessibleDescription(),
              QStringLiteral("Multimeter zeigt 12.5 Volt, AC, HOLD"));
    for (QAction* entry : entries) {
        // Signals are blocked so unchecking changes only the check marks and not the meter state,
        // which the next line relies on.
        const QSignalBlocker quiet(entry);
        entry->setChecked(false);
    }
    // Opening the menu re-reads the meter state and re-checks entries 0 and 3.
    emit display->aboutToShow();
    EXPECT_EQ(form->meterState().annunciators,
              drawing::Annunciator::Ac | drawing::Annunciator::Hold);
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i]->isChecked(), i == 0 || i == 3) << i;
    EXPECT_EQ(form->size(), windowSize) << "the layout stays";
}

TEST(PictureDragFolder, MadeOnlyByADragAndGoneWithTheWindow)
{
    QTemporaryDir temp;
    const QByteArray previous = qgetenv("TMPDIR");
    // TMPDIR is redirected to a private folder so the check counts only folders this test creates.
    qputenv("TMPDIR", temp.path().toUtf8());
    const auto folders = [&] {
        return QDir(temp.path()).entryList({"quorvel-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    {
        meter::TForm1 window;
        EXPECT_TRUE(folders().isEmpty()) << "a start leaves no folder behind";
        // The temporary unique_ptr deletes the drag data at the end of the statement. Only the
        // folder that DragData made is checked.
        std::unique_ptr<QMimeData>(window.pictureActions->DragData());
        EXPECT_EQ(folders().size(), 1);
    }
    // The folder disappears when the window is destroyed at the end of the inner scope.
    EXPECT_TRUE(folders().isEmpty());
    // Restored last. Only EXPECT checks come before it, so it always runs.
    qputenv("TMPDIR", previous);
}

} // namespace
