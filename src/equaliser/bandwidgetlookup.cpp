/*
 * Maps a band number to a widget by indexing the form's per-kind pointer tables (freqEdits,
 * qEdits, gainEdits, gainSliders, bandLabels) after a range check. It applies setVisible or
 * setEnabled to a run of bands through member pointers. Each public range call pairs one lookup
 * with one QWidget setter, so all ten share one loop.
 */
#include "bandwidgetlookup.h"

#include "dslider.h"
#include "form1ui.h"
#include "mylineedit.h"

#include <QLabel>

BandWidgetLookup bandWidgetLookup;

namespace {

// The table is taken by reference to an array of exactly MaxBands pointers, so a table of any
// other length fails to compile; a band outside 0..MaxBands−1 gives null.
template<typename W>
W *entry(W *const (&table)[MaxBands], int band)
{
    return band >= 0 && band < MaxBands ? table[band] : nullptr;
}

} // namespace

MyLineEdit *BandWidgetLookup::freqEdit(int band, const Ui_Form1 *form) const
{
    return entry(form->freqEdits, band);
}

MyLineEdit *BandWidgetLookup::qEdit(int band, const Ui_Form1 *form) const
{
    return entry(form->qEdits, band);
}

MyLineEdit *BandWidgetLookup::gainEdit(int band, const Ui_Form1 *form) const
{
    return entry(form->gainEdits, band);
}

DSlider *BandWidgetLookup::gainSlider(int band, const Ui_Form1 *form) const
{
    return entry(form->gainSliders, band);
}

QLabel *BandWidgetLookup::bandLabel(int band, const Ui_Form1 *form) const
{
    return entry(form->bandLabels, band);
}

// The range is clamped to 0..MaxBands−1 before the loop, so every band handed to the lookup is in
// range: from −3 to 40 covers 0..30, and from 5 to 2 runs no band at all.
template<typename Lookup>
void BandWidgetLookup::applyRange(Lookup lookup, Apply apply, int from, int to,
                                  const Ui_Form1 *form, bool on) const
{
    for (int band = qMax(from, 0); band <= qMin(to, MaxBands - 1); ++band)
        ((this->*lookup)(band, form)->*apply)(on);
}

// Each setter below is this same loop; only the lookup and the QWidget setter differ.
void BandWidgetLookup::setFreqEditsVisible(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::freqEdit, &QWidget::setVisible, from, to, form, on);
}

void BandWidgetLookup::setQEditsVisible(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::qEdit, &QWidget::setVisible, from, to, form, on);
}

void BandWidgetLookup::setGainEditsVisible(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::gainEdit, &QWidget::setVisible, from, to, form, on);
}

void BandWidgetLookup::setGainSlidersVisible(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::gainSlider, &QWidget::setVisible, from, to, form, on);
}

void BandWidgetLookup::setBandLabelsVisible(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::bandLabel, &QWidget::setVisible, from, to, form, on);
}

void BandWidgetLookup::setFreqEditsEnabled(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::freqEdit, &QWidget::setEnabled, from, to, form, on);
}

void BandWidgetLookup::setQEditsEnabled(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::qEdit, &QWidget::setEnabled, from, to, form, on);
}

void BandWidgetLookup::setGainEditsEnabled(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::gainEdit, &QWidget::setEnabled, from, to, form, on);
}

void BandWidgetLookup::setGainSlidersEnabled(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::gainSlider, &QWidget::setEnabled, from, to, form, on);
}

void BandWidgetLookup::setBandLabelsEnabled(int from, int to, const Ui_Form1 *form, bool on) const
{
    applyRange(&BandWidgetLookup::bandLabel, &QWidget::setEnabled, from, to, form, on);
}
