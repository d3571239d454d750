#pragma once

#include <QDialog>

namespace Ui {
class SaveToDevicesDialog;
}

// Asks for one of the device's eight memory positions. The control strip
// keeps one, hidden; what is typed lands in the int it was given.
class SaveToDevicesDialog : public QDialog
{
    Q_OBJECT

public:
    SaveToDevicesDialog(int *slot, QWidget *parent);
    ~SaveToDevicesDialog() override;

    void retranslate();

private slots:
    void on_lineEdit_editingFinished();

private:
    Ui::SaveToDevicesDialog *ui;
    int *slot;
};
