#include "alldata.h"
#include "benchfigures.h"
#include "chartview.h"
#include "communicationthread.h"
#include "devicemessage.h"
#include "fakedevice.h"
#include "mainform.h"
#include "mainwindow.h"
#include "modalhooks.h"
#include "mousesend.h"
#include "promptdialog.h"
#include "resourcebundle.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstring>

// A long drag of one band on the music chart at 60 steps a second, through
// the real main window and the real link to the fake device on a
// pseudo-terminal. The link carries one message at a time, each completed
// at an 80 ms poll, and keeps only the newest waiting edit of a band, so the
// device sees a fraction of the steps; what must hold is that the device
// ends on the final value, that nothing is given up and that the link's
// queue stays at one message in flight and one waiting.
//
// Figures: band frames that reached the device beside the drag steps made;
// the time from the last step until the device holds its value, beside the
// same for one lone step on an idle link; the longest queue seen beside 2.
//
//   bench_dragsoak               # 60 s
//   bench_dragsoak --seconds 3   # the short run CTest makes
// Exits 1 when the final value is lost, anything is given up or the queue
// grows.
namespace {

constexpr int StepsPerSecond = 60;
constexpr int WaitMs = 10000;
constexpr int QueueBound = 2; // in flight, and the newest waiting

int queueLength(CommunicationThread *link)
{
    int n = 0;
    QMetaObject::invokeMethod(link, [link, &n] { n = link->queuedMessages(); },
                              Qt::BlockingQueuedConnection);
    return n;
}

// The band frame the music channel's band 2 holds now.
QByteArray heldFrame()
{
    const EqChannelRecord &r = AllData::EqChannels[ChannelMusic];
    return DeviceMessage::eqBand(GroupMusic, 2, r.q[2], r.gain[2], int(r.freq[2])).frame;
}

bool isBandFrame(const QByteArray &frame)
{
    return frame.size() == 15 && frame.at(7) == GroupMusic && frame.at(8) == 1 && frame.at(9) == 2;
}

// Waits until the last band frame the device received is `frame`; the time
// it took in ms, or -1.
double untilDeviceHolds(const FakeDevice &device, const QByteArray &frame, qint64 since)
{
    while ((nowNs() - since) / 1000000 < WaitMs) {
        const QList<QByteArray> got = device.received();
        for (int i = got.size() - 1; i >= 0; --i) {
            if (isBandFrame(got.at(i))) {
                if (got.at(i) == frame)
                    return (nowNs() - since) / 1e6;
                break;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    initResourceBundle();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("panel.debug=false"));
    int seconds = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = qMax(1, std::atoi(argv[i + 1]));
    }

    FakeDevice device;
    if (!device.start()) {
        std::fprintf(stderr, "bench_dragsoak: the fake device did not start\n");
        return 2;
    }
    // The music bands spread over the chart at 0 dB and Q 1.0; the rest of
    // the image zeros, as a device that was never set.
    QByteArray image(213, '\0');
    for (int b = 0; b < 10; ++b) {
        const int index = 150 + 250 * b;
        image[b] = 120;
        image[10 + b] = 10;
        image[20 + 2 * b] = static_cast<char>(index >> 8);
        image[21 + 2 * b] = static_cast<char>(index);
    }
    device.setImage(image);
    const QString pty = device.ptyPath();
    // Only the pseudo-terminal: never the machine's own ports.
    CommunicationThread::setPortLister([pty] { return QStringList{pty}; });
    CommunicationThread *link = CommunicationThread::getInstance();
    std::atomic<int> givenUp{0};
    QObject::connect(
        link, &CommunicationThread::CommunicationCheckout, link,
        [&givenUp](int status) {
            if (status == SerialNoReply || status == NetNoReply || status == SerialLost)
                ++givenUp;
        },
        Qt::DirectConnection);
    QString lastPrompt;
    ModalHooks::dialogHook = [&lastPrompt](QDialog *dialog) {
        if (qobject_cast<PromptDialog *>(dialog))
            lastPrompt = dialog->windowTitle();
        return int(QDialog::Accepted);
    };

    int code = 0;
    {
        MainWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "bench_dragsoak: the main window was never shown\n");
            return 2;
        }
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("pushButton_conn")),
                          Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !lastPrompt.isEmpty(); }, WaitMs)
            || !link->connected) {
            std::fprintf(stderr, "bench_dragsoak: the download did not complete (%s)\n",
                         qPrintable(lastPrompt));
            return 2;
        }

        auto *chart = window.findChild<MainForm *>(QStringLiteral("widget_0"))
                          ->findChild<Chartview *>(QStringLiteral("widget_chart"));
        const EqChannelRecord &r = AllData::EqChannels[ChannelMusic];
        const QPoint start = chart->pointAt(r.freq[2], r.gain[2] / 10).toPoint();
        // Up and down over the plot, a pixel a step, at band 2's frequency.
        const int top = int(chart->pointAt(r.freq[2], 9).y());
        const int bottom = int(chart->pointAt(r.freq[2], -9).y());
        const int span = qMax(1, bottom - top);

        device.clearReceived();
        sendMouse(chart, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        if (Chartview::selectedIndex() != 2) {
            std::fprintf(stderr, "bench_dragsoak: band 2 was not picked\n");
            return 2;
        }
        const int steps = seconds * StepsPerSecond;
        const qint64 began = nowNs();
        int longestQueue = 0;
        qint64 lastStepAt = 0;
        QPoint at = start;
        for (int i = 0; i < steps; ++i) {
            const qint64 due = began + qint64(i) * 1000000000 / StepsPerSecond;
            while (nowNs() < due) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                QThread::usleep(200);
            }
            const int phase = i % (2 * span);
            at = QPoint(start.x(), top + (phase < span ? phase : 2 * span - phase));
            sendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            lastStepAt = nowNs();
            if (i % StepsPerSecond == 0)
                longestQueue = qMax(longestQueue, queueLength(link));
        }
        sendMouse(chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        const QByteArray finalFrame = heldFrame();
        const double lastStepLatency = untilDeviceHolds(device, finalFrame, lastStepAt);
        longestQueue = qMax(longestQueue, queueLength(link));
        int bandFrames = 0;
        for (const QByteArray &frame : device.received())
            bandFrames += isBandFrame(frame) ? 1 : 0;

        // The baseline: one lone step on the idle link.
        QTest::qWait(300);
        const QPoint lone(at.x(), at.y() == top ? top + 1 : top);
        sendMouse(chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(chart, QEvent::MouseMove, lone, Qt::NoButton, Qt::LeftButton);
        const qint64 loneAt = nowNs();
        sendMouse(chart, QEvent::MouseButtonRelease, lone, Qt::LeftButton, Qt::NoButton);
        const double loneLatency = untilDeviceHolds(device, heldFrame(), loneAt);

        report("drag soak: band frames reaching the device", bandFrames, steps, "frames");
        report("drag soak: last step to the device holding it (ms)", lastStepLatency, loneLatency,
               "ms");
        report("drag soak: longest link queue (messages)", longestQueue, QueueBound, "messages");
        std::printf("drag soak: %d s, %d steps, %d band frames, %d given up\n", seconds, steps,
                    bandFrames, givenUp.load());
        if (lastStepLatency < 0) {
            std::fprintf(stderr, "bench_dragsoak: the device never held the final value\n");
            code = 1;
        }
        if (givenUp.load() != 0 || link->connected == false) {
            std::fprintf(stderr, "bench_dragsoak: the link gave up\n");
            code = 1;
        }
        if (longestQueue > QueueBound) {
            std::fprintf(stderr, "bench_dragsoak: the link's queue grew to %d\n", longestQueue);
            code = 1;
        }
        QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
    }
    CommunicationThread::setPortLister([] { return QStringList(); });
    device.stop();
    ModalHooks::reset();
    return code;
}
