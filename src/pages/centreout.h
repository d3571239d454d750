#pragma once

#include "pagepattern.h"

#include <QWidget>

class HSlider;
class MyLineEdit;
class QSignalMapper;

namespace Ui {
class CentreOut;
}

// The centre output's page: its music volume (id 0) and microphone volume
// (id 1), each a slider with a field, and whether the effect is fed into
// the centre output. A typed volume keeps its text; confirmed with Return,
// the field then gives up the focus, which finishes the edit once more.
class CentreOut : public QWidget, private PagePattern
{
    Q_OBJECT

public:
    explicit CentreOut(QWidget *parent);
    ~CentreOut() override;

    void refresh();
    // Every text of the page reads the same in both languages.
    void retranslate();

    // Id 0 or 1; null for another index.
    HSlider *slider(int index) const;
    MyLineEdit *lineEdit(int index) const;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    void Edit_slot(int num);
    void Slider_slot(int num);
    void OnOffCheckedChanged_slot(bool checked);

private:
    Ui::CentreOut *ui;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *editMapper = nullptr;
};
