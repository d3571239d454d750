#pragma once

#include "devicemessage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class MapperConnector;
class QLineEdit;
class QObject;
class QPushButton;
class QSignalMapper;
class QSlider;
class QValidator;
class QWidget;
class SwitchButton;

// What every parameter page shares. A page derives from its Qt class first
// and from PagePattern second, and keeps its own rules in its own slots:
//  - a slot stores the value in its model static, shows it and sends it
//    with send(), which hands nothing to the link while noSend is set;
//  - refresh() sets noSend for its whole run (a FlagScope) and then simply
//    sets the controls from the model: the slots run and display as usual,
//    and the flag, never blocked signals, keeps anything from being sent;
//  - a slot that writes a slider on the page's own behalf sets editing, so
//    the slider's slot returns at once;
//  - retranslate() sets texts with QLabel::tr, the one context in which
//    texts set from code are translated, whatever the page's class.
class PagePattern
{
public:
    // Emits the page's CommunicationWrite(flag, frame).
    using Emitter = std::function<void(const QByteArray &flag, const QByteArray &frame)>;

    // Sets a flag for as long as the scope lives and clears it on every way
    // out of the slot that holds it.
    class FlagScope
    {
    public:
        explicit FlagScope(bool &flag) : flag(flag) { flag = true; }
        ~FlagScope() { flag = false; }
        FlagScope(const FlagScope &) = delete;
        FlagScope &operator=(const FlagScope &) = delete;

    private:
        bool &flag;
    };

    // Connects the page's CommunicationWrite(QByteArray,QByteArray) to the
    // link's Write; the link lives in its own thread, so every message is
    // queued to it.
    static void connectToLink(QObject *page);

    // A new mapper owned by the page: each control registered through the
    // operation under firstId + its position in the list, and the mapper's
    // mappedInt(int) connected to the page's indexed slot (a SLOT() signature).
    using MapOperation = void (MapperConnector::*)(QObject *, QSignalMapper *, int) const;
    static QSignalMapper *mapRow(QObject *page, const QList<QObject *> &controls,
                                 MapOperation operation, const char *slot, int firstId = 0);

    // One row of a page: a slider, its field and the field's validator.
    struct SliderRow {
        QSlider *slider;
        QLineEdit *edit;
        QValidator *validator;
    };
    struct RowMappers {
        QSignalMapper *slider;
        QSignalMapper *edit;
    };
    // Gives each field its validator and wires the rows by position: the
    // sliders' valueChanged to the page's Slider_slot(int), the fields'
    // editingFinished to its Edit_slot(int).
    static RowMappers mapSliderRows(QObject *page, const QList<SliderRow> &rows);

    // The control at index in a page's row; null for an index outside it.
    template<typename Control>
    static Control *itemAt(std::initializer_list<Control *> row, int index)
    {
        return index >= 0 && index < int(row.size()) ? row.begin()[index] : nullptr;
    }
    template<typename Control>
    static Control *itemAt(const QList<Control *> &row, int index)
    {
        return index >= 0 && index < row.size() ? row.at(index) : nullptr;
    }

    // A choice group: every button the normal style, the one at `chosen`
    // the selected style; an index outside the list marks none.
    static void markChoice(const QList<QPushButton *> &buttons, int chosen);

    // Gives the widget the style sheet unless it wears it already: setting a
    // sheet styles the widget and all it holds anew even when the text is
    // the same, and every refresh marks its choices again.
    static void wearSheet(QWidget *widget, const QString &sheet);

    // A switch set from the model; from then on the switch slides its knob
    // when it is set.
    static void refreshSwitch(SwitchButton *button, bool on);

    // The on/off look most switches share: "OFF" in dark grey, "ON" in
    // blue, the knob inside the track.
    static void styleOnOffSwitch(SwitchButton *button);

    // A typed value: the text without the page's unit, read in base 10;
    // a text that is no number gives 0.
    static int typedValue(const QString &text, const QString &unit = QString());

    // The frequency of a 16-bit frequency index as the pages show it, "30Hz".
    static QString frequencyText(int index);

    // Puts filter handle `which` (0 high pass, 1 low pass) of a channel's
    // response chart at the frequency of a 16-bit index. With redraw the
    // chart is enabled, which clears the charts' selection, and drawn
    // again. Nothing happens while the channel has no chart.
    static void moveChartHandle(int channel, int which, int index, bool redraw);

    // The other way round: a filter handle dragged on the chart to a 16-bit
    // index, shown on the page whose row stands for it (its slider(row) and
    // lineEdit(row)). The slider moves with the page's updatingFromChart
    // set, so the page neither sends nor moves the handle back; the field
    // shows the frequency of the new index.
    template<typename Page>
    static void followChartHandle(Page *page, int row, int index)
    {
        {
            FlagScope scope(page->updatingFromChart);
            page->slider(row)->setValue(index);
        }
        page->lineEdit(row)->setText(frequencyText(index));
    }

protected:
    explicit PagePattern(Emitter emitter);

    // Hands the message to the link unless the page is refreshing; true
    // when it was handed over.
    bool send(const DeviceMessage &message) const;
    bool sendByteValue(int group, int item, int value) const
    {
        return send(DeviceMessage::byteValue(group, item, value));
    }

    bool editing = false; // a slot is writing a slider on the page's behalf
    bool noSend = false;  // refresh() is filling the controls

private:
    Emitter emitter;
};
