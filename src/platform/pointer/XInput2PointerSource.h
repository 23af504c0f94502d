#pragma once

#include "platform/pointer/PointerSource.h"

#include <QByteArray>

class QSocketNotifier;
typedef struct _XDisplay Display;

// Pointer motion from the X server's XInput2 raw motion events, which reach the root window
// whichever application the pointer is over. Raw events carry no position, so position() asks
// the server through Qt's own connection, which also maps it into logical coordinates.
// Uses a display connection of its own; main thread only.
class XInput2PointerSource final : public PointerSource {
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit XInput2PointerSource(const QByteArray &displayName = QByteArray(), QObject *parent = nullptr);
    ~XInput2PointerSource() override;

    bool isAvailable() const override { return m_display != nullptr; }
    QString unavailableReason() const override { return m_unavailableReason; }
    QPoint position() const override;
    void startWatching() override;
    void stopWatching() override;
    bool isWatching() const override { return m_watching; }

private:
    void selectRawMotion(bool on);
    void readEvents();

    Display *m_display = nullptr;
    int m_xiOpcode = 0;
    QSocketNotifier *m_notifier = nullptr;
    bool m_watching = false;
    QString m_unavailableReason;
};
