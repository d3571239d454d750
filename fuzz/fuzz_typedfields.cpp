// Numbers typed into the pages' text fields. An input is a run of edits,
// one a line: the first byte picks the field (from 'A' on, in the order of
// fields()), the rest is typed into it key by key (as UTF-8 text, at most
// MaxTyped characters) after the field was emptied, and Return ends the
// edit (a carriage return among the keys ends one there and then). Every
// input starts from the same model and the same pages.
//
// Each field has its rule: which typed texts it takes, what the model may
// then hold, which message it may send and what the field shows after
// Return. Whatever the field:
//  - an edit that sends nothing changes nothing in the model;
//  - what it sends is only its own message, with the value the model now
//    holds;
//  - besides the field's own value only the values its entry names may
//    move (a lower maximum pulls a volume down), and every rule of the
//    pages still holds.
// The fields of the channel pages also take every text they must take: a
// refused text leaves model, device and field as they were, a taken one is
// stored, sent, shown and put on the field's slider.
// A new field is one line in fields(); a new rule one line in rules().

#include "alldata.h"
#include "bandvalues.h"
#include "bandwidgetlookup.h"
#include "centreout.h"
#include "deviceaddress.h"
#include "devicemessage.h"
#include "effect.h"
#include "form1.h"
#include "fuzzapplication.h"
#include "hslider.h"
#include "maincontrol.h"
#include "mainview.h"
#include "microphone.h"
#include "modelsnapshot.h"
#include "music.h"
#include "mylineedit.h"
#include "panelfixture.h"
#include "savetodevicesdialog.h"
#include "subwooferout.h"
#include "systemcontrol.h"

#include <QApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr int MaxTyped = 24;

PanelFixture *panel = nullptr;

// One finished edit, as a field's rule judges it.
struct Edit {
    QLineEdit *edit;
    QString before; // the field's text before the keys
    QString typed;  // its text when Return was pressed
    ModelSnapshot model;
    QString where; // names the field and the edit in a failed check
};

using Rule = std::function<void(const Edit &)>;

struct TypedField {
    const char *name;
    std::function<QLineEdit *()> edit;
    Rule rule;
};

struct Invariant {
    const char *name;
    std::function<bool()> holds;
};

MainControl *strip()
{
    return panel->strip();
}

SystemControl *settings()
{
    return panel->settings();
}

// The one page of a kind in the panel.
template<typename Page>
Page *page()
{
    static Page *const found = panel->view()->findChild<Page *>();
    return found;
}

// The form of the band table on a channel's tab.
const Ui_Form1 *bandTable(int channel)
{
    const QWidget *tab = panel->view()->findChild<QWidget *>(QStringLiteral("tab_%1").arg(channel));
    return tab->findChild<Form1 *>()->ui;
}

QLineEdit *saveSlotEdit()
{
    return strip()->findChild<SaveToDevicesDialog *>()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
}

// --- What the rules share ------------------------------------------------

void requireSentOnly(const Edit &e, const DeviceMessage &wanted)
{
    FuzzApplication::require(!panel->sent.isEmpty(), e.where + QStringLiteral("nothing sent"));
    for (const DeviceMessage &m : qAsConst(panel->sent)) {
        FuzzApplication::require(m.flag == wanted.flag && m.frame == wanted.frame,
                                 e.where + QStringLiteral("sent %1, not %2")
                                               .arg(FuzzApplication::hex(m.frame), FuzzApplication::hex(wanted.frame)));
    }
}

// Nothing sent, nothing in the model changed, and the field shows `text`.
void requireRefused(const Edit &e, const QString &text)
{
    if (!panel->sent.isEmpty())
        FuzzApplication::fail(e.where + QStringLiteral("refused, yet sent %1").arg(FuzzApplication::hex(panel->sent.first().frame)));
    const QString difference = ModelSnapshot::take().differenceFrom(e.model);
    FuzzApplication::require(difference.isEmpty(), e.where + QStringLiteral("refused, yet ") + difference);
    FuzzApplication::require(e.edit->text() == text,
                             e.where + QStringLiteral("refused, the field shows \"%1\", not \"%2\"").arg(e.edit->text(), text));
}

// The model as before but for `value`, which now holds `stored`.
void requireOnlyStored(const Edit &e, int *value, int stored)
{
    FuzzApplication::require(*value == stored, e.where + QStringLiteral("the model holds %1, not %2").arg(*value).arg(stored));
    ModelSnapshot allowed = e.model;
    allowed.value(value) = stored;
    const QString difference = ModelSnapshot::take().differenceFrom(allowed);
    FuzzApplication::require(difference.isEmpty(), e.where + difference);
}

void requireShows(const Edit &e, const QString &text, const QSlider *slider, int position)
{
    FuzzApplication::require(e.edit->text() == text,
                             e.where + QStringLiteral("the field shows \"%1\", not \"%2\"").arg(e.edit->text(), text));
    FuzzApplication::require(slider->value() == position,
                             e.where + QStringLiteral("the slider stands at %1, not %2").arg(slider->value()).arg(position));
}

// A plain decimal integer: digits, at most a plus sign before them, no
// blanks and no group separators ("1,001" is none). Too many digits read
// as a value above any range.
bool plainInteger(const QString &text, qint64 *value)
{
    const QString digits = text.startsWith(QLatin1Char('+')) ? text.mid(1) : text;
    if (digits.isEmpty())
        return false;
    qint64 v = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = qMin<qint64>(v * 10 + (c.unicode() - '0'), 1000000000);
    }
    *value = v;
    return true;
}

// The frequency index a typed whole frequency stands for: the step at or
// below it on the device's frequency scale, no further than `top`.
int stepAtOrBelow(qint64 hz, int top)
{
    int index = 0;
    while (index < top && AllData::freqFromIndex(index + 1) <= hz)
        ++index;
    return index;
}

QString hzText(int index)
{
    return QString::number(AllData::freqFromIndex(index)) + QStringLiteral("Hz");
}

// A typed decimal number exactly as written, in hundredths truncated toward
// zero (*cut: whether truncating dropped anything but zeros): blanks around
// it, a sign, digits with at most one point, an exponent. False for any
// other text (NaN and infinity too). Magnitudes far beyond the high cuts'
// range are held at 10^12.
bool exactHundredths(const QString &text, qint64 *hundredths, bool *cut)
{
    int i = 0;
    int end = text.size();
    while (i < end && text[i].isSpace())
        ++i;
    while (end > i && text[end - 1].isSpace())
        --end;
    const auto digitAt = [&text, &end](int at) {
        return at < end && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };
    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    QString digits;
    int decimals = 0;
    bool point = false;
    for (; i < end && (digitAt(i) || (!point && text[i] == QLatin1Char('.'))); ++i) {
        if (text[i] == QLatin1Char('.')) {
            point = true;
        } else {
            digits += text[i];
            decimals += point ? 1 : 0;
        }
    }
    if (digits.isEmpty())
        return false;
    qint64 exponent = 0;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            negativeExponent = text[i++] == QLatin1Char('-');
        if (!digitAt(i))
            return false;
        for (; digitAt(i); ++i)
            exponent = qMin<qint64>(exponent * 10 + (text[i].unicode() - '0'), 100000);
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != end)
        return false;

    // value × 100 = digits × 10^shift
    const qint64 shift = exponent - decimals + 2;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    qint64 h = 0;
    *cut = false;
    if (shift >= 0) {
        h = digits.isEmpty()                ? 0
            : digits.size() + shift > 12 ? qint64(1e12)
                                         : (digits + QString(int(shift), QLatin1Char('0'))).toLongLong();
    } else {
        const qint64 keep = digits.size() + shift;
        const QString dropped = keep > 0 ? digits.mid(int(keep)) : digits;
        *cut = dropped.count(QLatin1Char('0')) != dropped.size();
        h = keep <= 0 ? 0 : keep > 12 ? qint64(1e12) : digits.left(int(keep)).toLongLong();
    }
    *hundredths = negative ? -h : h;
    return true;
}

// A high cut as the field writes it: the kilohertz above 4 in hundredths,
// with no trailing zeros ("4KHz", "4.29KHz", "10.5KHz").
QString khzText(int value)
{
    const int hundredths = value + 400;
    QString text = QString::number(hundredths / 100);
    if (hundredths % 100 != 0) {
        QString fraction = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        if (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return text + QStringLiteral("KHz");
}

// --- The rules -----------------------------------------------------------

// A volume of the strip or the settings: an edit that sends sends its own
// ByteValue message with the value the model now holds, which the field
// shows (as its validator reads it) and which lies in the validator's range;
// the values in alsoMoves may move with it.
Rule validatedByte(int *value, int group, int item, std::vector<int *> alsoMoves = {})
{
    return [=](const Edit &e) {
        if (panel->sent.isEmpty()) {
            const QString difference = ModelSnapshot::take().differenceFrom(e.model);
            FuzzApplication::require(difference.isEmpty(), e.where + QStringLiteral("nothing sent, yet ") + difference);
            return;
        }
        requireSentOnly(e, DeviceMessage::byteValue(group, item, *value));
        const auto *validator = qobject_cast<const QIntValidator *>(e.edit->validator());
        if (validator) {
            bool number = false;
            // Return lets the validator tidy the text first (group separators
            // go); the field then shows the number that was taken.
            const int accepted = validator->locale().toInt(e.edit->text().trimmed(), &number);
            FuzzApplication::require(number && accepted == *value,
                                     e.where + QStringLiteral("the field shows \"%1\", the model holds %2")
                                                   .arg(e.edit->text()).arg(*value));
            FuzzApplication::require(*value >= validator->bottom() && *value <= validator->top(),
                                     e.where + QStringLiteral("%1 is outside the field's range").arg(*value));
        }
        ModelSnapshot allowed = e.model;
        allowed.value(value) = *value;
        for (int *moved : alsoMoves)
            allowed.value(moved) = *moved;
        const QString difference = ModelSnapshot::take().differenceFrom(allowed);
        FuzzApplication::require(difference.isEmpty(), e.where + difference);
    };
}

// A band table's field: the band's value it edits in a channel's record,
// how the field shows it (the unit, and model steps per unit) and its range.
// An edit that sends sends only its band's message, with the band's values
// as the model now holds them, and shows the value it stored, which lies in
// the field's range.
struct BandValue {
    int channel;
    int band;
    float (EqChannelRecord::*values)[MaxBands];
    const char *unit;
    float perUnit;
    float low;
    float high;
};

Rule bandValue(int group, BandValue b)
{
    return [=](const Edit &e) {
        if (panel->sent.isEmpty()) {
            const QString difference = ModelSnapshot::take().differenceFrom(e.model);
            FuzzApplication::require(difference.isEmpty(), e.where + QStringLiteral("nothing sent, yet ") + difference);
            return;
        }
        const EqChannelRecord &record = AllData::EqChannels[b.channel];
        const float stored = (record.*b.values)[b.band];
        requireSentOnly(e, DeviceMessage::eqBand(group, b.band, record.q[b.band], record.gain[b.band],
                                                 BandValues::wholeHz(record.freq[b.band])));
        const QString unit = QLatin1String(b.unit);
        const QString text = e.edit->text();
        bool number = false;
        const double shown = text.left(text.size() - unit.size()).toDouble(&number) * b.perUnit;
        FuzzApplication::require(text.endsWith(unit) && number && qAbs(shown - stored) <= 1e-4 * qMax(1.0, qAbs(shown)),
                                 e.where + QStringLiteral("the field shows \"%1\", the model holds %2").arg(text).arg(stored));
        FuzzApplication::require(stored >= b.low && stored <= b.high,
                                 e.where + QStringLiteral("%1 is outside the field's range").arg(stored));
        ModelSnapshot allowed = e.model;
        (allowed.records[b.channel].*b.values)[b.band] = stored;
        const QString difference = ModelSnapshot::take().differenceFrom(allowed);
        FuzzApplication::require(difference.isEmpty(), e.where + difference);
    };
}

// A field that stands for no parameter: whatever is typed, nothing is sent
// and the model stays as it was.
Rule noParameter()
{
    return [](const Edit &e) { requireRefused(e, e.typed); };
}

// A field that only shows a value: typing and Return change nothing, its
// text included.
Rule displayOnly()
{
    return [](const Edit &e) {
        FuzzApplication::require(e.typed == e.before, e.where + QStringLiteral("typing changed a display"));
        requireRefused(e, e.before);
    };
}

// A slider's field taking a plain integer low..high: stored, sent as
// [group, item, value], put on the slider; the field then shows the value
// followed by the unit, or keeps the typed text where the unit is null.
// Any other text is refused.
Rule plainByte(int *value, int group, int item, int low, int high, std::function<QSlider *()> slider,
               const char *unit = nullptr)
{
    return [=](const Edit &e) {
        qint64 v = 0;
        if (!plainInteger(e.typed, &v) || v < low || v > high)
            return requireRefused(e, e.typed);
        requireSentOnly(e, DeviceMessage::byteValue(group, item, int(v)));
        requireOnlyStored(e, value, int(v));
        requireShows(e, unit ? QString::number(v) + QLatin1String(unit) : e.typed, slider(), int(v));
    };
}

// A frequency field: a plain integer lowHz..highHz is taken as the index of
// the step at or below it (at most `top`), stored, sent with `message`, put
// on the slider and shown as that step's frequency ("150Hz"). A frequency
// kept on one side of another (a high pass at or below its low pass) is
// refused when its index lies on the wrong side: the field shows the stored
// value again. Any other text is refused and stays as typed.
struct Frequency {
    int *value;
    int lowHz;
    int highHz;
    int top;
    std::function<DeviceMessage(int)> message;
    std::function<QSlider *()> slider;
    int *atOrBelow = nullptr; // the value this one may not pass upwards
    int *atOrAbove = nullptr; // the value this one may not pass downwards
};

Rule frequency(Frequency f)
{
    return [=](const Edit &e) {
        qint64 hz = 0;
        if (!plainInteger(e.typed, &hz) || hz < f.lowHz || hz > f.highHz)
            return requireRefused(e, e.typed);
        const int index = stepAtOrBelow(hz, f.top);
        if ((f.atOrBelow && index > *f.atOrBelow) || (f.atOrAbove && index < *f.atOrAbove))
            return requireRefused(e, hzText(*f.value));
        requireSentOnly(e, f.message(index));
        requireOnlyStored(e, f.value, index);
        requireShows(e, hzText(index), f.slider(), index);
    };
}

// An effect high cut: the text without a final "KHz" is a decimal number of
// kilohertz from 4 to 18, taken exactly as written and cut to hundredths
// above 4 (4.29 gives 29, 17.999 gives 1399); stored, sent as a word value,
// put on the slider and shown in its own form (10.50 as "10.5KHz"). Any
// other text is refused: the field shows the stored value again.
Rule highCut(int *value, int item, std::function<QSlider *()> slider)
{
    return [=](const Edit &e) {
        const QString unit = QStringLiteral("KHz");
        const QString number = e.typed.endsWith(unit) ? e.typed.chopped(unit.size()) : e.typed;
        qint64 hundredths = 0;
        bool cut = false;
        if (!exactHundredths(number, &hundredths, &cut) || hundredths < 400 || hundredths > 1800
            || (hundredths == 1800 && cut))
            return requireRefused(e, khzText(*value));
        const int v = int(hundredths - 400);
        requireSentOnly(e, DeviceMessage::wordValue(GroupEffect, item, v));
        requireOnlyStored(e, value, v);
        requireShows(e, khzText(v), slider(), v);
    };
}

DeviceMessage byteMessage(int group, int item, int value)
{
    return DeviceMessage::byteValue(group, item, value);
}

// The effect page's low cuts: 20..1001 Hz, index 0..472, sent as a word.
Rule lowCut(int *value, int num)
{
    using namespace std::placeholders;
    return frequency({value, 20, 1001, 472,
                      std::bind(&DeviceMessage::wordValue, GroupEffect, EffectItemReverbLowCut + num, _1),
                      [num] { return page<Effect>()->slider(num); }});
}

const std::vector<TypedField> &fields()
{
    using namespace std::placeholders;
    const auto band = [](int band, float(EqChannelRecord::*values)[MaxBands], const char *unit, float perUnit,
                         float low, float high) {
        return bandValue(GroupMusic, {ChannelMusic, band, values, unit, perUnit, low, high});
    };
    const auto micSlider = [](int id) { return [id] { return static_cast<QSlider *>(page<Microphone>()->slider(id)); }; };
    const auto subSlider = [](int id) { return [id] { return static_cast<QSlider *>(page<SubwooferOut>()->slider(id)); }; };
    const auto centreSlider = [](int id) { return [id] { return static_cast<QSlider *>(page<CentreOut>()->slider(id)); }; };
    const auto effectSlider = [](int id) { return [id] { return static_cast<QSlider *>(page<Effect>()->slider(id)); }; };

    static const std::vector<TypedField> list = {
        {"strip music volume", [] { return strip()->lineEdit(0); },
         validatedByte(&AllData::MusicVolume, GroupMusic, MusicItemVolume)},
        {"strip microphone volume", [] { return strip()->lineEdit(1); },
         validatedByte(&AllData::MicVolume, GroupMic, MicItemVolume)},
        {"strip effect volume", [] { return strip()->lineEdit(2); },
         validatedByte(&AllData::EffectVolume, GroupEffect, EffectItemVolume)},
        {"music maximum", [] { return settings()->lineEdit(0); },
         validatedByte(&AllData::MusicMaxVolume, GroupSystem, SystemItemMusicMaxVolume, {&AllData::MusicVolume})},
        {"microphone maximum", [] { return settings()->lineEdit(1); },
         validatedByte(&AllData::MicMaxVolume, GroupSystem, SystemItemMicMaxVolume, {&AllData::MicVolume})},
        {"effect maximum", [] { return settings()->lineEdit(2); },
         validatedByte(&AllData::EffectMaxVolume, GroupSystem, SystemItemEffectMaxVolume, {&AllData::EffectVolume})},
        {"music power-on volume", [] { return settings()->lineEdit(3); },
         validatedByte(&AllData::MusicPowerOnVolume, GroupSystem, SystemItemMusicPowerOnVolume)},
        {"microphone power-on volume", [] { return settings()->lineEdit(4); },
         validatedByte(&AllData::MicPowerOnVolume, GroupSystem, SystemItemMicPowerOnVolume)},
        {"effect power-on volume", [] { return settings()->lineEdit(5); },
         validatedByte(&AllData::EffectPowerOnVolume, GroupSystem, SystemItemEffectPowerOnVolume)},
        {"music band 2 frequency", [] { return bandWidgetLookup.freqEdit(1, bandTable(ChannelMusic)); },
         band(1, &EqChannelRecord::freq, "Hz", 1, 20, 20000)},
        {"music band 2 Q", [] { return bandWidgetLookup.qEdit(1, bandTable(ChannelMusic)); },
         band(1, &EqChannelRecord::q, "", 1, 0.3f, 15)},
        {"music band 2 gain", [] { return bandWidgetLookup.gainEdit(1, bandTable(ChannelMusic)); },
         band(1, &EqChannelRecord::gain, "dB", 10, -120, 120)},
        {"music output limit", [] { return page<Music>()->findChild<QLineEdit *>(QStringLiteral("lineEdit")); },
         displayOnly()},
        {"microphone low cut", [] { return page<Microphone>()->lineEdit(1); },
         frequency({&AllData::MicLowCut, 20, 200, 155, std::bind(byteMessage, GroupMic, MicItemLowCut, _1), micSlider(1)})},
        {"subwoofer high pass", [] { return page<SubwooferOut>()->lineEdit(0); },
         frequency({&AllData::SubHighPass, 20, 400, 255, std::bind(byteMessage, GroupSub, SubItemHighPass, _1),
                    subSlider(0), &AllData::SubLowPass, nullptr})},
        {"subwoofer low pass", [] { return page<SubwooferOut>()->lineEdit(1); },
         frequency({&AllData::SubLowPass, 20, 400, 255, std::bind(byteMessage, GroupSub, SubItemLowPass, _1),
                    subSlider(1), nullptr, &AllData::SubHighPass})},
        {"subwoofer volume", [] { return page<SubwooferOut>()->lineEdit(2); },
         plainByte(&AllData::SubVolume, GroupSub, SubItemVolume, 0, 80, subSlider(2))},
        {"subwoofer microphone-on volume", [] { return page<SubwooferOut>()->lineEdit(3); },
         plainByte(&AllData::SubMicOnVolume, GroupSub, SubItemMicOnVolume, 0, 80, subSlider(3))},
        {"centre music volume", [] { return page<CentreOut>()->lineEdit(0); },
         plainByte(&AllData::CentreMusicVolume, GroupCentre, CentreItemMusicVolume, 0, 80, centreSlider(0))},
        {"centre microphone volume", [] { return page<CentreOut>()->lineEdit(1); },
         plainByte(&AllData::CentreMicVolume, GroupCentre, CentreItemMicVolume, 0, 80, centreSlider(1))},
        {"reverb low cut", [] { return page<Effect>()->lineEdit(0); }, lowCut(&AllData::ReverbLowCut, 0)},
        {"reverb high cut", [] { return page<Effect>()->lineEdit(1); },
         highCut(&AllData::ReverbHighCut, EffectItemReverbHighCut, effectSlider(1))},
        {"echo low cut", [] { return page<Effect>()->lineEdit(2); }, lowCut(&AllData::EchoLowCut, 2)},
        {"echo high cut", [] { return page<Effect>()->lineEdit(3); },
         highCut(&AllData::EchoHighCut, EffectItemEchoHighCut, effectSlider(3))},
        {"save slot", saveSlotEdit, noParameter()},
        {"microphone H-curve", [] { return page<Microphone>()->lineEdit(0); },
         plainByte(&AllData::MicHCurve, GroupMic, MicItemHCurve, 0, 3, micSlider(0), "dB")},
    };
    return list;
}

const std::vector<Invariant> &rules()
{
    static const std::vector<Invariant> list = {
        {"music volume under its maximum", [] { return AllData::MusicVolume <= AllData::MusicMaxVolume; }},
        {"microphone volume under its maximum", [] { return AllData::MicVolume <= AllData::MicMaxVolume; }},
        {"effect volume under its maximum", [] { return AllData::EffectVolume <= AllData::EffectMaxVolume; }},
        {"music power-on volume under its maximum", [] { return AllData::MusicPowerOnVolume <= AllData::MusicMaxVolume; }},
        {"microphone power-on volume under its maximum", [] { return AllData::MicPowerOnVolume <= AllData::MicMaxVolume; }},
        {"effect power-on volume under its maximum", [] { return AllData::EffectPowerOnVolume <= AllData::EffectMaxVolume; }},
        {"subwoofer high pass at or below its low pass", [] { return AllData::SubHighPass <= AllData::SubLowPass; }},
        {"microphone low cut on its scale (20..200 Hz)", [] { return AllData::MicLowCut >= 0 && AllData::MicLowCut <= 155; }},
        {"effect low cuts on their scale (20..1001 Hz)",
         [] { return qMin(AllData::ReverbLowCut, AllData::EchoLowCut) >= 0 && qMax(AllData::ReverbLowCut, AllData::EchoLowCut) <= 472; }},
        {"effect high cuts on their scale (4..18 kHz)",
         [] { return qMin(AllData::ReverbHighCut, AllData::EchoHighCut) >= 0 && qMax(AllData::ReverbHighCut, AllData::EchoHighCut) <= 1400; }},
    };
    return list;
}

// One key press and release per character, as a keyboard gives them: the
// few control characters as their keys, every other character as the text
// of a key.
void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        int key = Qt::Key_unknown;
        switch (c.unicode()) {
        case '\b': key = Qt::Key_Backspace; break;
        case '\t': key = Qt::Key_Tab; break;
        case '\r': key = Qt::Key_Return; break;
        case 0x7F: key = Qt::Key_Delete; break;
        case 0x1B: key = Qt::Key_Escape; break;
        default:
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                key = c.toUpper().unicode();
        }
        const QString keyText = c.isPrint() ? QString(c) : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, keyText);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Types the keys and then Return; what Return finishes is checked.
void finishEdit(const TypedField &field, const QString &keys)
{
    Edit e{field.edit(), QString(), QString(), ModelSnapshot::take(), QString()};
    e.before = e.edit->text();
    panel->clearRecords();
    typeKeys(e.edit, keys);
    e.typed = e.edit->text();
    e.where = QStringLiteral("%1, typed \"%2\" (showing \"%3\"): ").arg(QLatin1String(field.name), keys, e.typed);
    typeKeys(e.edit, QStringLiteral("\r"));
    FuzzApplication::settle();
    FuzzApplication::require(panel->prompts == 0 && panel->messageBoxes.isEmpty(), e.where + QStringLiteral("a prompt"));
    field.rule(e);
    for (const Invariant &rule : rules())
        FuzzApplication::require(rule.holds(), e.where + QStringLiteral("broke the rule: ") + QLatin1String(rule.name));
}

const TypedField &fieldOf(char picker)
{
    const int count = int(fields().size());
    return fields()[size_t(((static_cast<unsigned char>(picker) - 'A') % count + count) % count)];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    panel = PanelFixture::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    panel->startState.restore();
    // The pages show the start values again: an edit's field and slider
    // start where they started for every other input.
    strip()->refresh();
    page<Music>()->refresh();
    page<Microphone>()->refresh();
    page<SubwooferOut>()->refresh();
    page<CentreOut>()->refresh();
    page<Effect>()->refresh();
    FuzzApplication::settle();
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &line : input.split('\n')) {
        if (line.isEmpty())
            continue;
        const TypedField &field = fieldOf(line[0]);
        QLineEdit *edit = field.edit();
        // The user can empty a field only where they can type.
        if (edit->isEnabled())
            edit->clear();
        // A Return among the keys finishes an edit there and then.
        for (const QString &keys : QString::fromUtf8(line.mid(1)).left(MaxTyped).split('\r'))
            finishEdit(field, keys);
    }
    return 0;
}
