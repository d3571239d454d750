#ifndef EXTENDEDGROUPBOX_H
#define EXTENDEDGROUPBOX_H

#include <QGroupBox>
#include <QList>

// Checkable group box whose check box folds a set of registered widgets
// away: open, it is framed and they show; folded, it is flat and they hide.
class ExtendedGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    // expanded: 1 starts the box open, 0 folded.
    ExtendedGroupBox(QWidget *parent, int expanded);
    ExtendedGroupBox(const QString &title, QWidget *parent, int expanded);

    // Registers a widget to show and hide with the box; the caller places it.
    void addWidget(QWidget *widget);
    int getExpanded() const { return expanded; }

private slots:
    void onChecked(bool checked);

private:
    void setUp();

    QList<QWidget *> widgets;
    int expanded;
};

#endif // EXTENDEDGROUPBOX_H
