#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class MVMouseInfoItem;
class QSettings;

// The user's preferences and the mouse record. The switches, colours, enlargement factor and
// the version not to remind of are written through to the preferences store; the rest lives
// in memory for this run.
class MVUserInfoData {
public:
    // Receives the usage event of a switch the user changed; the application hands it on to
    // the statistics service.
    using UsageEventReporter =
        std::function<void(const QString &typeId, const QString &name, const QString &info)>;

    // The application's instance over the standard preferences store, created once on first use.
    static MVUserInfoData *sharedMVUserInfoData();

    // Reads the stored preferences from `store`, which must outlive this object.
    explicit MVUserInfoData(QSettings *store);
    ~MVUserInfoData();

    MVUserInfoData(const MVUserInfoData &) = delete;
    MVUserInfoData &operator=(const MVUserInfoData &) = delete;

    void setUsageEventReporter(UsageEventReporter reporter);

    bool bootUpSwitch() const { return m_bootUpSwitch; }
    // Whether the switch was ever stored (false on a first start).
    bool hasBootUpSwitch() const;
    void setBootUpSwitch(bool on);
    bool wordInputSwitch() const { return m_wordInputSwitch; }
    void setWordInputSwitch(bool on);
    bool sprtPuncSwitch() const { return m_sprtPuncSwitch; }
    void setSprtPuncSwitch(bool on);
    // On: the magnifier's instructions are not shown again.
    bool MagnifyingSwitch() const { return m_MagnifyingSwitch; }
    void setMagnifyingSwitch(bool on);
    QColor captionWordColor() const { return m_captionWordColor; }
    void setCaptionWordColor(const QColor &color);
    QColor digitalLaserColor() const { return m_digitalLaserColor; }
    void setDigitalLaserColor(const QColor &color);

    // Created on first use and never replaced, so it keeps the last device's values.
    MVMouseInfoItem *mouseInfoItem() const;

    double largeNum() const { return m_largeNum; }
    void setLargeNum(double largeNum);
    QString logFilepath() const { return m_logFilepath; }
    void setLogFilepath(const QString &path) { m_logFilepath = path; }
    // Region text the server gave for this computer's address ("中国" when unknown).
    QString netIPAddress() const { return m_netIPAddress; }
    void setNetIPAddress(const QString &region) { m_netIPAddress = region; }
    QString NoRemindVersion() const { return m_NoRemindVersion; }
    void setNoRemindVersion(const QString &version);

    QStringList dpiArray() const { return m_dpiArray.value_or(QStringList()); }
    void setDpiArray(const QStringList &dpiArray) { m_dpiArray = dpiArray; }

    // Replaces the DPI choices with those of mouse type 1 to 7; other types keep the list.
    void setMouseDpiArrayWithType(qint64 type);
    // The DPI choices, or the five default ones when none were set.
    QStringList getMouseDpiArray() const;
    // Conversions between the mouse's DPI code and a position in the choices, by the
    // record's mouse type.
    qint64 getIndexWithDpiNum(qint64 code) const;
    qint64 getDpiNumWithIndex(qint64 index) const;

private:
    void load();
    bool persistSwitch(bool &field, bool on, const char *key);
    void persistColor(QColor &field, const QColor &color, const char *key);
    void reportUsageEvent(const QString &typeId, const QString &name, bool on);

    QSettings *m_store;
    UsageEventReporter m_usageEventReporter;

    bool m_bootUpSwitch = false;
    bool m_wordInputSwitch = false;
    bool m_sprtPuncSwitch = true;
    bool m_MagnifyingSwitch = false;
    QColor m_captionWordColor;
    QColor m_digitalLaserColor;
    mutable std::unique_ptr<MVMouseInfoItem> m_mouseInfoItem;
    double m_largeNum = 1.5;
    QString m_logFilepath;
    QString m_netIPAddress;
    QString m_NoRemindVersion;
    std::optional<QStringList> m_dpiArray;
};
