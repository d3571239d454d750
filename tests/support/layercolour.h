#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPalette>
#include <QWidget>

// The colour a dialog shows at `at`, where only its translucent layer,
// rgba(176,196,222,80), lies over the dialog's own background, and the
// colour that layer should give there (alpha 80 of 255 over the window
// colour), one channel off at most for rounding.
inline bool showsTranslucentLayer(QWidget *dialog, QPoint at, QString *why)
{
    const QColor below = dialog->palette().color(QPalette::Window);
    const QColor shown = dialog->grab().toImage().pixelColor(at);
    const double alpha = 80.0 / 255.0;
    const auto mix = [alpha](int under, int over) {
        return under * (1.0 - alpha) + over * alpha;
    };
    const double expected[3] = {mix(below.red(), 176), mix(below.green(), 196),
                                mix(below.blue(), 222)};
    const int got[3] = {shown.red(), shown.green(), shown.blue()};
    for (int i = 0; i < 3; ++i) {
        if (qAbs(got[i] - expected[i]) > 1.5) {
            *why = QStringLiteral("shown %1, expected rgb(%2,%3,%4) over %5")
                       .arg(shown.name())
                       .arg(expected[0])
                       .arg(expected[1])
                       .arg(expected[2])
                       .arg(below.name());
            return false;
        }
    }
    return true;
}
