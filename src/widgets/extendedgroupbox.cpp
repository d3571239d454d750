/*
 * Builds a checkable group box that starts open or folded according to expanded, and on each user
 * click shows or hides every registered widget and switches its flat frame.
 */
#include "extendedgroupbox.h"

ExtendedGroupBox::ExtendedGroupBox(QWidget *parent, int expanded)
    : QGroupBox(parent)
    , expanded(expanded)
{
    setUp();
}

ExtendedGroupBox::ExtendedGroupBox(const QString &title, QWidget *parent, int expanded)
    : QGroupBox(title, parent)
    , expanded(expanded)
{
    setUp();
}

void ExtendedGroupBox::setUp()
{
    setObjectName(QStringLiteral("ExtendedGroupBox"));
    setCheckable(true);
    if (expanded == 0) {
        setFlat(true);
        setChecked(false);
    }
    // Only the user's click folds or opens the box; setChecked leaves the
    // registered widgets alone.
    connect(this, SIGNAL(clicked(bool)), this, SLOT(onChecked(bool)));
}

void ExtendedGroupBox::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    // Hidden at once only when the box is folded, so a widget added later matches the box's state;
    // any non-zero expanded counts as open.
    if (expanded == 0)
        widget->hide();
    widgets.append(widget);
}

void ExtendedGroupBox::onChecked(bool checked)
{
    setFlat(!checked);
    for (QWidget *widget : qAsConst(widgets))
        widget->setVisible(checked);
    expanded = checked ? 1 : 0;
}
