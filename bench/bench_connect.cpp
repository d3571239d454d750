#include "alldata.h"
#include "benchfigures.h"
#include "communicationthread.h"
#include "fakedevice.h"
#include "mainwindow.h"
#include "modalhooks.h"
#include "promptdialog.h"
#include "resourcebundle.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <vector>

// Connect and download against the fake device on a pseudo-terminal, with
// the real link and the real main window: from pressing the connect button
// to the completion prompt, and from the probe to the fifth block's reply
// reaching the main view. The link has to carry six messages one after the
// other (link open, blocks 1 to 5), each completed by a poll every 80 ms, so
// 480 ms is the floor of the second figure.
namespace {

constexpr int Cycles = 15;
constexpr int PollMs = 80;
constexpr int Messages = 6;
constexpr int WaitMs = 10000;

} // namespace

int main(int argc, char *argv[])
{
    initResourceBundle();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("panel.debug=false"));

    FakeDevice device;
    if (!device.start()) {
        std::fprintf(stderr, "bench_connect: the fake device did not start\n");
        return 2;
    }
    const QString pty = device.ptyPath();
    // Only the pseudo-terminal: never the machine's own ports.
    CommunicationThread::setPortLister([pty] { return QStringList{pty}; });
    CommunicationThread *link = CommunicationThread::getInstance();

    std::atomic<qint64> block5At{0};
    QObject::connect(
        link, &CommunicationThread::ReadyRead, link,
        [&block5At](const QByteArray &chunk) {
            if (chunk.size() >= 2 && chunk.at(0) == '\x10' && chunk.at(1) == '\x05')
                block5At = nowNs();
        },
        Qt::DirectConnection);

    qint64 promptAt = 0;
    QString promptTitle;
    ModalHooks::dialogHook = [&](QDialog *dialog) {
        if (qobject_cast<PromptDialog *>(dialog)) {
            promptAt = nowNs();
            promptTitle = dialog->windowTitle();
        }
        return int(QDialog::Accepted);
    };

    int code = 0;
    {
        MainWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "bench_connect: the main window was never shown\n");
            return 2;
        }
        auto *connectButton = window.findChild<QPushButton *>(QStringLiteral("pushButton_conn"));

        std::vector<double> toPrompt;
        std::vector<double> probeToBlock5;
        for (int cycle = 0; cycle < Cycles; ++cycle) {
            device.clearReceived();
            block5At = 0;
            promptAt = 0;
            const qint64 pressedAt = nowNs();
            QTest::mouseClick(connectButton, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return promptAt != 0; }, WaitMs)
                || promptTitle != QLabel::tr("连接完成！") || block5At == 0) {
                std::fprintf(stderr, "bench_connect: cycle %d did not complete (%s)\n", cycle,
                             qPrintable(promptTitle));
                code = 1;
                break;
            }
            toPrompt.push_back((promptAt - pressedAt) / 1e6);
            probeToBlock5.push_back((block5At - device.lastProbeAt()) / 1e6);

            // Pressing connect again closes the link; the device acknowledges.
            QTest::mouseClick(connectButton, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return !link->connected && !AllData::CommandPending; },
                                 WaitMs)) {
                std::fprintf(stderr, "bench_connect: cycle %d did not disconnect\n", cycle);
                code = 1;
                break;
            }
        }
        if (code == 0) {
            report("connect: button to completion prompt (ms)", median(toPrompt),
                   Messages * PollMs, "ms");
            report("connect: probe to fifth block's reply (ms)", median(probeToBlock5),
                   Messages * PollMs, "ms");
        }
        QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
    }
    CommunicationThread::setPortLister([] { return QStringList(); });
    device.stop();
    ModalHooks::reset();
    return code;
}
