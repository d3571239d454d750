#pragma once

#include "echopanel.h"

#include <QWidget>

namespace Ui {
class mode_effect1;
}

// The Echo + Echo panel: the eight parameters of the programme with two
// echoes, A and B, kept in AllData::Effect1Values and sent as items 6..13 of
// the effect group. Elements 8 and 9 of the array have no control here.
class mode_effect1 : public QWidget, public EchoPanel
{
    Q_OBJECT

public:
    explicit mode_effect1(QWidget *parent);
    ~mode_effect1() override;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    void Slider_slot(int num);

private:
    Ui::mode_effect1 *ui;
};
