#pragma once

#include "eqchannelrecord.h"

class DSlider;
class MyLineEdit;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The band table's form: a label column and one column per band (31), each
// with the band number, the frequency, Q and gain fields and a vertical gain
// slider. Built in code in place of a Designer file; the widgets carry the
// names they would have there (band b's widgets end in b + 1: label1,
// lineEdit_Freq_1, lineEdit_QValue_1, lineEdit_Gain_1, Slider__Gain_1, each
// slider in its own grid gridLayout_2 ... gridLayout_32). Reach a band's
// widgets through bandWidgetLookup.
class Ui_Form1
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;   // "标号"
    QLabel *label_2 = nullptr; // "频率："
    QLabel *label_3 = nullptr; // "Q值："
    QLabel *label_4 = nullptr; // "增益："
    QLabel *label_5 = nullptr; // "不变：", drawn in the panel's own colour
    QWidget *widget = nullptr;
    QWidget *widget_2 = nullptr;

    QLabel *bandLabels[MaxBands] = {};
    MyLineEdit *freqEdits[MaxBands] = {};
    MyLineEdit *qEdits[MaxBands] = {};
    MyLineEdit *gainEdits[MaxBands] = {};
    QGridLayout *sliderLayouts[MaxBands] = {};
    DSlider *gainSliders[MaxBands] = {};

    void setupUi(QWidget *Form1);
    void retranslateUi(QWidget *Form1);
};
