#pragma once

#include "communicationthread.h"
#include "fakedevice.h"
#include "mainwindow.h"
#include "modalhooks.h"
#include "promptdialog.h"
#include "resourcebundle.h"
#include "testenvironment.h"

#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QMutex>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <functional>

// What the end-to-end tests of the whole program share: a real main window
// on the real link to the fake device on a pseudo-terminal. The link's port
// scan sees only the ports usePorts() gives it (the device's terminal at
// first), never the machine's own; every prompt is recorded and answered
// with OK. A test class derives from QObject first and from this second;
// its initTestCase() calls startDevice(), init() openWindow(), cleanup()
// closeWindow() and cleanupTestCase() stopDevice().
class DeviceWindowFixture
{
protected:
    struct Shown {
        QString title;
        QString text;
    };

    bool startDevice()
    {
        initResourceBundle();
        return device.start();
    }

    void stopDevice()
    {
        CommunicationThread::setPortLister([] { return QStringList(); });
        device.stop();
    }

    // A fresh model and a new main window, shown, over the device serving
    // image and block5; false when the window was never shown. beforeShow
    // runs between the window's construction and its showing, where the
    // program installs its translator.
    bool openWindow(const QByteArray &image, const QByteArray &block5,
                    const std::function<void()> &beforeShow = {})
    {
        TestEnvironment::reset();
        CommunicationThread::setPortLister([this] {
            QMutexLocker lock(&portsMutex);
            return ports;
        });
        usePorts({device.ptyPath()});
        shown.clear();
        insideDialog = nullptr;
        ModalHooks::dialogHook = [this](QDialog *dialog) {
            if (qobject_cast<PromptDialog *>(dialog))
                shown.append({dialog->windowTitle(), dialog->findChild<QLabel *>("label")->text()});
            if (insideDialog) {
                const auto run = insideDialog;
                insideDialog = nullptr;
                run(dialog);
            }
            return int(QDialog::Accepted);
        };
        device.setSilent(false);
        device.setImage(image);
        device.setBlock5(block5);
        device.clearReceived();

        window = new MainWindow;
        if (beforeShow)
            beforeShow();
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    void closeWindow()
    {
        QMetaObject::invokeMethod(CommunicationThread::getInstance(), "Close",
                                  Qt::BlockingQueuedConnection);
        delete window;
        window = nullptr;
        ModalHooks::reset();
    }

    void usePorts(const QStringList &names)
    {
        QMutexLocker lock(&portsMutex);
        ports = names;
    }

    void pressConnect()
    {
        QTest::mouseClick(window->findChild<QPushButton *>("pushButton_conn"), Qt::LeftButton);
    }

    // Connects and waits for the download to end with its prompt, which is
    // then forgotten, as is everything the device received so far.
    void connectDevice()
    {
        pressConnect();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
        QCOMPARE(shown.last().title, QString("连接完成！"));
        shown.clear();
        device.clearReceived();
    }

    FakeDevice device;
    MainWindow *window = nullptr;
    // Every prompt shown since the window was opened (or cleared).
    QList<Shown> shown;
    // Runs inside the next modal wait of a dialog, once.
    std::function<void(QDialog *)> insideDialog;

private:
    QMutex portsMutex;
    QStringList ports;
};
