#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A placeholder for a music equaliser window: the main window keeps one,
// hidden. Ctrl+M closes it; Escape does not.
class MusicEQDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MusicEQDialog(QWidget *parent);
    ~MusicEQDialog() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Form {
        QVBoxLayout *verticalLayout = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QPushButton *pushButton = nullptr;
    };
    Form *form;
};
