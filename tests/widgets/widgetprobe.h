#ifndef WIDGETPROBE_H
#define WIDGETPROBE_H

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

// Collects every warning Qt prints while it is alive, so a test can tell
// that painting ran cleanly.
class PaintWarnings
{
public:
    PaintWarnings() : previous(qInstallMessageHandler(&PaintWarnings::collect)) { messages().clear(); }
    ~PaintWarnings() { qInstallMessageHandler(previous); }
    PaintWarnings(const PaintWarnings &) = delete;
    PaintWarnings &operator=(const PaintWarnings &) = delete;

    QStringList warnings() const { return messages(); }

private:
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            messages() << message;
    }

    QtMessageHandler previous;
};

// A drag step with the left button held, delivered straight to the widget
// (QTest's own move only warps the cursor).
inline void dragTo(QWidget *widget, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

#endif // WIDGETPROBE_H
