#pragma once

#include "chartview.h"
#include "mousesend.h"

#include <QApplication>
#include <QImage>
#include <QVector>
#include <QWheelEvent>

#include <functional>

// Gives the chart its size the way a layout does: the first resize event
// arrives when the widget is shown.
inline void layOut(Chartview &chart, int width = 710, int height = 245)
{
    chart.resize(width, height);
    chart.show();
}

// count bands, flat, Q 1, an octave apart from 50 Hz; both sections off.
inline EqChartParams chartParams(int count)
{
    EqChartParams p{};
    p.bandCount = count;
    for (int j = 0; j < ChartBandSlots; ++j) {
        p.freq[j] = 50.0f * float(1 << (j % 9));
        p.q[j] = 1.0f;
    }
    p.hpfFreq = 50;
    p.lpfFreq = 20000;
    return p;
}

// The values the chart holds now.
inline EqChartParams heldBy(const Chartview &chart)
{
    EqChartParams p;
    chart.copyParams(&p);
    return p;
}

inline QImage outputOf(const Chartview &chart)
{
    return chart.outputImage().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QPoint pointOf(const Chartview &chart, float hz, float db)
{
    return chart.pointAt(hz, db).toPoint();
}

inline void press(Chartview &chart, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(&chart, QEvent::MouseButtonPress, pos, button, button);
}

inline void release(Chartview &chart, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(&chart, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void moveTo(Chartview &chart, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    sendMouse(&chart, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

// Returns whether the event was left accepted.
inline bool wheel(Chartview &chart, int delta)
{
    const QPoint pos = chart.rect().center();
    QWheelEvent event(QPointF(pos), QPointF(chart.mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.ignore();
    QApplication::sendEvent(&chart, &event);
    return event.isAccepted();
}

// What the chart reports, collected through a direct connection
// (GEQ_Param is not a registered meta-type, so QSignalSpy cannot hold it).
struct ChartReports {
    explicit ChartReports(Chartview &chart)
    {
        QObject::connect(&chart, &Chartview::valueChange,
                         [this](GEQ_Param p) { values.append(p); });
        QObject::connect(&chart, &Chartview::selectChang,
                         [this](int index) { selections.append(index); });
    }
    QVector<GEQ_Param> values;
    QVector<int> selections;
};

// Bounding box of the pixels of image that satisfy keep.
inline QRect pixelBox(const QImage &image, const std::function<bool(QRgb, int, int)> &keep)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (keep(image.pixel(x, y), x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The summed curve's green, also where antialiasing blends it.
inline bool isCurveGreen(QRgb c)
{
    return qGreen(c) - qRed(c) > 90 && qGreen(c) - qBlue(c) > 90;
}
