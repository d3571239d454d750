/*
 * Builds the equaliser placeholder window by hand: a margin-free vertical layout holding one row
 * with a single button, then dialog flags that leave only a close button. The Form struct records
 * pointers only; the layouts and button belong to the dialog, so the destructor deletes just the
 * struct.
 */
#include "musiceqdialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

MusicEQDialog::MusicEQDialog(QWidget *parent)
    : QDialog(parent)
    , form(new Form)
{
    setObjectName(QStringLiteral("MusicEQDialog"));
    resize(320, 240);
    form->verticalLayout = new QVBoxLayout(this);
    form->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    form->verticalLayout->setSpacing(0);
    form->verticalLayout->setContentsMargins(0, 0, 0, 0);
    form->horizontalLayout = new QHBoxLayout;
    form->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    form->pushButton = new QPushButton(this);
    form->pushButton->setObjectName(QStringLiteral("pushButton"));
    form->pushButton->setText(QStringLiteral("PushButton"));
    form->horizontalLayout->addWidget(form->pushButton);
    form->verticalLayout->addLayout(form->horizontalLayout);
    setWindowTitle(QStringLiteral("Dialog"));

    // Set once the form is built; the window title set just above is replaced by the next line.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Music EQ"));
}

MusicEQDialog::~MusicEQDialog()
{
    delete form;
}

void MusicEQDialog::keyPressEvent(QKeyEvent *event)
{
    // The modifier is tested as a bit, so Ctrl+Shift+M closes the dialog as well.
    if (event->key() == Qt::Key_M && (event->modifiers() & Qt::ControlModifier)) {
        close();
        return;
    }
    // The plain widget handling, not the dialog's: Escape keeps it open.
    QWidget::keyPressEvent(event);
}
