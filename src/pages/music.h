#pragma once

#include "pagepattern.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
class QSignalMapper;

namespace Ui {
class Music;
}

// The music channel's page: the input source (nine choice buttons), the
// output limit, the exciter switch and the key. The key is up to five steps
// flat (0..4) or sharp (6..10) of the natural key 5; the flat and sharp
// buttons each step within their own side and show the key they stand on.
// Each side remembers the key at which it was left for the other side, so
// returning to it first restores that key; the natural button forgets both.
class Music : public QWidget, private PagePattern
{
    Q_OBJECT

public:
    explicit Music(QWidget *parent);
    ~Music() override;

    void refresh();
    void retranslate();

    // Input button 0..8 (source 1..9); null for another index.
    QPushButton *inputButton(int index) const;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    void button_input_slot(int num);
    void on_horizontalSlider_valueChanged(int value);
    void on_lineEdit_editingFinished();
    void OnOffCheckedChanged_slot(bool checked);
    void on_pushButton_Failing_Tone_clicked();
    void on_pushButton_Normal_Tone_clicked();
    void on_pushButton_Raising_Tone_clicked();

private:
    QList<QPushButton *> inputButtons() const;
    // The model's key; a key the device reported outside 0..10 counts as
    // the natural key, with neither side remembered.
    int currentKey();
    void sendKey(int key);
    void stepKey(int step);

    Ui::Music *ui;
    QSignalMapper *inputMapper = nullptr;
    int lastFlat = -1;  // the key of the next flat press; -1 none
    int lastSharp = -1; // the key of the next sharp press; -1 none
    QStringList keyNames;
};
