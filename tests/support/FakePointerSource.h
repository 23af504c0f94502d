#pragma once

#include "platform/pointer/PointerSource.h"

// A pointer the test moves by hand; it reports a move only while watched, as a real one does.
class FakePointerSource final : public PointerSource {
public:
    explicit FakePointerSource(bool available = true) : m_available(available) {}

    bool isAvailable() const override { return m_available; }
    QString unavailableReason() const override {
        return m_available ? QString() : QStringLiteral("no X11 display (test)");
    }
    QPoint position() const override { return m_position; }
    void startWatching() override {
        if (!m_watching)
            ++m_starts;
        m_watching = true;
    }
    void stopWatching() override { m_watching = false; }
    bool isWatching() const override { return m_watching; }

    // Puts the pointer at position; while watched, the move is reported.
    void moveTo(QPoint position) {
        m_position = position;
        if (m_watching)
            emit moved();
    }
    // Puts the pointer at position as a warp does: no device moved, so no move is reported.
    void warpTo(QPoint position) { m_position = position; }
    // How many times watching began.
    int starts() const { return m_starts; }

private:
    bool m_available;
    QPoint m_position{0, 0};
    bool m_watching = false;
    int m_starts = 0;
};
