#pragma once

#include <QDialog>

class QGridLayout;
class QPushButton;

// A placeholder for a microphone equaliser window: the main window keeps
// one, hidden. Ctrl+H closes it; Escape does not.
class MicrophoneEQDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MicrophoneEQDialog(QWidget *parent);
    ~MicrophoneEQDialog() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Form {
        QGridLayout *gridLayout = nullptr;
        QGridLayout *gridLayout_2 = nullptr;
        QPushButton *pushButton = nullptr;
    };
    Form *form;
};
