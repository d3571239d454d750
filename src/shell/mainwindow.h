#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QPoint>

class QStackedLayout;
class QTranslator;
class MainView;
class MicrophoneEQDialog;
class MusicEQDialog;

namespace Ui {
class MainWindow;
}

// The frameless main window, open for the whole run. It carries out the
// title bar's window commands, asks before the program exits and then sends
// the link-close message, swaps in the translation the user chooses and
// retranslates the interface when Qt reports the language change.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The translator that the entry function installed; later language
    // changes replace it (see LanguageChange).
    void setTranslator(QTranslator *translator);
    QTranslator *currentTranslator() const { return translator; }

    // Asks the view to retranslate; the language-change event does the same.
    void retranslate();

    // How long an exit with a device connected waits for the link-close
    // message to leave.
    static constexpr int CloseWaitMs = 500;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);
    // Before the link-close message at the exit: the link forgets what
    // still waits for the device.
    void CommunicationDropPending();

public slots:
    void windowChange(int way);
    void titlePull(QPoint pos);
    void LanguageChange(int num);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::MainWindow *ui;
    QStackedLayout *stackedLayout = nullptr;
    MainView *mainView = nullptr;
    QTranslator *translator = nullptr;
    MusicEQDialog *musicEQDialog = nullptr;
    MicrophoneEQDialog *microphoneEQDialog = nullptr;
};
