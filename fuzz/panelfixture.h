#pragma once

#include "devicemessage.h"
#include "modelsnapshot.h"

#include <QList>
#include <QObject>
#include <QString>

class MainControl;
class MainView;
class SystemControl;

// The panel as the user sees it, built once per fuzz process: the main view
// with the control strip and every page it holds, and the strip's system
// settings. Nothing reaches the link: every message a page or the view
// hands over is recorded instead, as is every prompt, message box and
// link close, and every modal wait is answered at once.
class PanelFixture : public QObject
{
    Q_OBJECT

public:
    // What a fuzz target that drives the panel does once: starts the
    // application, puts the model to its start values, builds the panel and
    // from then on takes a warning from Qt for a finding.
    static PanelFixture *start();

    PanelFixture();
    ~PanelFixture() override;

    // The model as the panel was built on; every input starts from it.
    ModelSnapshot startState;

    MainView *view() const { return mainView; }
    MainControl *strip() const;
    SystemControl *settings() const;

    // The model as the pages leave it when they are refreshed from `model`:
    // a refresh may bound values that a page's controls cannot show.
    ModelSnapshot refreshedFrom(const ModelSnapshot &model);

    // Forgets what was recorded.
    void clearRecords();

    QList<DeviceMessage> sent;
    int prompts = 0;
    QStringList messageBoxes;
    int linkCloses = 0;

    // Loading a file needs a device on the link; the fixture's link never
    // opens, so it only says so.
    static void claimLinkOpen(bool open);

    // What the open-file dialog answers.
    QString openFileAnswer;

private slots:
    void record(const QByteArray &flag, const QByteArray &frame);
    void recordClose();

private:
    void reroute(QObject *sender);

    MainView *mainView = nullptr;
};
