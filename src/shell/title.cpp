#include "title.h"
#include "ui_title.h"

#include "alldata.h"
#include "communicationthread.h"
#include "lazyiconengine.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QtMath>

namespace {
const QSize ButtonIconSize(20, 15);
const QSize LogoIconSize(23, 17);
} // namespace

Title::Title(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Title)
{
    ui->setupUi(this);
    ui->Label_Versions->setText(QStringLiteral("BRELMONT AUDIO CONTROL ") + QStringLiteral("V8.0.3"));
    pressed = false;

    // A double click on the logo asks to close, as the close button does.
    connect(ui->pushButton_Img, SIGNAL(execClose()), this, SLOT(on_pushButton_Close_clicked()));
    connect(this, SIGNAL(CommunicationWrite(QByteArray,QByteArray)),
            CommunicationThread::getInstance(), SLOT(Write(QByteArray,QByteArray)));

    minIcon = QIcon(QStringLiteral(":/Image/img/white_min.png"));
    maxIcon = QIcon(QStringLiteral(":/Image/img/white_max.png"));
    closeIcon = QIcon(QStringLiteral(":/Image/img/white_close.png"));
    restoreIcon = QIcon(QStringLiteral(":/Image/img/white_restore.png"));
    // The logo file holds ten sizes; only those the button draws are decoded.
    logoIcon = QIcon(new LazyIconEngine(QStringLiteral(":/Image/img/LogoIco.ico")));

    ui->pushButton_Min->setIcon(minIcon);
    ui->pushButton_Min->setIconSize(ButtonIconSize);
    ui->pushButton_Max->setIcon(maxIcon);
    ui->pushButton_Max->setIconSize(ButtonIconSize);
    ui->pushButton_Close->setIcon(closeIcon);
    ui->pushButton_Close->setIconSize(ButtonIconSize);
    ui->pushButton_Img->setIcon(logoIcon);
    ui->pushButton_Img->setIconSize(LogoIconSize);
    ui->pushButton_Min->setFlat(true);
    ui->pushButton_Max->setFlat(true);
    ui->pushButton_Close->setFlat(true);
    ui->pushButton_Img->setFlat(true);
}

Title::~Title()
{
    delete ui;
}

void Title::on_pushButton_Min_clicked()
{
    emit windowChange(WayMinimize);
}

void Title::on_pushButton_Max_clicked()
{
    // The title bar keeps its own idea of the window state; a state change
    // made by other means is not seen here.
    if (AllData::WindowState == WayNormal) {
        emit windowChange(WayMaximize);
        AllData::WindowState = WayMaximize;
        ui->pushButton_Max->setIcon(restoreIcon);
    } else if (AllData::WindowState == WayMaximize) {
        emit windowChange(WayNormal);
        AllData::WindowState = WayNormal;
        ui->pushButton_Max->setIcon(maxIcon);
    } else {
        return;
    }
    ui->pushButton_Max->setIconSize(ButtonIconSize);
    ui->pushButton_Max->setFlat(true);
}

void Title::on_pushButton_Close_clicked()
{
    emit windowChange(WayClose);
}

// No child is named pushButton_title1, so these two stay unconnected.
void Title::on_pushButton_title1_clicked()
{
    pressed = true;
    const QPoint pos = QCursor::pos();
    lastX = pos.x();
    lastY = pos.y();
}

void Title::on_pushButton_title1_released()
{
    pressed = false;
}

void Title::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    lastX = qRound(event->screenPos().x());
    lastY = qRound(event->screenPos().y());
}

void Title::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
}

void Title::mouseDoubleClickEvent(QMouseEvent *)
{
    on_pushButton_Max_clicked();
}

void Title::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed)
        return;
    const int x = qRound(event->screenPos().x());
    const int y = qRound(event->screenPos().y());
    const int dx = x - lastX;
    const int dy = y - lastY;
    // Small movements add up until together they pass the drag distance.
    if (qAbs(dx) + qAbs(dy) > QApplication::startDragDistance()) {
        emit titlePull(QPoint(dx, dy));
        lastX = x;
        lastY = y;
    }
}
