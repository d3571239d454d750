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

    // Fitted to its text at each refill, which every showing starts with;
    // measuring the text here would load its font at start-up for every
    // owner's prompt, long before one is shown.
    form = {ui->label->geometry(), ui->buttonBox->geometry(), ui->verticalWidget->geometry(),
            ui->verticalWidget1->geometry(), size()};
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
    fitContents();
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

// The form's places suit its texts at 96 dots per inch, but the text's font
// follows the screen's resolution: on a finer screen a message can need more
// lines than the form's text area holds, and cut there an error message would
// lose its advice. So the text area, and below it the buttons and the dialog,
// grow downwards by what the text lacks; a text that fits leaves the form as
// it is.
void PromptDialog::fitContents()
{
    const int lack = qMax(0, ui->label->heightForWidth(form.label.width()) - form.label.height());
    ui->label->setGeometry(form.label.adjusted(0, 0, 0, lack));
    ui->buttonBox->setGeometry(form.buttons.translated(0, lack));
    ui->verticalWidget->setGeometry(form.frame.adjusted(0, 0, 0, lack));
    ui->verticalWidget1->setGeometry(form.layer.adjusted(0, 0, 0, lack));
    resize(form.dialog.width(), form.dialog.height() + lack);
}
