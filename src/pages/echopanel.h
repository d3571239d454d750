#pragma once

#include "pagepattern.h"

#include <QList>
#include <QString>

#include <memory>

class HSlider;
class QAbstractScrollArea;
class QLabel;
class QSignalMapper;

// What the two echo/reverb panels share: one slider and one value label per
// programme parameter, the value kept in the panel's model array, shown in
// the label in the parameter's own form and sent at once as a byte value of
// the effect group. A panel derives from its QWidget first and from this
// second, and has no line edits and so no editing flag; its texts are the
// device's own English names and are never translated.
class EchoPanel : protected PagePattern
{
public:
    // How a parameter's value reads in its label.
    enum Display {
        Plain,        // the number itself
        EchoDelay,    // the echo delay table, in ms
        Tenths,       // tenths of a second, in s
        Milliseconds, // the number, in ms
        ThreeMs,      // steps of 3 ms
    };

    // The echo delay in ms of a delay index 0..15 (the steps are 12 or 13 ms,
    // not a formula); any other index comes back unchanged.
    static int delayMs(int index);
    // A value as the label shows it; a delay index outside the table shows
    // no text.
    static QString displayText(Display display, int value);

    // Every slider set from the model array; a value outside a slider's
    // range comes back bounded. Sends nothing.
    void refresh();
    // Nothing to translate.
    void retranslate() {}
    // Every slider disabled, every value label orange; for good.
    void lockControls();

    // The slider and the value label of parameter index; null outside the
    // panel's parameters.
    HSlider *slider(int index) const;
    QLabel *valueLabel(int index) const;

protected:
    // values: the panel's model array, one element per display, sent as
    // items firstItem, firstItem + 1, ...
    EchoPanel(Emitter emitter, int *values, int firstItem, const QList<Display> &displays);
    ~EchoPanel();

    // Takes the form's rows, in parameter order, shows each slider's value
    // in its label and wires each slider to the panel's Slider_slot(int)
    // under its parameter index.
    void wireRows(QObject *panel, const QList<HSlider *> &rowSliders,
                  const QList<QLabel *> &rowLabels);

    // Makes the area's vertical scroll bar take the area's own style sheet.
    // A panel is built inside the effect page, below ancestors with style
    // sheets of their own; its form makes the scroll area, which asks the
    // style about its bars at once, and only then gives the area its
    // sheet. The bars would keep the rules of that first look.
    static void restyleScrollBar(QAbstractScrollArea *area);

    // The slider of parameter num moved: store, show and (unless refreshing)
    // send its value.
    void sliderMoved(int num);

private:
    int *const values;
    const int firstItem;
    const QList<Display> displays;
    QList<HSlider *> sliders;
    QList<QLabel *> labels;
    std::unique_ptr<QSignalMapper> mapper; // no Qt parent: the panel owns it
};
