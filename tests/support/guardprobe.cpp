// Not a test of its own: tst_messageguard runs it one function at a time
// and looks at how it ends. Each function provokes one kind of warning.

#include "testmain.h"

#include <QThread>
#include <QWidget>
#include <QtTest>

class GuardProbe : public QObject
{
    Q_OBJECT

private slots:
    void brokenConnection()
    {
        QObject sender, receiver;
        QObject::connect(&sender, SIGNAL(noSuchSignal()), &receiver, SLOT(deleteLater()));
    }
    void unreadableStyleSheet()
    {
        QWidget widget;
        widget.setStyleSheet(QStringLiteral("background-color: rgb(1,2,3,4);"));
        widget.resize(20, 20);
        widget.grab();
    }
    void ordinaryWarning() { qWarning("an ordinary warning"); }
    void brokenConnectionInAnotherThread()
    {
        QThread *thread = QThread::create([] {
            QObject sender, receiver;
            QObject::connect(&sender, SIGNAL(noSuchSignal()), &receiver, SLOT(deleteLater()));
        });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
    }
};

PANEL_TEST_MAIN(GuardProbe)
#include "guardprobe.moc"
