#include "music.h"
#include "ui_music.h"

#include "alldata.h"
#include "mapperconnector.h"
#include "paneldebug.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int FlattestKey = 0;
constexpr int NaturalKey = 5;
constexpr int SharpestKey = 10;

bool isKey(int key)
{
    return key >= FlattestKey && key <= SharpestKey;
}

// What the output limit's field shows for each slider position.
QString outLimitText(int value)
{
    static const char *const texts[] = {"OFF", "0.775V", "1V", "1.2V", "1.5V", "1.75V", "2V"};
    constexpr int count = int(sizeof(texts) / sizeof(texts[0]));
    return value >= 0 && value < count ? QString::fromLatin1(texts[value]) : QString();
}

// The forms' UI family has no natural sign, and the face Qt falls back to
// draws it as a thin sliver, shorter than the sharp button's "#". FreeSans
// holds it in bold, full size; the form's family stays first, for a system
// whose UI family has the sign.
void drawNaturalSignWhole(QPushButton *button)
{
    QFont font = button->font();
    font.setFamilies({font.family(), QStringLiteral("FreeSans")});
    button->setFont(font);
}

} // namespace

Music::Music(QWidget *parent)
    : QWidget(parent)
    , PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
        emit CommunicationWrite(flag, frame);
    })
    , ui(new Ui::Music)
{
    ui->setupUi(this);
    drawNaturalSignWhole(ui->pushButton_Normal_Tone);

    styleOnOffSwitch(ui->widget_ONOFF);

    QList<QObject *> buttons;
    for (QPushButton *button : inputButtons())
        buttons << button;
    inputMapper = mapRow(this, buttons, &MapperConnector::mapClicked, SLOT(button_input_slot(int)));

    connectToLink(this);
    connect(ui->widget_ONOFF, SIGNAL(checkedChanged(bool)), this,
            SLOT(OnOffCheckedChanged_slot(bool)));

    keyNames = QStringList{QStringLiteral("b5"), QStringLiteral("b4"), QStringLiteral("b3"),
                           QStringLiteral("b2"), QStringLiteral("b1"), QStringLiteral("<>"),
                           QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3"),
                           QStringLiteral("#4"), QStringLiteral("#5")};

    // A display only: the slider sets the limit.
    ui->lineEdit->setEnabled(false);
}

Music::~Music()
{
    delete ui;
}

QList<QPushButton *> Music::inputButtons() const
{
    return {ui->pushButton_input_1, ui->pushButton_input_2, ui->pushButton_input_3,
            ui->pushButton_input_4, ui->pushButton_input_5, ui->pushButton_input_6,
            ui->pushButton_input_7, ui->pushButton_input_8, ui->pushButton_input_9};
}

QPushButton *Music::inputButton(int index) const
{
    return itemAt(inputButtons(), index);
}

void Music::button_input_slot(int num)
{
    const int value = num + 1;
    if (value == AllData::MusicInput || !inputButton(num))
        return;
    AllData::MusicInput = value;
    markChoice(inputButtons(), num);
    sendByteValue(GroupSystem, SystemItemMusicInput, value);
}

void Music::on_horizontalSlider_valueChanged(int value)
{
    AllData::MusicOutLimit = value;
    ui->lineEdit->setText(outLimitText(value));
    if (sendByteValue(GroupMusic, MusicItemOutLimit, value))
        qCDebug(panelDebug, "music_limit  %d", value);
}

void Music::on_lineEdit_editingFinished()
{
    // The field is a display and never finishes an edit.
}

void Music::OnOffCheckedChanged_slot(bool checked)
{
    AllData::MusicExciter = checked ? 255 : 0;
    sendByteValue(GroupMusic, MusicItemExciter, AllData::MusicExciter);
}

int Music::currentKey()
{
    if (!isKey(AllData::MusicKey)) {
        AllData::MusicKey = NaturalKey;
        lastFlat = -1;
        lastSharp = -1;
    }
    return AllData::MusicKey;
}

void Music::sendKey(int key)
{
    sendByteValue(GroupSystem, SystemItemMusicKey, key);
}

// One press of the flat (step -1) or the sharp (step +1) button. Coming from
// the other side first remembers where that side was left and starts from
// the natural key; the side's own memory then takes the place of the step.
// Beyond the last key of the side the walk starts again at its first.
void Music::stepKey(int step)
{
    if (noSend)
        return;
    const bool flat = step < 0;
    int &ownMemory = flat ? lastFlat : lastSharp;
    int &otherMemory = flat ? lastSharp : lastFlat;
    QPushButton *own = flat ? ui->pushButton_Failing_Tone : ui->pushButton_Raising_Tone;
    QPushButton *other = flat ? ui->pushButton_Raising_Tone : ui->pushButton_Failing_Tone;

    const int key = currentKey();
    if (flat ? key > NaturalKey : key < NaturalKey) {
        otherMemory = key;
        AllData::MusicKey = NaturalKey;
        other->setStyleSheet(AllData::StyleNormal);
    } else if (key == NaturalKey) {
        ui->pushButton_Normal_Tone->setStyleSheet(AllData::StyleNormal);
    }
    int next = AllData::MusicKey + step;
    if (ownMemory != -1) {
        next = ownMemory;
        ownMemory = -1;
    }
    if (flat ? next < FlattestKey : next > SharpestKey)
        next = NaturalKey + step;
    AllData::MusicKey = next;
    own->setText(keyNames.at(next));
    own->setStyleSheet(AllData::StyleSelected);
    sendKey(next);
}

void Music::on_pushButton_Failing_Tone_clicked()
{
    stepKey(-1);
}

void Music::on_pushButton_Raising_Tone_clicked()
{
    stepKey(+1);
}

void Music::on_pushButton_Normal_Tone_clicked()
{
    if (noSend)
        return;
    lastFlat = -1;
    lastSharp = -1;
    ui->pushButton_Raising_Tone->setText(keyNames.at(NaturalKey + 1));
    ui->pushButton_Failing_Tone->setText(keyNames.at(NaturalKey - 1));
    ui->pushButton_Raising_Tone->setStyleSheet(AllData::StyleNormal);
    ui->pushButton_Failing_Tone->setStyleSheet(AllData::StyleNormal);
    AllData::MusicKey = NaturalKey;
    ui->pushButton_Normal_Tone->setStyleSheet(AllData::StyleSelected);
    sendKey(NaturalKey);
}

void Music::refresh()
{
    FlagScope refreshing(noSend);
    markChoice(inputButtons(), AllData::MusicInput - 1);
    ui->horizontalSlider->setValue(AllData::MusicOutLimit);
    refreshSwitch(ui->widget_ONOFF, AllData::MusicExciter != 0);

    const int key = AllData::MusicKey;
    const QList<QPushButton *> keyButtons = {ui->pushButton_Failing_Tone,
                                             ui->pushButton_Normal_Tone,
                                             ui->pushButton_Raising_Tone};
    if (key >= FlattestKey && key < NaturalKey) {
        // The next flat press steps on from the key shown.
        lastFlat = key - 1;
        ui->pushButton_Failing_Tone->setText(keyNames.at(key));
        markChoice(keyButtons, 0);
    } else if (key == NaturalKey) {
        markChoice(keyButtons, 1);
    } else if (key > NaturalKey && key <= SharpestKey) {
        // 11 after the sharpest key: the press wraps it to the first.
        lastSharp = key + 1;
        ui->pushButton_Raising_Tone->setText(keyNames.at(key));
        markChoice(keyButtons, 2);
    } else {
        // A key no button can show: none is marked, and the next flat or
        // sharp press starts from the natural key.
        markChoice(keyButtons, -1);
        lastFlat = -1;
        lastSharp = -1;
    }
}

void Music::retranslate()
{
    ui->label_3->setText(QLabel::tr("音乐变调："));
    ui->label_4->setText(QLabel::tr("音乐输入："));
    ui->pushButton_input_3->setText(QLabel::tr("蓝牙"));
    ui->pushButton_input_8->setText(QLabel::tr("光纤"));
}
