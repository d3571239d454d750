#pragma once

#include <QPoint>
#include <QWidget>

class Title;

// Stand-in for the main view until it exists: the title bar over an empty
// area, with the main view's window-facing signals and retranslate(), so
// that the main window is wired to it exactly as it will be to the main view
// and the window can already be moved, maximised and closed.
class ShellView : public QWidget
{
    Q_OBJECT

public:
    explicit ShellView(QWidget *parent = nullptr);

    Title *titleBar() const { return title; }

    void retranslate();

signals:
    void windowChange(int way);
    void titlePull(QPoint pos);
    void ChangeLanguage(int num);

private:
    Title *title;
};
