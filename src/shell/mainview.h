#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "pendingvaluerequests.h"

class MainForm;
class PromptDialog;
class QTimer;

namespace Ui {
class MainView;
}

// The content of the main window: the title bar, the control strip and the
// five channel tabs. It is the interface's partner of the device link: it
// hands the pages' messages to the link, turns every reply the link accepts
// into model values, page refreshes and prompts, and keeps the control
// strip's connect indicator in step with the link's status.
class MainView : public QWidget
{
    Q_OBJECT

public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    // Called by the main window on a language change.
    void retranslate();
    // Fills every page from the model; nothing is sent.
    void refreshPages();

    // How long after the device confirms a factory reset the mode recall
    // goes out.
    static constexpr int FactoryRecallDelayMs = 800;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);
    void CommunicationClose();
    void windowChange(int way);
    void titlePull(QPoint pos);
    void ChangeLanguage(int num);

public slots:
    void SendFirstData();
    void on_tabWidget_currentChanged(int index);
    void CommunicationData(QByteArray chunk);
    void CommunicationCheckout(int num);
    void refreshData();

private slots:
    // Every message the strip or a page sends is seen here as it goes to
    // the link, in the order the device will get it.
    void noteOutgoing(QByteArray flag, QByteArray frame);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The equaliser host pages of the five tabs, in channel order.
    void addChannelPages();
    QList<MainForm *> channelPages() const;

    void requestBlock(int block);
    void showNotConnected(const QString &text);
    void showConnected();

    Ui::MainView *ui;
    PromptDialog *prompt;
    // The eight stored modes by name, in both languages; nothing reads them.
    QStringList modeNamesChinese;
    QStringList modeNamesEnglish;
    QTimer *firstDataTimer;
    QList<MainForm *> pages;
    // Requests whose answers bring values, with what those must not undo.
    PendingValueRequests pendingAnswers;
};
