#pragma once

#include "echopanel.h"

#include <QWidget>

namespace Ui {
class mode_effect2;
}

// The Echo + Rev panel: the ten parameters of the programme with an echo
// and a reverb, kept in AllData::Effect2Values and sent as items 14..23 of
// the effect group.
class mode_effect2 : public QWidget, public EchoPanel
{
    Q_OBJECT

public:
    explicit mode_effect2(QWidget *parent);
    ~mode_effect2() override;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    void Slider_slot(int num);

private:
    Ui::mode_effect2 *ui;
};
