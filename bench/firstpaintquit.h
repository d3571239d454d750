#pragma once

#include <QObject>

// Watches every event of the application and ends the event loop right after
// the first widget paint, once the paint that is under way has finished. A
// start-up benchmark thus measures the way to the first picture on screen.
class FirstPaintQuit : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintQuit(QObject *parent = nullptr);

    // True once a widget has been painted.
    bool painted() const { return seen; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool seen = false;
};
