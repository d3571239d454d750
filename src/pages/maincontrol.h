#pragma once

#include "pagepattern.h"

#include <QWidget>

class MyLineEdit;
class PromptDialog;
class QPushButton;
class QSignalMapper;
class QSlider;
class SaveToDevicesDialog;
class SystemControl;

namespace Ui {
class MainControl;
}

// The control strip beside the channel tabs: connect button and link
// indicator, the eight stored modes, saving the parameter image to a file,
// loading a file into the device, the system settings, and the music,
// microphone and effect volumes (columns 0, 1, 2) with their mute buttons.
class MainControl : public QWidget, private PagePattern
{
    Q_OBJECT

public:
    explicit MainControl(QWidget *parent = nullptr);
    ~MainControl() override;

    // Fills the volumes, mute glyphs, mode buttons and the system settings
    // from the model; sends nothing.
    void refresh();
    void retranslate();

    // Column 0..2 (music, microphone, effect); null for another index.
    QSlider *slider(int index) const;
    MyLineEdit *lineEdit(int index) const;
    QPushButton *muteButton(int index) const;
    // Mode 1..8; null for another value.
    QPushButton *modeButton(int mode) const;

    // The connect indicator: the button shows the image (a resource path),
    // the label the text in the given style; then the button is squared.
    void showConnectState(const QString &image, const QString &text, const QString &labelStyle);

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);
    void CommunicationStart(int type);
    void refreshData();
    void ChangeLanguage(int num);

public slots:
    void on_pushButton_conn_clicked();
    void on_pushButton_save_clicked();
    void on_pushButton_outDevice_clicked();
    void on_pushButton_systemSet_clicked();
    void button_volume_slot(int num);
    void Slider_slot(int num);
    void Edit_slot(int num);
    void Max_VOL_Change(int num);
    void button_mode_slot(int num);
    void on_pushButton_ChEn_clicked();
    void setFontSize();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows and stores a volume the slider now holds, forgets the mute
    // memory and sends it unless refreshing or clamping.
    void applyVolume(int num, int value);
    void setMuteGlyph(int num, int volume);
    void setGlyphTexts();
    void squareConnectButton();
    void showMessage(const QString &text);
    bool linkConnected() const;
    QList<QPushButton *> modeButtons() const;

    Ui::MainControl *ui;
    SystemControl *systemControl = nullptr;
    QSignalMapper *modeMapper = nullptr;
    QSignalMapper *muteMapper = nullptr;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *editMapper = nullptr;
    SaveToDevicesDialog *saveDialog = nullptr;
    bool clamping = false;       // Max_VOL_Change is lowering a slider
    int savedVolume[3] = {0, 0, 0}; // the volume a mute click put aside; 0 none
    int saveSlot = 0;            // written by the save-slot dialog
    PromptDialog *promptDialog = nullptr;
};
