#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// A standard information message box as the caller wants it shown.
struct MessageBoxRequest {
    QWidget *parent = nullptr;
    QString title;
    QString text;
    // Button texts from left to right (at most three). Empty: one standard
    // OK button.
    QStringList buttons;
    // Indexes into buttons; -1 for none. With no escape button, Esc and the
    // box's close button do not answer it.
    int defaultButton = -1;
    int escapeButton = -1;
};

// A standard file dialog as the caller wants it shown.
struct FileDialogRequest {
    QWidget *parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    // Save dialog only: added to a name typed without a suffix before the
    // dialog checks it, so its question before replacing a file names the
    // file that is really replaced. Empty: none.
    QString defaultSuffix = {};
};

// Every modal wait of the user interface goes through these calls: running
// a dialog with exec(), a standard message box and the standard file
// dialogs. Each has a hook that is empty by default, which runs the real Qt
// call; a test sets a hook to answer the wait itself and to see what would
// have been shown, and clears it (reset()) afterwards.
class ModalHooks
{
public:
    using DialogHook = std::function<int(QDialog *dialog)>;
    using MessageBoxHook = std::function<int(const MessageBoxRequest &request)>;
    using FileDialogHook = std::function<QString(const FileDialogRequest &request)>;

    static DialogHook dialogHook;
    static MessageBoxHook messageBoxHook;
    static FileDialogHook saveFileHook;
    static FileDialogHook openFileHook;

    // dialog->exec(): QDialog::Accepted, QDialog::Rejected or what the
    // dialog's done() gave.
    static int exec(QDialog *dialog);

    // QMessageBox::information: the index of the button pressed, -1 when the
    // box was left without one.
    static int information(const MessageBoxRequest &request);

    // QFileDialog::getSaveFileName / getOpenFileName: the chosen path, empty
    // when the user cancelled.
    static QString getSaveFileName(const FileDialogRequest &request);
    static QString getOpenFileName(const FileDialogRequest &request);

    // Empties every hook, so the real Qt calls run again.
    static void reset();
};
