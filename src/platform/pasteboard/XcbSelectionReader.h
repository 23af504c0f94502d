#pragma once

#include "platform/time/Scheduler.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <xcb/xcb.h>

class QSocketNotifier;

// Reads the text of an X selection on a display connection of its own without waiting for
// its owner: the request goes out, the answer comes through the event loop. An owner that
// never answers costs a time-out, not a frozen application; a huge selection is read only up
// to the caller's limit. Main thread only.
class XcbSelectionReader : public QObject {
    Q_OBJECT
public:
    // text: the selection as plain text, empty when there is none or the owner did not answer.
    // truncated: the selection held more than the bytes asked for.
    using TextCallback = std::function<void(const QString &text, bool truncated)>;

    // How long the owner may take to answer, and then between two parts of a long text.
    static constexpr qint64 kAnswerTimeoutMs = 2000;

    // An empty name means $DISPLAY.
    explicit XcbSelectionReader(Scheduler &scheduler, const QByteArray &displayName = QByteArray(),
                                QObject *parent = nullptr);
    ~XcbSelectionReader() override;

    bool isAvailable() const { return m_connection != nullptr; }

    // Asks the owner of selection ("PRIMARY", "CLIPBOARD") for its text and calls back once,
    // later; at once only when there is no display. Reads at most maxBytes bytes: a longer text
    // arrives as its first maxBytes bytes. A newer request answers an unfinished one with nothing.
    void requestText(const QByteArray &selection, qsizetype maxBytes, TextCallback callback);

private:
    struct Transfer;

    void readEvents();
    void handleEvent(const xcb_generic_event_t *event);
    void convert(xcb_atom_t target);
    void readProperty();
    void handleProperty(const xcb_get_property_reply_t *reply);
    void armTimeout();
    void finish(bool truncated);
    void disconnectFromServer();
    xcb_atom_t atom(const QByteArray &name);

    Scheduler &m_scheduler;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    QSocketNotifier *m_notifier = nullptr;
    QHash<QByteArray, xcb_atom_t> m_atoms;
    xcb_atom_t m_utf8String = 0;
    xcb_atom_t m_incr = 0;
    xcb_atom_t m_property = 0;
    Transfer *m_transfer = nullptr;
};
