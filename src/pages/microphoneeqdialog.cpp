/*
 * Builds a small closable dialog by hand: a zero-margin outer grid holds an inner grid with one
 * button, and the Form struct keeps the pointers.
 */
#include "microphoneeqdialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

MicrophoneEQDialog::MicrophoneEQDialog(QWidget *parent)
    : QDialog(parent)
    , form(new Form)
{
    setObjectName(QStringLiteral("MicrophoneEQDialog"));
    resize(320, 240);
    form->gridLayout = new QGridLayout(this);
    form->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    form->gridLayout->setContentsMargins(0, 0, 0, 0);
    form->gridLayout_2 = new QGridLayout;
    form->gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    form->pushButton = new QPushButton(this);
    form->pushButton->setObjectName(QStringLiteral("pushButton"));
    form->pushButton->setText(QStringLiteral("Microphone"));
    form->gridLayout_2->addWidget(form->pushButton, 0, 0);
    form->gridLayout->addLayout(form->gridLayout_2, 1, 0);
    setWindowTitle(QStringLiteral("Dialog"));

    // The flags leave only the close button, and the title set next replaces "Dialog".
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Microphone EQ"));
}

MicrophoneEQDialog::~MicrophoneEQDialog()
{
    // Only the struct is freed here; the layouts and the button are children of the dialog.
    delete form;
}

void MicrophoneEQDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_H && (event->modifiers() & Qt::ControlModifier)) {
        close();
        return;
    }
    // The plain widget handling, not the dialog's: Escape keeps it open.
    QWidget::keyPressEvent(event);
}
