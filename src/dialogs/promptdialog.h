#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

namespace Ui {
class PromptDialog;
}

// The kinds of prompt: which buttons and which icon it shows.
enum PromptKind {
    PromptError = 0,    // OK only, error icon
    PromptDone = 1,     // OK only, completion icon
    PromptQuestion = 2, // OK and Cancel, error icon
};

// The one message box for link errors, completion notices and yes/no
// questions. Each owner keeps one instance for its whole life and refills it
// with setPromptText() before every use, then runs it modally; through
// ModalHooks::exec(), so that tests can answer it.
class PromptDialog : public QDialog
{
    Q_OBJECT

public:
    PromptDialog(QString title, QString text, int kind, QWidget *parent);
    ~PromptDialog() override;

    // Title, text, buttons and icon for the next use. A kind outside
    // PromptKind changes only title and text.
    void setPromptText(QString title, QString text, int kind);

    // The one way its owners show it: refills it as setPromptText() does,
    // makes it modal and runs it through ModalHooks::exec(). Returns
    // QDialog::Accepted for OK, QDialog::Rejected for Cancel or the close
    // button. A prompt that comes while this one is open rewrites it and
    // returns at once.
    int showPrompt(QString title, QString text, int kind);

    // Re-applies the translated button texts.
    void retranslate();

private:
    // Grows the dialog downwards to show the whole text.
    void fitContents();

    Ui::PromptDialog *ui;
    // Where the form puts the text, the buttons and the two backgrounds,
    // and the dialog's own size: what a text that fits leaves them.
    struct {
        QRect label, buttons, frame, layer;
        QSize dialog;
    } form;
};
