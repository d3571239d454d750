#pragma once

#include <QString>

// Where the chosen user-interface language is kept, relative to the working
// directory: the INI file, its key (in the group "config") and the
// translation file of each language number.
namespace LanguageFiles {

inline QString settingsFile()
{
    return QStringLiteral("./translations/user.ini");
}

inline QString languageKey()
{
    return QStringLiteral("language");
}

// 0 Chinese, 1 English; any other number has no translation file (empty).
inline QString translationFile(int language)
{
    switch (language) {
    case 0:
        return QStringLiteral(":/language/ch.qm");
    case 1:
        return QStringLiteral(":/language/en.qm");
    default:
        return QString();
    }
}

} // namespace LanguageFiles
