#pragma once

class DSlider;
class MyLineEdit;
class QLabel;
class QWidget;
class Ui_Form1;

// Turns a band index (0..30) into one of that band's widgets in a band
// table's form, and shows, hides, enables or disables one kind of band
// widget over a range of bands. Stateless: the operations only read the
// form they are given.
class BandWidgetLookup
{
public:
    // Trivial, so the global instance is constant-initialised and usable
    // from any other static initialiser.
    constexpr BandWidgetLookup() = default;

    // Null for a band outside 0..30.
    MyLineEdit *freqEdit(int band, const Ui_Form1 *form) const;
    MyLineEdit *qEdit(int band, const Ui_Form1 *form) const;
    MyLineEdit *gainEdit(int band, const Ui_Form1 *form) const;
    DSlider *gainSlider(int band, const Ui_Form1 *form) const;
    QLabel *bandLabel(int band, const Ui_Form1 *form) const;

    // Bands from..to, both included, in ascending order; bands outside
    // 0..30 are skipped, and from > to does nothing.
    void setFreqEditsVisible(int from, int to, const Ui_Form1 *form, bool on) const;
    void setQEditsVisible(int from, int to, const Ui_Form1 *form, bool on) const;
    void setGainEditsVisible(int from, int to, const Ui_Form1 *form, bool on) const;
    void setGainSlidersVisible(int from, int to, const Ui_Form1 *form, bool on) const;
    void setBandLabelsVisible(int from, int to, const Ui_Form1 *form, bool on) const;
    void setFreqEditsEnabled(int from, int to, const Ui_Form1 *form, bool on) const;
    void setQEditsEnabled(int from, int to, const Ui_Form1 *form, bool on) const;
    void setGainEditsEnabled(int from, int to, const Ui_Form1 *form, bool on) const;
    void setGainSlidersEnabled(int from, int to, const Ui_Form1 *form, bool on) const;
    void setBandLabelsEnabled(int from, int to, const Ui_Form1 *form, bool on) const;

private:
    using Apply = void (QWidget::*)(bool);
    template<typename Lookup>
    void applyRange(Lookup lookup, Apply apply, int from, int to, const Ui_Form1 *form,
                    bool on) const;
};

// The one instance every band table and host page uses.
extern BandWidgetLookup bandWidgetLookup;
