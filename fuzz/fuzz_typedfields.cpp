// Numbers typed into the pages' text fields. An input is a run of edits,
// one a line: the first byte picks the field, the rest is typed into it
// key by key (as UTF-8 text, at most MaxTyped characters) after the field
// was emptied, and Return ends the edit (a carriage return among the keys
// ends one there and then). After each edit:
//  - an edit that sends nothing changes nothing in the model;
//  - an edit that sends sends only its field's own ByteValue message, with
//    the value the model now holds, which is the number the field shows
//    (as its validator reads it) and lies in the validator's range;
//  - a band table's field sends only its band's message, with the band's
//    values as the model now holds them, and shows the value it stored,
//    which lies in the field's range;
//  - besides the field's own value only the values its entry names may
//    move (a lower maximum pulls a volume down), and every rule of the
//    pages still holds.
// A new field is one line in fields(); a new rule one line in rules().

#include "alldata.h"
#include "bandvalues.h"
#include "bandwidgetlookup.h"
#include "deviceaddress.h"
#include "devicemessage.h"
#include "form1.h"
#include "fuzzapplication.h"
#include "maincontrol.h"
#include "mainview.h"
#include "modelsnapshot.h"
#include "mylineedit.h"
#include "panelfixture.h"
#include "systemcontrol.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QApplication>
#include <QKeyEvent>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr int MaxTyped = 24;

PanelFixture *panel = nullptr;

// A band table's field: the band's value it edits in a channel's record,
// how the field shows it (the unit, and model steps per unit) and its range.
struct BandValue {
    int channel = -1;
    int band = 0;
    float (EqChannelRecord::*values)[MaxBands] = nullptr;
    const char *unit = "";
    float perUnit = 1;
    float low = 0;
    float high = 0;
};

struct TypedField {
    const char *name;
    std::function<QLineEdit *()> edit;
    int *value; // the model value the field edits (none for a band field)
    int group;  // address of the field's ByteValue message, or its band group
    int item;
    std::vector<int *> alsoMoves;
    BandValue band = {};
};

struct Rule {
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

// The form of the band table on a channel's tab.
const Ui_Form1 *bandTable(int channel)
{
    const QWidget *tab = panel->view()->findChild<QWidget *>(QStringLiteral("tab_%1").arg(channel));
    return tab->findChild<Form1 *>()->ui;
}

const std::vector<TypedField> &fields()
{
    static const std::vector<TypedField> list = {
        {"strip music volume", [] { return strip()->lineEdit(0); }, &AllData::MusicVolume, GroupMusic, MusicItemVolume, {}},
        {"strip microphone volume", [] { return strip()->lineEdit(1); }, &AllData::MicVolume, GroupMic, MicItemVolume, {}},
        {"strip effect volume", [] { return strip()->lineEdit(2); }, &AllData::EffectVolume, GroupEffect, EffectItemVolume, {}},
        {"music maximum", [] { return settings()->lineEdit(0); }, &AllData::MusicMaxVolume, GroupSystem, SystemItemMusicMaxVolume, {&AllData::MusicVolume}},
        {"microphone maximum", [] { return settings()->lineEdit(1); }, &AllData::MicMaxVolume, GroupSystem, SystemItemMicMaxVolume, {&AllData::MicVolume}},
        {"effect maximum", [] { return settings()->lineEdit(2); }, &AllData::EffectMaxVolume, GroupSystem, SystemItemEffectMaxVolume, {&AllData::EffectVolume}},
        {"music power-on volume", [] { return settings()->lineEdit(3); }, &AllData::MusicPowerOnVolume, GroupSystem, SystemItemMusicPowerOnVolume, {}},
        {"microphone power-on volume", [] { return settings()->lineEdit(4); }, &AllData::MicPowerOnVolume, GroupSystem, SystemItemMicPowerOnVolume, {}},
        {"effect power-on volume", [] { return settings()->lineEdit(5); }, &AllData::EffectPowerOnVolume, GroupSystem, SystemItemEffectPowerOnVolume, {}},
        {"music band 2 frequency", [] { return bandWidgetLookup.freqEdit(1, bandTable(ChannelMusic)); }, nullptr, GroupMusic, 0, {}, {ChannelMusic, 1, &EqChannelRecord::freq, "Hz", 1, 20, 20000}},
        {"music band 2 Q", [] { return bandWidgetLookup.qEdit(1, bandTable(ChannelMusic)); }, nullptr, GroupMusic, 0, {}, {ChannelMusic, 1, &EqChannelRecord::q, "", 1, 0.3f, 15}},
        {"music band 2 gain", [] { return bandWidgetLookup.gainEdit(1, bandTable(ChannelMusic)); }, nullptr, GroupMusic, 0, {}, {ChannelMusic, 1, &EqChannelRecord::gain, "dB", 10, -120, 120}},
    };
    return list;
}

const std::vector<Rule> &rules()
{
    static const std::vector<Rule> list = {
        {"music volume under its maximum", [] { return AllData::MusicVolume <= AllData::MusicMaxVolume; }},
        {"microphone volume under its maximum", [] { return AllData::MicVolume <= AllData::MicMaxVolume; }},
        {"effect volume under its maximum", [] { return AllData::EffectVolume <= AllData::EffectMaxVolume; }},
        {"music power-on volume under its maximum", [] { return AllData::MusicPowerOnVolume <= AllData::MusicMaxVolume; }},
        {"microphone power-on volume under its maximum", [] { return AllData::MicPowerOnVolume <= AllData::MicMaxVolume; }},
        {"effect power-on volume under its maximum", [] { return AllData::EffectPowerOnVolume <= AllData::EffectMaxVolume; }},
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

// What a band field's edit that sent must have done.
void requireBandEdit(const TypedField &field, const QLineEdit *edit, const ModelSnapshot &before,
                     const ModelSnapshot &after, const QString &where)
{
    const BandValue &b = field.band;
    const EqChannelRecord &record = AllData::EqChannels[b.channel];
    const float stored = (record.*b.values)[b.band];
    const DeviceMessage wanted = DeviceMessage::eqBand(field.group, b.band, record.q[b.band], record.gain[b.band],
                                                       BandValues::wholeHz(record.freq[b.band]));
    for (const DeviceMessage &m : qAsConst(panel->sent)) {
        FuzzApplication::require(m.flag == wanted.flag && m.frame == wanted.frame,
                                 where + QStringLiteral("sent %1").arg(QString::fromLatin1(m.frame.toHex(' '))));
    }
    const QString unit = QLatin1String(b.unit);
    const QString text = edit->text();
    bool number = false;
    const double shown = text.left(text.size() - unit.size()).toDouble(&number) * b.perUnit;
    FuzzApplication::require(text.endsWith(unit) && number && qAbs(shown - stored) <= 1e-4 * qMax(1.0, qAbs(shown)),
                             where + QStringLiteral("the field shows \"%1\", the model holds %2").arg(text).arg(stored));
    FuzzApplication::require(stored >= b.low && stored <= b.high,
                             where + QStringLiteral("%1 is outside the field's range").arg(stored));
    ModelSnapshot allowed = before;
    (allowed.records[b.channel].*b.values)[b.band] = stored;
    const QString difference = after.differenceFrom(allowed);
    FuzzApplication::require(difference.isEmpty(), where + difference);
}

// Types the keys and then Return; what Return finishes is checked.
void finishEdit(const TypedField &field, const QString &keys)
{
    const ModelSnapshot before = ModelSnapshot::take();
    QLineEdit *edit = field.edit();
    panel->clearRecords();
    typeKeys(edit, keys);
    const QString shown = edit->text();
    const QString where = QStringLiteral("%1, typed \"%2\" (showing \"%3\"): ").arg(QLatin1String(field.name), keys, shown);
    typeKeys(edit, QStringLiteral("\r"));
    FuzzApplication::settle();
    const ModelSnapshot after = ModelSnapshot::take();
    FuzzApplication::require(panel->prompts == 0 && panel->messageBoxes.isEmpty(),
                             where + QStringLiteral("a prompt"));

    if (panel->sent.isEmpty()) {
        const QString difference = after.differenceFrom(before);
        FuzzApplication::require(difference.isEmpty(), where + QStringLiteral("nothing sent, yet ") + difference);
    } else if (field.band.values) {
        requireBandEdit(field, edit, before, after, where);
    } else {
        const DeviceMessage wanted = DeviceMessage::byteValue(field.group, field.item, *field.value);
        for (const DeviceMessage &m : qAsConst(panel->sent)) {
            FuzzApplication::require(m.flag == wanted.flag && m.frame == wanted.frame,
                                     where + QStringLiteral("sent %1").arg(QString::fromLatin1(m.frame.toHex(' '))));
        }
        const auto *validator = qobject_cast<const QIntValidator *>(edit->validator());
        if (validator) {
            bool number = false;
            // Return lets the validator tidy the text first (group separators
            // go); the field then shows the number that was taken.
            const int accepted = validator->locale().toInt(edit->text().trimmed(), &number);
            FuzzApplication::require(number && accepted == *field.value,
                                     where + QStringLiteral("the field shows \"%1\", the model holds %2")
                                                 .arg(edit->text()).arg(*field.value));
            FuzzApplication::require(*field.value >= validator->bottom() && *field.value <= validator->top(),
                                     where + QStringLiteral("%1 is outside the field's range").arg(*field.value));
        }
        ModelSnapshot allowed = before;
        allowed.value(field.value) = *field.value;
        for (int *moved : field.alsoMoves)
            allowed.value(moved) = *moved;
        const QString difference = after.differenceFrom(allowed);
        FuzzApplication::require(difference.isEmpty(), where + difference);
    }
    for (const Rule &rule : rules())
        FuzzApplication::require(rule.holds(), where + QStringLiteral("broke the rule: ") + QLatin1String(rule.name));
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
    strip()->refresh();
    FuzzApplication::settle();
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &line : input.split('\n')) {
        if (line.isEmpty())
            continue;
        const TypedField &field = fields()[static_cast<unsigned char>(line[0]) % fields().size()];
        field.edit()->clear();
        // A Return among the keys finishes an edit there and then.
        for (const QString &keys : QString::fromUtf8(line.mid(1)).left(MaxTyped).split('\r'))
            finishEdit(field, keys);
    }
    return 0;
}
