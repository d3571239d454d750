#pragma once

#include "alldata.h"
#include "bandwidgetlookup.h"
#include "chartview.h"
#include "communicationthread.h"
#include "dslider.h"
#include "form1.h"
#include "mylineedit.h"
#include "pagetestsupport.h"
#include "resourcebundle.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The four kinds of widget in a band's column.
enum BandKind { FreqField, QField, GainField, GainSlider };

// The widget of that kind in band's column of a band table's form.
inline QWidget *bandWidget(const Ui_Form1 *form, BandKind kind, int band)
{
    switch (kind) {
    case FreqField: return bandWidgetLookup.freqEdit(band, form);
    case QField: return bandWidgetLookup.qEdit(band, form);
    case GainField: return bandWidgetLookup.gainEdit(band, form);
    case GainSlider: return bandWidgetLookup.gainSlider(band, form);
    }
    return nullptr;
}

// What every band-table test needs once: the resources.
inline void prepareBandTableTests()
{
    initResourceBundle();
}

// One channel's band table below a real chart registered in the model, as
// the host page holds them, filled from the model.
struct BandTable {
    explicit BandTable(int channel)
        : channel(channel)
    {
        auto *layout = new QVBoxLayout(&window);
        chart = new Chartview(&window);
        chart->setMinimumHeight(245);
        form = new Form1(channel, &window);
        layout->addWidget(chart);
        layout->addWidget(form);
        window.resize(1100, 520);
        AllData::Charts[channel] = chart;
        reload();
        writes = std::make_unique<QSignalSpy>(form, &Form1::CommunicationWrite);
    }

    ~BandTable() { AllData::Charts[channel] = nullptr; }

    // The model into the chart and the table, as the host page's refresh does.
    void reload()
    {
        AllData::updateChart(channel);
        form->refresh();
    }

    QWidget *widget(BandKind kind, int band) const { return bandWidget(form->ui, kind, band); }
    MyLineEdit *field(BandKind kind, int band) const
    {
        return qobject_cast<MyLineEdit *>(widget(kind, band));
    }
    DSlider *slider(int band) const { return bandWidgetLookup.gainSlider(band, form->ui); }

    // Shown in an active window, so focus, keys and the wheel work.
    bool showActive() { return ::showActive(&window); }

    // Gives w the focus and waits until it has it.
    static bool focus(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
    }

    QList<SentMessage> sent() const { return sentMessages(*writes); }
    EqChannelRecord &record() const { return AllData::EqChannels[channel]; }

    int channel;
    QWidget window;
    Chartview *chart = nullptr;
    Form1 *form = nullptr;
    std::unique_ptr<QSignalSpy> writes;
};

// The band message the device expects, written out byte by byte: body
// group, 01, band, Q × 10, gain byte (tenths + 120), the frequency's 16-bit
// index high byte first, the low byte of their sum; marker 35 82 group 01.
inline SentMessage bandMessage(int group, int band, int qTimesTen, int tenths, int hz)
{
    const int index = AllData::indexFromFreq(hz);
    const int body[] = {group, 1, band, qTimesTen, tenths + 120, index >> 8, index & 0xFF};
    QByteArray hex;
    int sum = 0;
    for (int byte : body) {
        hex += QByteArray::number(byte & 0xFF, 16).rightJustified(2, '0');
        sum += byte & 0xFF;
    }
    hex += QByteArray::number(sum & 0xFF, 16).rightJustified(2, '0');
    return messageWithBody(hex.constData());
}

// The band frame group of each channel.
inline int groupOf(int channel)
{
    static const int groups[] = {2, 3, 4, 6, 7};
    return groups[channel];
}

// Pixels of image within a few steps of colour c.
inline int pixelsNear(const QImage &image, const QColor &c, int tolerance = 3)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) <= tolerance && qAbs(p.green() - c.green()) <= tolerance
                && qAbs(p.blue() - c.blue()) <= tolerance)
                ++n;
        }
    }
    return n;
}
