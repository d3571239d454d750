#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPoint>
#include <QWidget>

namespace Ui {
class Title;
}

// What the title bar asks of the main window (the argument of windowChange).
enum WindowWay {
    WayClose = 0,
    WayMinimize = 1,
    WayMaximize = 2,
    WayNormal = 3,
};

// The custom title bar of the frameless main window: logo button, product
// label with version, and minimise, maximise/restore and close buttons. It
// turns clicks and drags into window commands; the main view relays them to
// the main window.
class Title : public QWidget
{
    Q_OBJECT

public:
    explicit Title(QWidget *parent = nullptr);
    ~Title() override;

signals:
    void windowChange(int way);
    void titlePull(QPoint pos);
    void CommunicationWrite(QByteArray flag, QByteArray frame);

private slots:
    void on_pushButton_Min_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Close_clicked();
    void on_pushButton_title1_clicked();
    void on_pushButton_title1_released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::Title *ui;
    bool pressed = false;
    int lastX = 0;
    int lastY = 0;
    QIcon minIcon;
    QIcon maxIcon;
    QIcon closeIcon;
    QIcon restoreIcon;
    QIcon logoIcon;
};
