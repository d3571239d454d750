#pragma once

#include "deviceaddress.h"
#include "eqchannelrecord.h"
#include "frametype.h"

#include <QByteArray>
#include <QFont>
#include <QString>

class Chartview;

// The process-wide parameter model: one static per device parameter, the
// five equaliser records, the user-interface state several pages share, and
// the builders for every device frame, reply marker and parameter image.
// Everything except DeviceIp and DevicePort is touched from the GUI thread
// only; those two are read by the link thread and never change.
class AllData
{
public:
    AllData();

    // ---- device parameters ----
    static int MusicVolume;
    static int MusicOutLimit;
    static int MusicExciter;
    static int MusicKey;
    static int MusicInput;
    static int MicVolume;
    static int MicLowCut;
    static int MicFeedback;
    static int MicHCurve;
    static int EffectVolume;
    static int ReverbLowCut;
    static int ReverbHighCut;
    static int EchoLowCut;
    static int EchoHighCut;
    static int EffectMode;
    static int Effect1Values[10];
    static int Effect2Values[10];
    static int CentreMusicVolume;
    static int CentreMicVolume;
    static int CentreEffectIn;
    static int SubHighPass;
    static int SubLowPass;
    static int SubMicOnVolume;
    static int SubVolume;
    static int SubInvert;
    static int MusicPowerOnVolume;
    static int MusicMaxVolume;
    static int MicPowerOnVolume;
    static int MicMaxVolume;
    static int EffectPowerOnVolume;
    static int EffectMaxVolume;
    static int Mute;
    static int PanelLock;
    static int CurrentMode;
    static int SystemValue1;
    static int SystemValue2;
    static int SystemValue3;
    static int SystemValue4;
    static int SystemValue5;
    static int SystemValue6;

    // ---- shared user-interface state ----
    static int CurrentChannel;
    static int Language;
    static bool CommandPending;
    static bool FactoryResetPending;
    static int WindowState;
    static int MainFormCount;
    static Chartview *Charts[ChannelCount];
    static EqChannelRecord EqChannels[ChannelCount];
    static QByteArray ImageBuffer;
    static QString DeviceIp;
    static QString DevicePort;
    static QString StyleNormal;
    static QString StyleSelected;
    static QFont IconFont;

    // ---- start-up and equaliser defaults ----
    // Puts every static above back to its value at program start (the
    // records empty until init() fills them).
    static void setStartValues();
    static void init();
    static void resetChannelBands(int channel);

    // ---- chart bridges (defined with the response chart, in vm_chart) ----
    static void updateChart(int channel);
    static void setChartBandFreq(int band, int hz, int channel, bool apply);
    static void setChartBandGain(int band, float db, int channel, bool apply);
    static void setChartBandQ(int band, float q, int channel, bool apply);

    // ---- frames, markers and scalings ----
    // Where a frame's body starts: after the six-byte prefix and the length
    // byte (the image load aside, which has no length byte).
    static constexpr int FrameBodyOffset = 7;
    static QByteArray makeFrame(int type, int group, int item, float value,
                                float gain = -1, int freq = -1,
                                int x1 = -1, int x2 = -1, int x3 = -1);
    static QByteArray makeFlag(int p1, int kind, int p3, int p4);
    static QByteArray wrapFrame(int length, const char *body);
    static QByteArray makeReadRequest(int block);
    static QByteArray makeShortFrame(int first, int second, int fourth);
    static int freqFromIndex(int index);
    static int indexFromFreq(int hz);
    static int gainToByte(int tenths);
    static int gainFromByte(int byte);
    static int qToByte(float q);
    static float rawToDb(double x);
    static float rawToDb(float x);
    static float dbToRaw(float x);
    static int identity(int x);

    // ---- parameter image and files ----
    static QByteArray saveImage();
    static void loadImage(QByteArray image);
    static QByteArray makeImageFrame();
    // Replaces the file only once every byte is written; false otherwise,
    // and whatever was there before is left untouched.
    static bool writeFile(const QString &path, const QByteArray &data);
    // Reads at most maxBytes from an existing file, opened read-only.
    static bool readFile(const QString &path, QByteArray *data, qint64 maxBytes);

    // ---- INI settings ----
    static bool readSetting(QString file, QString key, QString *value);
    static bool writeSetting(QString file, QString key, QString value);
};
