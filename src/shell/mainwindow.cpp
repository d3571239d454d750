#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "alldata.h"
#include "communicationthread.h"
#include "devicemessage.h"
#include "languagefiles.h"
#include "mainview.h"
#include "microphoneeqdialog.h"
#include "modalhooks.h"
#include "musiceqdialog.h"
#include "paneldebug.h"
#include "title.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>
#include <QTranslator>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    AllData::init();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);

    mainView = new MainView(ui->centralWidget);
    stackedLayout = new QStackedLayout(ui->centralWidget);
    stackedLayout->setContentsMargins(0, 0, 0, 0);
    stackedLayout->addWidget(mainView);

    connect(mainView, SIGNAL(windowChange(int)), this, SLOT(windowChange(int)));
    connect(mainView, SIGNAL(titlePull(QPoint)), this, SLOT(titlePull(QPoint)));
    connect(this, SIGNAL(CommunicationWrite(QByteArray,QByteArray)),
            CommunicationThread::getInstance(), SLOT(Write(QByteArray,QByteArray)));
    connect(this, SIGNAL(CommunicationDropPending()), CommunicationThread::getInstance(),
            SLOT(DropPending()));
    connect(mainView, SIGNAL(ChangeLanguage(int)), this, SLOT(LanguageChange(int)));

    // Kept hidden for the whole run.
    musicEQDialog = new MusicEQDialog(this);
    microphoneEQDialog = new MicrophoneEQDialog(this);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::setTranslator(QTranslator *translator)
{
    this->translator = translator;
}

void MainWindow::retranslate()
{
    mainView->retranslate();
}

void MainWindow::windowChange(int way)
{
    switch (way) {
    case WayClose:
        close();
        break;
    case WayMinimize:
        showMinimized();
        break;
    case WayMaximize:
        showMaximized();
        break;
    case WayNormal:
        showNormal();
        break;
    default:
        break;
    }
}

void MainWindow::titlePull(QPoint pos)
{
    move(frameGeometry().topLeft() + pos);
}

void MainWindow::LanguageChange(int num)
{
    qCDebug(panelDebug, "selected: %d", num);
    const QString file = LanguageFiles::translationFile(num);
    if (!file.isEmpty()) {
        // Loading clears a translator before it reads the file, so a file
        // that fails to load would leave the interface untranslated. Load
        // into a fresh translator and put it in place only once it holds
        // the new translations.
        QObject *owner = translator ? translator->parent() : qApp;
        auto *fresh = new QTranslator(owner);
        if (fresh->load(file)) {
            QTranslator *previous = translator;
            translator = fresh;
            QApplication::installTranslator(translator);
            if (previous) {
                QApplication::removeTranslator(previous);
                delete previous;
            }
        } else {
            delete fresh;
        }
    }
    // Stored in every case; a settings file that cannot be written is not
    // reported.
    AllData::writeSetting(LanguageFiles::settingsFile(), LanguageFiles::languageKey(),
                          QString::number(num));
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    MessageBoxRequest question;
    question.parent = this;
    question.title = QLabel::tr("系统");
    question.text = QLabel::tr("\n你确定要退出系统？\n");
    question.buttons = QStringList{QLabel::tr("确定"), QLabel::tr("取消")};
    question.defaultButton = 1;
    question.escapeButton = -1;
    if (ModalHooks::information(question) != 0) {
        event->ignore();
        return;
    }

    // The link thread sends on its own time (the serial link after a short
    // delay), and the process may end right after this window closes. What
    // still waits for the device is of no use now and must not hold the
    // link-close message up: the link forgets it, sends the close message
    // alone, and with a device connected the window gives that message a
    // bounded moment to leave; without one the link drops it and there is
    // nothing to wait for.
    CommunicationThread *link = CommunicationThread::getInstance();
    const DeviceMessage close = DeviceMessage::linkClose();
    QEventLoop leaving;
    QTimer::singleShot(CloseWaitMs, &leaving, &QEventLoop::quit);
    bool written = false;
    connect(link, &CommunicationThread::FrameWritten, &leaving,
            [&written, &leaving, frame = close.frame](const QByteArray &sent) {
                if (sent != frame)
                    return;
                written = true;
                leaving.quit();
            });
    const bool linked = link->connected;
    emit CommunicationDropPending();
    emit CommunicationWrite(close.flag, close.frame);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (linked && !written)
        leaving.exec(QEventLoop::ExcludeUserInputEvents);
    event->accept();
}

bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return QMainWindow::nativeEvent(eventType, message, result);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && mainView)
        mainView->retranslate();
    QMainWindow::changeEvent(event);
}
