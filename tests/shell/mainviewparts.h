#pragma once

#include "maincontrol.h"
#include "mainview.h"

#include <QLabel>
#include <QPushButton>

// The parts of a main view the shell tests look at: its control strip and
// the strip's connect indicator (button and label).
inline MainControl *stripOf(const MainView *view)
{
    return view->findChild<MainControl *>("widget_MainControl");
}

inline QPushButton *connButtonOf(const MainView *view)
{
    return stripOf(view)->findChild<QPushButton *>("pushButton_conn");
}

inline QLabel *connLabelOf(const MainView *view)
{
    return stripOf(view)->findChild<QLabel *>("label_conn");
}
