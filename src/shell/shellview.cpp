/*
 * Builds the title bar over a stretch that takes the rest of the height, and passes the bar's
 * window commands and drags on unchanged as this widget's own signals; retranslate has nothing to
 * update.
 */
#include "shellview.h"

#include "title.h"

#include <QVBoxLayout>

ShellView::ShellView(QWidget *parent)
    : QWidget(parent)
    , title(new Title(this))
{
    title->setObjectName(QStringLiteral("widget_5"));
    title->setFixedHeight(27);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 4, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addStretch(1);

    connect(title, SIGNAL(windowChange(int)), this, SIGNAL(windowChange(int)));
    connect(title, SIGNAL(titlePull(QPoint)), this, SIGNAL(titlePull(QPoint)));
}

void ShellView::retranslate()
{
}
