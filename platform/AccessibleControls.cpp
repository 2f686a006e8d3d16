#include "AccessibleControls.h"

#include "ClickableLabel.h"
#include "Picture.h"

#include <QAccessibleWidget>
#include <QMetaMethod>

namespace platform {
namespace {

template <class Control> class AccessibleClickable : public QAccessibleWidget {
public:
    AccessibleClickable(Control* control, QAccessible::Role role) : QAccessibleWidget(control, role)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable())
            names.append(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && clickable())
            emit static_cast<Control*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    bool clickable() const { return static_cast<const Control*>(widget())->isClickable(); }
};

} // namespace

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    // Asked about QWidget itself, no class of Qt's has claimed the object. A plain window is
    // then what a main window is to a screen reader, a frame named by its title; Qt would
    // report a nameless filler.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget && className == QLatin1String("QWidget") && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new AccessibleClickable<Picture>(static_cast<Picture*>(object),
                                                QAccessible::Graphic);
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()))
        return new AccessibleClickable<ClickableLabel>(static_cast<ClickableLabel*>(object),
                                                       QAccessible::Link);
    return nullptr;
}

} // namespace platform
