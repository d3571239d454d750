#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <functional>

// Runs step with the translation file installed, as a language change does,
// and removes it again; false when the file could not be installed.
inline bool withTranslation(const QString &qmFile, const std::function<void()> &step)
{
    QTranslator translator;
    if (!translator.load(qmFile) || !QCoreApplication::installTranslator(&translator))
        return false;
    step();
    QCoreApplication::removeTranslator(&translator);
    return true;
}
