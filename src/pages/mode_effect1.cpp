/*
 * Wires the Echo + Echo panel. EchoPanel gets the emitting lambda, the Effect1Values array, the
 * first item number and one display kind per slider, and wireRows pairs each of the eight sliders
 * with its label. Slider_slot passes the moved row's index to EchoPanel::sliderMoved.
 */
#include "mode_effect1.h"
#include "ui_mode_effect1.h"

#include "alldata.h"
#include "deviceaddress.h"

mode_effect1::mode_effect1(QWidget *parent)
    : QWidget(parent)
    , EchoPanel([this](const QByteArray &flag, const QByteArray &frame) {
                    emit CommunicationWrite(flag, frame);
                },
                AllData::Effect1Values, EffectItemEcho1First,
                {Plain, EchoDelay, Plain, Plain, Plain, Plain, Plain, ThreeMs})
    , ui(new Ui::mode_effect1)
{
    ui->setupUi(this);
    restyleScrollBar(ui->scrollArea);
    wireRows(this,
             {ui->horizontalSlider_1, ui->horizontalSlider_2, ui->horizontalSlider_3,
              ui->horizontalSlider_4, ui->horizontalSlider_5, ui->horizontalSlider_6,
              ui->horizontalSlider_7, ui->horizontalSlider_8},
             {ui->label_1, ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_6,
              ui->label_7, ui->label_8});
    connectToLink(this);
}

mode_effect1::~mode_effect1()
{
    delete ui;
}

void mode_effect1::Slider_slot(int num)
{
    sliderMoved(num);
}
