/*
 * Implements the static helpers every page shares and its single send path. Pages wire their
 * controls through mapRow or mapSliderRows, which give each control an index and route its signal
 * to an indexed slot. Refresh code then sets controls and looks through markChoice, wearSheet and
 * refreshSwitch. Every outgoing value passes through send, which checks noSend before calling the
 * emitter the page handed to its constructor.
 */
#include "pagepattern.h"

#include "alldata.h"
#include "chartview.h"
#include "communicationthread.h"
#include "mapperconnector.h"
#include "switchbutton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalMapper>
#include <QSlider>

PagePattern::PagePattern(Emitter emitter)
    : emitter(std::move(emitter))
{
}

void PagePattern::connectToLink(QObject *page)
{
    QObject::connect(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)),
                     CommunicationThread::getInstance(), SLOT(Write(QByteArray,QByteArray)));
}

QSignalMapper *PagePattern::mapRow(QObject *page, const QList<QObject *> &controls,
                                   MapOperation operation, const char *slot, int firstId)
{
    // Parented to the page, so the mapper is deleted with it.
    auto *mapper = new QSignalMapper(page);
    int id = firstId;
    // Ids run on from firstId: with firstId 2 and three controls, the slot receives 2, 3 and 4.
    for (QObject *control : controls)
        (mapperConnector.*operation)(control, mapper, id++);
    QObject::connect(mapper, SIGNAL(mappedInt(int)), page, slot);
    return mapper;
}

PagePattern::RowMappers PagePattern::mapSliderRows(QObject *page, const QList<SliderRow> &rows)
{
    QList<QObject *> sliders;
    QList<QObject *> edits;
    for (const SliderRow &row : rows) {
        row.edit->setValidator(row.validator);
        sliders << row.slider;
        edits << row.edit;
    }
    // Both mappers start at id 0, so row i reaches Slider_slot(i) and Edit_slot(i).
    return {mapRow(page, sliders, &MapperConnector::mapSliderValueChanged, SLOT(Slider_slot(int))),
            mapRow(page, edits, &MapperConnector::mapEditingFinished, SLOT(Edit_slot(int)))};
}

void PagePattern::markChoice(const QList<QPushButton *> &buttons, int chosen)
{
    for (int i = 0; i < buttons.size(); ++i)
        wearSheet(buttons.at(i), i == chosen ? AllData::StyleSelected : AllData::StyleNormal);
}

void PagePattern::wearSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void PagePattern::refreshSwitch(SwitchButton *button, bool on)
{
    button->setChecked(on);
    button->ChangeBug();
}

void PagePattern::styleOnOffSwitch(SwitchButton *button)
{
    button->setText(QStringLiteral("OFF"), QStringLiteral("ON"));
    button->setTextColor(QColor(55, 55, 55), QColor(0, 151, 251));
    button->setButtonStyle(SwitchButton::ButtonStyle_CircleIn);
}

QString PagePattern::frequencyText(int index)
{
    return QString::number(AllData::freqFromIndex(index)) + QStringLiteral("Hz");
}

void PagePattern::moveChartHandle(int channel, int which, int index, bool redraw)
{
    // A channel outside the chart array is treated like a channel without a chart.
    Chartview *chart = channel >= 0 && channel < ChannelCount ? AllData::Charts[channel] : nullptr;
    if (!chart)
        return;
    chart->setHandleFreq(which, AllData::freqFromIndex(index));
    if (redraw)
        chart->setChartEnabled(true);
}

int PagePattern::typedValue(const QString &text, const QString &unit)
{
    QString number = text.trimmed();
    // The unit is stripped only from the end: "30 Hz" gives 30 after the second trim, while "Hz30"
    // gives 0 because toInt fails on the whole text.
    if (!unit.isEmpty() && number.endsWith(unit))
        number.chop(unit.size());
    return number.trimmed().toInt(nullptr, 10);
}

bool PagePattern::send(const DeviceMessage &message) const
{
    // Returns false without calling the emitter, so callers that follow up only on a real send can
    // tell.
    if (noSend)
        return false;
    emitter(message.flag, message.frame);
    return true;
}
