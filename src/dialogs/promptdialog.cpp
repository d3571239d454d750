#include "promptdialog.h"
#include "ui_promptdialog.h"

#include "fontsize.h"
#include "modalhooks.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
const char *const ErrorIcon = "border-image: url(:/Image/img/error1.png);";
const char *const DoneIcon = "border-image: url(:/Image/img/devices1.png);";
} // namespace

PromptDialog::PromptDialog(QString title, QString text, int kind, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PromptDialog)
{
    // Before the form: new flags re-polish every child that has a style sheet.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    ui->setupUi(this);
    resize(404, 123);
    ui->label->setWordWrap(true);
    setWindowTitle(title);
    ui->label->setText(text);
    // Only an error prompt gets its icon here; the buttons keep the button
    // box's own texts until the first setPromptText().
    if (kind == PromptError)
        ui->pushButton->setStyleSheet(QString::fromLatin1(ErrorIcon));
    ui->label->setStyleSheet(QStringLiteral("color: rgb(2, 124, 255)"));

    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelSizeForPoints(screenDotsPerInch(), 11));
    ui->label->setFont(font);
}

PromptDialog::~PromptDialog()
{
    delete ui;
}

void PromptDialog::setPromptText(QString title, QString text, int kind)
{
    setWindowTitle(title);
    ui->label->setText(text);

    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    switch (kind) {
    case PromptError:
        cancel->hide();
        ok->setText(QLabel::tr("确定"));
        ui->pushButton->setStyleSheet(QString::fromLatin1(ErrorIcon));
        break;
    case PromptDone:
        cancel->hide();
        ok->setText(QLabel::tr("确定"));
        ui->pushButton->setStyleSheet(QString::fromLatin1(DoneIcon));
        break;
    case PromptQuestion:
        cancel->show();
        cancel->setText(QLabel::tr("取消"));
        ok->setText(QLabel::tr("确定"));
        ui->pushButton->setStyleSheet(QString::fromLatin1(ErrorIcon));
        break;
    default:
        break;
    }
}

int PromptDialog::showPrompt(QString title, QString text, int kind)
{
    setPromptText(title, text, kind);
    setModal(true);
    return ModalHooks::exec(this);
}

void PromptDialog::retranslate()
{
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QLabel::tr("取消"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QLabel::tr("确定"));
}
