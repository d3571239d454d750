#include "savetodevicesdialog.h"
#include "ui_savetodevicesdialog.h"

SaveToDevicesDialog::SaveToDevicesDialog(int *slot, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SaveToDevicesDialog)
    , slot(slot)
{
    // Before the form: new flags re-polish every child that has a style sheet.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    ui->setupUi(this);
}

SaveToDevicesDialog::~SaveToDevicesDialog()
{
    delete ui;
}

void SaveToDevicesDialog::retranslate()
{
    ui->label->setText(tr("请输入你要保存的位置 1--8"));
}

void SaveToDevicesDialog::on_lineEdit_editingFinished()
{
    *slot = ui->lineEdit->text().toInt(nullptr, 10);
}
