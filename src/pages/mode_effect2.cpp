/*
 * Wires the Echo + Rev panel. EchoPanel gets the emitting lambda, the Effect2Values array, the
 * first item number and one display kind per slider, and wireRows pairs each of the ten sliders
 * with its label. Slider_slot passes the moved row's index to sliderMoved.
 */
#include "mode_effect2.h"
#include "ui_mode_effect2.h"

#include "alldata.h"
#include "deviceaddress.h"

mode_effect2::mode_effect2(QWidget *parent)
    : QWidget(parent)
    , EchoPanel([this](const QByteArray &flag, const QByteArray &frame) {
                    emit CommunicationWrite(flag, frame);
                },
                AllData::Effect2Values, EffectItemEcho2First,
                {Plain, EchoDelay, Plain, Plain, Tenths, Tenths, Tenths, Milliseconds, Plain, Plain})
    , ui(new Ui::mode_effect2)
{
    ui->setupUi(this);
    restyleScrollBar(ui->scrollArea);
    wireRows(this,
             {ui->horizontalSlider_1, ui->horizontalSlider_2, ui->horizontalSlider_3,
              ui->horizontalSlider_4, ui->horizontalSlider_5, ui->horizontalSlider_6,
              ui->horizontalSlider_7, ui->horizontalSlider_8, ui->horizontalSlider_9,
              ui->horizontalSlider_10},
             {ui->label_1, ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_6,
              ui->label_7, ui->label_8, ui->label_9, ui->label_10});
    connectToLink(this);
}

mode_effect2::~mode_effect2()
{
    delete ui;
}

void mode_effect2::Slider_slot(int num)
{
    sliderMoved(num);
}
