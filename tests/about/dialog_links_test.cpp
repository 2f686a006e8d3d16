/*
 * Checks what the About dialog's clickable parts do: which clicks open which page through the
 * recorded opener and which cursor shapes show. It also checks how an opener's error is reported,
 * that the default opener hands addresses to QDesktopServices, and the accessible roles, names and
 * press actions of the logo and the link.
 */
#include "AboutDialogFixture.h"
#include "about/AboutTexts.h"
#include "platform/ClickableLabel.h"
#include "platform/Error.h"
#include "platform/Panel.h"
#include "platform/Picture.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The page addresses as URLs, for comparing with what the openers receive.
const QUrl HomePage(QString::fromUtf8(about::HomePageAddress));
const QUrl ToolsPage(QString::fromUtf8(about::ToolsPageAddress));

TEST_F(AboutDialog, OnlyTheLogoAndTheLinkOpenPagesAndTheDialogStaysOpen)
{
    showDialog();
    const struct {
        QWidget* control;
        Qt::MouseButton button;
        // Only a left click on Image1 or Label2 opens a page; right and middle clicks and clicks
        // on any other control open nothing.
        std::vector<QUrl> opens;
    } cases[] = {
        {dialog->Image1, Qt::LeftButton, {HomePage}}, {dialog->Label2, Qt::LeftButton, {ToolsPage}},
        {dialog->Label2, Qt::RightButton, {}},        {dialog->Image1, Qt::MiddleButton, {}},
        {dialog->ProductName, Qt::LeftButton, {}},    {dialog->Label1, Qt::LeftButton, {}},
        {dialog->Version, Qt::LeftButton, {}},        {dialog->Date, Qt::LeftButton, {}},
        {dialog->Copyright, Qt::LeftButton, {}},      {dialog->Panel1, Qt::LeftButton, {}},
        {dialog->Memo1, Qt::LeftButton, {}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so every case sees only the pages its own click opened.
        opened.clear();
        clickAt(c.control, c.button);
        EXPECT_EQ(opened, c.opens) << c.control->objectName().toStdString() << " " << c.button;
        // Opening a page, or not, must leave the dialog showing.
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AboutDialog, PointingHandOnlyOverTheLogoAndTheLink)
{
    showDialog();
    auto centreOf = [this](QWidget* control) {
        return control->mapTo(dialog.get(), control->rect().center());
    };
    const struct {
        const char* what;
        QPoint place; // in the dialog
        Qt::CursorShape shape;
    } cases[] = {
        {"logo", centreOf(dialog->Image1), Qt::PointingHandCursor},
        {"link", centreOf(dialog->Label2), Qt::PointingHandCursor},
        {"credit", centreOf(dialog->Copyright), Qt::ArrowCursor},
        {"product name", centreOf(dialog->ProductName), Qt::ArrowCursor},
        {"date", centreOf(dialog->Date), Qt::ArrowCursor},
        {"memo", centreOf(dialog->Memo1), Qt::IBeamCursor},
        {"OK", centreOf(dialog->OKButton), Qt::ArrowCursor},
        {"empty panel", dialog->Panel1->mapTo(dialog.get(), QPoint(100, 80)), Qt::ArrowCursor},
        {"window margin", QPoint(3, 3), Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        QWidget* under = dialog->childAt(c.place);
        // The cursor of the widget under the point is used, or the dialog's own cursor where
        // childAt finds no child, as in the window margin.
        const QCursor cursor = under ? under->cursor() : dialog->cursor();
        EXPECT_EQ(cursor.shape(), c.shape) << c.what;
    }
}

TEST_F(AboutDialog, FailingOpenerShowsItsErrorAndTheDialogStaysOpen)
{
    // The error thrown by the opener reaches the errors list through the fixture's ErrorCapture,
    // which records it with a full stop appended.
    dialog->setUrlOpener(
        [](const QUrl&) { throw platform::Error(QStringLiteral("Kein Browser")); });
    showDialog();
    clickAt(dialog->Label2);
    EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("Kein Browser.")});
    EXPECT_TRUE(dialog->isVisible());
}

// QDesktopServices calls the handler's method by name, so open must be a slot; that needs Q_OBJECT
// and the moc include at the file's end.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(AboutDialog, DefaultOpenerHandsTheAddressToTheDesktop)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // An empty opener puts the dialog back on its default way of opening pages.
    dialog->setUrlOpener({});
    showDialog();
    clickAt(dialog->Image1);
    clickAt(dialog->Label2);
    // Unset here, so that later tests' https addresses no longer go to this catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.urls, (std::vector<QUrl>{HomePage, ToolsPage}));
    // The fixture's recorder was replaced, so it must stay empty.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AboutDialog, ScreenReadersHearWhereTheLogoAndTheLinkLeadAndCanFollowThem)
{
    showDialog();
    const struct {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
        QUrl opens;
    } cases[] = {
        {dialog->Image1, QAccessible::Graphic, "Logo: Startseite quorvel.example öffnen", HomePage},
        {dialog->Label2, QAccessible::Link, "Werkzeugseite quorvel.example/tools öffnen",
         ToolsPage},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
        // The description carries the full address the control leads to.
        EXPECT_EQ(accessible->text(QAccessible::Description), c.opens.toString());
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        opened.clear();
        // The press action must open the same page as a left click.
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opened, std::vector<QUrl>{c.opens});
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace

#include "dialog_links_test.moc"
