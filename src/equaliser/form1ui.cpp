/*
 * Builds the band table's widgets in code: a vertical layout holding one grid whose column 0
 * carries the row captions and whose columns 1 to MaxBands each carry one band's number label,
 * frequency, Q and gain fields and a slider in its own nested grid. setupUi creates and places
 * every widget, fills the Ui_Form1 arrays indexed by band and sets the focus chain. It then calls
 * retranslateUi for the texts and connectSlotsByName last. retranslateUi only sets texts on the
 * pointers setupUi filled, so it must not run before setupUi.
 */
#include "form1ui.h"

#include "dslider.h"
#include "mylineedit.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Grid rows of the band columns.
enum Row { NumberRow, FreqRow, QRow, GainRow, UpperSpacerRow, SliderRow, LowerSpacerRow };

// Shared by the row captions and the band numbers.
const QString LabelColour = QStringLiteral("color:#D0D0D0;");

// A pointSize of zero or less, as with the default -1, only sets the family and keeps the default
// size.
QFont formFont(int pointSize = -1)
{
    QFont font;
    font.setFamily(QString::fromUtf8("微软雅黑"));
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

// One caption of column 0; the weight is set to normal explicitly so the caption is never drawn
// bold.
QLabel *columnLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = formFont(9);
    font.setBold(false);
    font.setWeight(QFont::Normal);
    label->setFont(font);
    label->setStyleSheet(LabelColour);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The object name passed in carries the band number, so each of the band's fields gets a distinct
// name.
MyLineEdit *bandField(QWidget *parent, const QString &name)
{
    auto *edit = new MyLineEdit(parent);
    edit->setObjectName(name);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    edit->setFont(formFont(8));
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

void Ui_Form1::setupUi(QWidget *Form1)
{
    // A name the caller already set is kept; only an unnamed widget is called "Form1".
    if (Form1->objectName().isEmpty())
        Form1->setObjectName(QStringLiteral("Form1"));
    Form1->resize(2580, 251);
    Form1->setStyleSheet(QString());

    // No spacing or margins here, so the grid takes the whole widget.
    verticalLayout = new QVBoxLayout(Form1);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(14);
    gridLayout->setVerticalSpacing(4);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    label = columnLabel(Form1, "label");
    gridLayout->addWidget(label, NumberRow, 0);
    label_2 = columnLabel(Form1, "label_2");
    gridLayout->addWidget(label_2, FreqRow, 0);
    label_3 = columnLabel(Form1, "label_3");
    gridLayout->addWidget(label_3, QRow, 0);
    label_4 = columnLabel(Form1, "label_4");
    gridLayout->addWidget(label_4, GainRow, 0);

    label_5 = new QLabel(Form1);
    label_5->setObjectName(QStringLiteral("label_5"));
    label_5->setFont(formFont());
    label_5->setStyleSheet(QStringLiteral("color: rgb(70,70,70);"));
    gridLayout->addWidget(label_5, SliderRow, 0);

    // These two plain widgets sit in the rows between the gain row and the slider row and below
    // the slider row, so those rows have content.
    widget = new QWidget(Form1);
    widget->setObjectName(QStringLiteral("widget"));
    gridLayout->addWidget(widget, UpperSpacerRow, 2);
    widget_2 = new QWidget(Form1);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    gridLayout->addWidget(widget_2, LowerSpacerRow, 2);

    // Band b goes in grid column b + 1 because column 0 holds the captions; band 0 is in column 1
    // and its widget names end in 1.
    for (int b = 0; b < MaxBands; ++b) {
        const int column = b + 1;
        const QString n = QString::number(column);

        QLabel *number = new QLabel(Form1);
        number->setObjectName(QStringLiteral("label") + n);
        number->setMinimumSize(QSize(0, 17));
        number->setFont(formFont(10));
        number->setStyleSheet(LabelColour);
        number->setAlignment(Qt::AlignCenter);
        bandLabels[b] = number;
        gridLayout->addWidget(number, NumberRow, column);

        freqEdits[b] = bandField(Form1, QStringLiteral("lineEdit_Freq_") + n);
        gridLayout->addWidget(freqEdits[b], FreqRow, column);
        qEdits[b] = bandField(Form1, QStringLiteral("lineEdit_QValue_") + n);
        gridLayout->addWidget(qEdits[b], QRow, column);
        gainEdits[b] = bandField(Form1, QStringLiteral("lineEdit_Gain_") + n);
        gridLayout->addWidget(gainEdits[b], GainRow, column);

        // The nested grid is named after column + 1: band 0 gets gridLayout_2 and band 30 gets
        // gridLayout_32.
        sliderLayouts[b] = new QGridLayout();
        sliderLayouts[b]->setObjectName(QStringLiteral("gridLayout_") + QString::number(column + 1));
        DSlider *slider = new DSlider(Form1);
        slider->setObjectName(QStringLiteral("Slider__Gain_") + n);
        slider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // The range is 0 to 120 with both steps 1, and value and position start at 60, the middle
        // of the range.
        slider->setMinimum(0);
        slider->setMaximum(120);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setValue(60);
        slider->setSliderPosition(60);
        slider->setOrientation(Qt::Vertical);
        slider->setTickPosition(QSlider::TicksBothSides);
        gainSliders[b] = slider;
        sliderLayouts[b]->addWidget(slider, 0, 0);
        gridLayout->addLayout(sliderLayouts[b], SliderRow, column);
    }

    // When height is spread, the slider row gets five parts to each caption row's one; the band
    // columns get three parts to the caption column's one.
    for (int row : {NumberRow, FreqRow, QRow, GainRow})
        gridLayout->setRowStretch(row, 1);
    gridLayout->setRowStretch(SliderRow, 5);
    gridLayout->setColumnStretch(0, 1);
    for (int column = 1; column <= MaxBands; ++column)
        gridLayout->setColumnStretch(column, 3);

    verticalLayout->addLayout(gridLayout);

    // Row by row, so that moving to the next or previous widget of the focus
    // chain moves along a row.
    QWidget *previous = nullptr;
    // Every frequency field comes first, from band 0 to the last, then every Q field, then every
    // gain field, then every slider; the first widget has no predecessor and is skipped.
    for (auto *row : {freqEdits, qEdits, gainEdits}) {
        for (int b = 0; b < MaxBands; ++b) {
            if (previous)
                QWidget::setTabOrder(previous, row[b]);
            previous = row[b];
        }
    }
    for (DSlider *slider : gainSliders) {
        // Here previous is the last gain field, so the sliders continue the chain after the gain
        // row.
        QWidget::setTabOrder(previous, slider);
        previous = slider;
    }

    retranslateUi(Form1);

    // This runs after every object name is set, since it matches slots to the children by their
    // names.
    QMetaObject::connectSlotsByName(Form1);
}

void Ui_Form1::retranslateUi(QWidget *Form1)
{
    Form1->setWindowTitle(QCoreApplication::translate("Form1", "Form"));
    label->setText(QCoreApplication::translate("Form1", "标号"));
    label_2->setText(QCoreApplication::translate("Form1", "频率："));
    label_3->setText(QCoreApplication::translate("Form1", "Q值："));
    label_4->setText(QCoreApplication::translate("Form1", "增益："));
    // The band numbers and the hidden "不变：" read the same in every language.
    label_5->setText(QStringLiteral("不变："));
    // Band b shows b + 1, matching its column and object names.
    for (int b = 0; b < MaxBands; ++b)
        bandLabels[b]->setText(QString::number(b + 1));
}
