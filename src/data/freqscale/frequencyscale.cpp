/*
 * Converts between Hz and the device's frequency index, using steps of 1, 2, 3, 4 and 10 Hz. For
 * example, index 200 gives 2*200-110 = 290 Hz, and 290 Hz maps back to (290-150)/2+130 = 200.
 */
#include "frequencyscale.h"

int FrequencyScale::freqFromIndex(int index)
{
    if (index <= 130)
        return index + 20;
    if (index <= 305)
        return 2 * index - 110;
    if (index <= 605)
        return 3 * index - 415;
    if (index <= 1255)
        return 4 * index - 1020;
    return 10 * index - 8550;
}

int FrequencyScale::indexFromFreq(int hz)
{
    if (hz <= 150)
        return hz - 20;
    if (hz <= 500)
        return (hz - 150) / 2 + 130;
    if (hz <= 1400)
        return (hz - 500) / 3 + 305;
    if (hz <= 4000)
        return (hz - 1400) / 4 + 605;
    return (hz - 4000) / 10 + 1255;
}
