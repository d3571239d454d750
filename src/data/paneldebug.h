#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

// The panel's own debug lines (the link's trace of every message and of the
// ports it finds, the model's gain conversions, the download and the pages'
// value lines) go to the logging category "panel". It writes by default, as
// the program always has; a run can silence it with the logging rule
// "panel.debug=false" (QT_LOGGING_RULES, or QLoggingCategory::setFilterRules),
// which the tests do.
//
// Write a line as qCDebug(panelDebug) << ..., or qCDebug(panelDebug, "...%d", v).
Q_DECLARE_LOGGING_CATEGORY(panelDebug)

// Where a debug line was written, as the lines that carry it begin:
// "【file:line】".
QString sourceMark(const char *file, int line);

// A debug line of the category that begins with the source mark of file and
// line; texts follow unquoted. Use markedDebug(__FILE__, __LINE__) << ....
QDebug markedDebug(const char *file, int line);
