/*
 * Builds the panel once per process and cuts it off from the link. The constructor creates the
 * main view, then moves every CommunicationWrite and CommunicationClose signal of the view, its
 * children and the parentless settings dialog from the link thread to this fixture's record slots.
 * It also installs modal hooks that answer at once and count or collect what was shown. The start
 * snapshot is taken only after all of this, because building the view already changes the model.
 * The hooks capture this, so the destructor resets them before the view goes.
 */
#include "panelfixture.h"

#include "communicationthread.h"
#include "fuzzapplication.h"
#include "maincontrol.h"
#include "mainview.h"
#include "modalhooks.h"
#include "systemcontrol.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDialog>
#include <QMetaMethod>

PanelFixture *PanelFixture::start()
{
    FuzzApplication::start();
    TestEnvironment::resetModel();
    auto *panel = new PanelFixture;
    // Called only after the panel is built, so warnings raised while building it are not findings.
    FuzzApplication::failOnWarnings();
    return panel;
}

PanelFixture::PanelFixture()
{
    mainView = new MainView;
    reroute(mainView);
    for (QObject *child : mainView->findChildren<QObject *>())
        reroute(child);
    // The settings dialog has no parent, so findChildren misses it; settings() may return null,
    // which reroute ignores.
    reroute(settings());

    // Each hook captures this, so it reads openFileAnswer and updates the counters at the moment
    // it is called.
    ModalHooks::dialogHook = [this](QDialog *) {
        ++prompts;
        return int(QDialog::Accepted);
    };
    ModalHooks::messageBoxHook = [this](const MessageBoxRequest &request) {
        messageBoxes << request.text;
        return 0;
    };
    ModalHooks::openFileHook = [this](const FileDialogRequest &) { return openFileAnswer; };
    ModalHooks::saveFileHook = [](const FileDialogRequest &) { return QString(); };
    // Building the view already moves the model (the current tab).
    startState = ModelSnapshot::take();
}

PanelFixture::~PanelFixture()
{
    ModalHooks::reset();
    delete mainView;
}

MainControl *PanelFixture::strip() const
{
    return mainView->findChild<MainControl *>();
}

SystemControl *PanelFixture::settings() const
{
    // The strip keeps its settings dialog without a parent.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<SystemControl *>(widget))
            return dialog;
    }
    return nullptr;
}

ModelSnapshot PanelFixture::refreshedFrom(const ModelSnapshot &model)
{
    // Order matters: the model is written back first, the pages then read it and may bound values,
    // and the snapshot is taken only after settle().
    model.restore();
    mainView->refreshPages();
    FuzzApplication::settle();
    return ModelSnapshot::take();
}

void PanelFixture::clearRecords()
{
    sent.clear();
    prompts = 0;
    messageBoxes.clear();
    linkCloses = 0;
}

void PanelFixture::claimLinkOpen(bool open)
{
    // Nothing is connected to the link's slots any more, so it never acts
    // on the flag; the pages only read it.
    CommunicationThread::getInstance()->connected = open;
}

void PanelFixture::record(const QByteArray &flag, const QByteArray &frame)
{
    sent.append({flag, frame});
}

void PanelFixture::recordClose()
{
    ++linkCloses;
}

void PanelFixture::reroute(QObject *sender)
{
    if (!sender)
        return;
    // Disconnecting first means no message from this sender reaches the link, even when it has
    // neither signal below.
    QObject::disconnect(sender, nullptr, CommunicationThread::getInstance(), nullptr);
    const QMetaObject *meta = sender->metaObject();
    if (meta->indexOfSignal("CommunicationWrite(QByteArray,QByteArray)") >= 0)
        connect(sender, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
                SLOT(record(QByteArray,QByteArray)));
    if (meta->indexOfSignal("CommunicationClose()") >= 0)
        connect(sender, SIGNAL(CommunicationClose()), this, SLOT(recordClose()));
}
