/*
 * Routes each modal wait through its static hook when one is set, otherwise through the matching
 * Qt dialog, and reset() clears all four hooks together.
 */
#include "modalhooks.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

// Empty std::function objects until a test assigns one; each call tests its own hook before it
// shows anything.
ModalHooks::DialogHook ModalHooks::dialogHook;
ModalHooks::MessageBoxHook ModalHooks::messageBoxHook;
ModalHooks::FileDialogHook ModalHooks::saveFileHook;
ModalHooks::FileDialogHook ModalHooks::openFileHook;

int ModalHooks::exec(QDialog *dialog)
{
    if (dialogHook)
        return dialogHook(dialog);
    return dialog->exec();
}

int ModalHooks::information(const MessageBoxRequest &request)
{
    if (messageBoxHook)
        return messageBoxHook(request);
    // With no button texts a standard OK box answers 0 for OK and −1 for any other result.
    if (request.buttons.isEmpty()) {
        const auto answer = QMessageBox::information(request.parent, request.title,
                                                     request.text, QMessageBox::Ok);
        return answer == QMessageBox::Ok ? 0 : -1;
    }
    // value() gives an empty text for a missing index, so one or two texts leave the later buttons
    // empty; this overload returns the index of the button pressed.
    return QMessageBox::information(request.parent, request.title, request.text,
                                    request.buttons.value(0), request.buttons.value(1),
                                    request.buttons.value(2), request.defaultButton,
                                    request.escapeButton);
}

QString ModalHooks::getSaveFileName(const FileDialogRequest &request)
{
    if (saveFileHook)
        return saveFileHook(request);
    // As QFileDialog::getSaveFileName, which has no way to pass a suffix.
    QFileDialog dialog(request.parent, request.caption, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Any result but Accepted counts as cancelled and gives an empty path.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString ModalHooks::getOpenFileName(const FileDialogRequest &request)
{
    if (openFileHook)
        return openFileHook(request);
    return QFileDialog::getOpenFileName(request.parent, request.caption, request.directory,
                                        request.filter);
}

void ModalHooks::reset()
{
    dialogHook = nullptr;
    messageBoxHook = nullptr;
    saveFileHook = nullptr;
    openFileHook = nullptr;
}
