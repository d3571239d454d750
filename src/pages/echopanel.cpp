/*
 * Gives the two echo/reverb panels their shared behaviour. A panel passes its model array, first
 * item and per-row display forms to the constructor, then its form's sliders and labels to
 * wireRows. wireRows shows each starting value and routes every slider's move through one signal
 * mapper to the panel's Slider_slot(int) under the row index. sliderMoved, given that index,
 * writes the model element, rewrites the label and sends the value as item firstItem + index of
 * the effect group. refresh writes the model back into the sliders under noSend.
 */
#include "echopanel.h"

#include "deviceaddress.h"
#include "hslider.h"
#include "mapperconnector.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QSignalMapper>
#include <QStyle>

namespace {

const int kDelayMs[] = {12, 24, 36, 49, 61, 73, 86, 98, 110, 122, 135, 147, 159, 172, 184, 196};
constexpr int DelaySteps = int(sizeof kDelayMs / sizeof kDelayMs[0]);

const char *const LockedLabelStyle = "color: rgb(255, 140, 0);";

} // namespace

EchoPanel::EchoPanel(Emitter emitter, int *values, int firstItem, const QList<Display> &displays)
    : PagePattern(std::move(emitter))
    , values(values)
    , firstItem(firstItem)
    , displays(displays)
{
}

EchoPanel::~EchoPanel() = default;

int EchoPanel::delayMs(int index)
{
    // Example: index 3 gives 49; index 20 lies outside the 16 entries and comes back as 20.
    return index >= 0 && index < DelaySteps ? kDelayMs[index] : index;
}

QString EchoPanel::displayText(Display display, int value)
{
    switch (display) {
    case EchoDelay:
        // Only the echo delay refuses a value; every other form formats whatever it gets.
        if (value < 0 || value >= DelaySteps)
            return QString();
        return QString::number(delayMs(value)) + QStringLiteral("ms");
    case Tenths:
        // Example: 25 reads "2.5s"; 'g' drops a trailing ".0", so 30 reads "3s".
        return QString::number(value / 10.0, 'g', 6) + QStringLiteral("s");
    case Milliseconds:
        return QString::number(value) + QStringLiteral("ms");
    case ThreeMs:
        // Example: 7 reads "21ms".
        return QString::number(value * 3) + QStringLiteral("ms");
    case Plain:
        break;
    }
    return QString::number(value);
}

void EchoPanel::wireRows(QObject *panel, const QList<HSlider *> &rowSliders,
                         const QList<QLabel *> &rowLabels)
{
    sliders = rowSliders;
    labels = rowLabels;
    // The form's "0" is no value of every row (an echo delay of index 0 is
    // 12 ms): each label starts with what its slider stands for.
    for (int i = 0; i < sliders.size(); ++i)
        labels.at(i)->setText(displayText(displays.at(i), sliders.at(i)->value()));
    // Made anew on each call, so a second wireRows deletes the old mapper and with it the old
    // connections.
    mapper = std::make_unique<QSignalMapper>();
    for (int i = 0; i < sliders.size(); ++i)
        mapperConnector.mapSliderValueChanged(sliders.at(i), mapper.get(), i);
    // A string connection: the panel must declare Slider_slot(int) as a slot, or the rows stay
    // unwired with only a runtime warning.
    QObject::connect(mapper.get(), SIGNAL(mappedInt(int)), panel, SLOT(Slider_slot(int)));
}

void EchoPanel::restyleScrollBar(QAbstractScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    // Unpolishing then polishing makes the style look at the bar again, now under the area's own
    // sheet.
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
}

HSlider *EchoPanel::slider(int index) const
{
    return itemAt(sliders, index);
}

QLabel *EchoPanel::valueLabel(int index) const
{
    return itemAt(labels, index);
}

void EchoPanel::sliderMoved(int num)
{
    if (!slider(num))
        return;
    const int value = slider(num)->value();
    // num is within the wired rows, checked through slider() above; values must have at least as
    // many elements as there are rows.
    values[num] = value;
    valueLabel(num)->setText(displayText(displays.at(num), value));
    sendByteValue(GroupEffect, firstItem + num, value);
}

void EchoPanel::refresh()
{
    // The slider moves caused here run with noSend set, so they store and show but send nothing.
    FlagScope refreshing(noSend);
    for (int i = 0; i < sliders.size(); ++i)
        sliders.at(i)->setValue(values[i]);
}

void EchoPanel::lockControls()
{
    for (HSlider *rowSlider : qAsConst(sliders))
        rowSlider->setEnabled(false);
    for (QLabel *label : qAsConst(labels))
        label->setStyleSheet(QString::fromLatin1(LockedLabelStyle));
}
