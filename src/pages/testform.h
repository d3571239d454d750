#pragma once

#include <QWidget>

namespace Ui {
class TestForm;
}

// A form with music-input and music-mode buttons that nothing creates and
// nothing wires.
class TestForm : public QWidget
{
    Q_OBJECT

public:
    explicit TestForm(QWidget *parent);
    ~TestForm() override;

private:
    Ui::TestForm *ui;
};
