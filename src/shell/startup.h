#pragma once

class QApplication;
class QTranslator;

// The program's start-up, in the order the entry function runs it.
namespace Startup {

// The language stored in the settings file as a number (a text that is not
// a number counts as 0); English (1) when the file, the key or the text is
// missing.
int storedLanguage();

// Creates the application's translator, loads the translation file of the
// language into it (none for a number without one; the outcome is not
// checked) and installs it in every case.
QTranslator *installTranslator(QApplication *app, int language);

// Gives Qt's pixmap cache room for every picture of the bundle at once (Qt's
// default of 10 MB is about what the two slider handles take decoded), so
// that a picture that style sheets name is decoded once and then shared
// by every widget, however often the styles are applied.
void shareDecodedPictures();

// The forms ask for the Chinese UI family under three spellings; where it
// is missing, Qt is told to take "WenQuanYi Micro Hei" for each, the stand-in
// the panel's systems install: its Latin is narrow enough for the band
// table's fields, and it holds the Chinese texts too, so these need no
// fallback font beside the Latin one for each size and weight a form asks
// for. A system that has the family itself keeps using it.
void substituteUiFont();

// The entry function: single-instance check, main window, stored language,
// translator, event loop. Returns the process's exit code.
int run(int &argc, char **argv);

} // namespace Startup
