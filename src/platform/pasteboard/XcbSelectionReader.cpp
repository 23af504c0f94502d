#include "platform/pasteboard/XcbSelectionReader.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <cstdlib>
#include <utility>
#include <xcb/xcbext.h>

namespace {
Q_LOGGING_CATEGORY(lcSelectionReader, "tarvo.platform")

// Where the owner is asked to put the text, on a window of each request's own.
constexpr const char *kPropertyName = "TARVO_SELECTION";
} // namespace

struct XcbSelectionReader::Transfer {
    TextCallback callback;
    xcb_atom_t selection = 0;
    xcb_window_t window = 0;
    xcb_atom_t target = 0;
    qsizetype maxBytes = 0;
    QByteArray data;
    bool incremental = false;
    // A property read is on its way; a part that arrives meanwhile is read after it.
    bool reading = false;
    bool partWaiting = false;
    unsigned int readSequence = 0;
    Scheduler::TaskId timeout = 0;
};

XcbSelectionReader::XcbSelectionReader(Scheduler &scheduler, const QByteArray &displayName, QObject *parent)
    : QObject(parent), m_scheduler(scheduler) {
    int screenNumber = 0;
    xcb_connection_t *connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        qCInfo(lcSelectionReader) << "cannot open the X display to read selections";
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = screens.data->root;
    m_utf8String = atom("UTF8_STRING");
    m_incr = atom("INCR");
    m_property = atom(kPropertyName);
    if (!m_utf8String || !m_incr || !m_property) {
        disconnectFromServer();
        return;
    }
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XcbSelectionReader::readEvents);
}

XcbSelectionReader::~XcbSelectionReader() {
    if (m_transfer) {
        m_scheduler.cancel(m_transfer->timeout);
        delete std::exchange(m_transfer, nullptr);
    }
    disconnectFromServer();
}

void XcbSelectionReader::disconnectFromServer() {
    delete std::exchange(m_notifier, nullptr);
    if (m_connection)
        xcb_disconnect(std::exchange(m_connection, nullptr));
}

xcb_atom_t XcbSelectionReader::atom(const QByteArray &name) {
    const auto known = m_atoms.constFind(name);
    if (known != m_atoms.constEnd())
        return *known;
    // Atoms come from the server, which answers at once whoever owns what.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr);
    const xcb_atom_t value = reply ? reply->atom : 0;
    std::free(reply);
    if (value)
        m_atoms.insert(name, value);
    // Waiting for the reply may have taken events off the socket, where the notifier no
    // longer sees them.
    if (m_notifier)
        QMetaObject::invokeMethod(this, &XcbSelectionReader::readEvents, Qt::QueuedConnection);
    return value;
}

void XcbSelectionReader::requestText(const QByteArray &selection, qsizetype maxBytes, TextCallback callback) {
    if (m_transfer)
        finish(false);
    const xcb_atom_t selectionAtom = m_connection ? atom(selection) : 0;
    if (!selectionAtom) {
        callback(QString(), false);
        return;
    }
    m_transfer = new Transfer;
    m_transfer->callback = std::move(callback);
    m_transfer->selection = selectionAtom;
    m_transfer->maxBytes = std::max<qsizetype>(0, maxBytes);
    // A window per request: a late answer meant for an earlier one has nowhere to land.
    m_transfer->window = xcb_generate_id(m_connection);
    const quint32 eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, 0, m_transfer->window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
    convert(m_utf8String);
}

void XcbSelectionReader::convert(xcb_atom_t target) {
    m_transfer->target = target;
    xcb_convert_selection(m_connection, m_transfer->window, m_transfer->selection, target, m_property,
                          XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    armTimeout();
}

void XcbSelectionReader::armTimeout() {
    m_scheduler.cancel(m_transfer->timeout);
    m_transfer->timeout = m_scheduler.schedule(kAnswerTimeoutMs, [this] {
        m_transfer->timeout = 0;
        qCWarning(lcSelectionReader) << "the selection's owner did not answer in time";
        m_transfer->data.clear();
        finish(false);
    });
}

void XcbSelectionReader::readEvents() {
    if (!m_connection)
        return;
    // The reply and the events may both already sit in the connection's buffer, where the
    // socket no longer signals them: take everything before waiting again.
    bool progress = true;
    while (progress && m_connection) {
        progress = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            progress = true;
            handleEvent(event);
            std::free(event);
            if (!m_connection)
                return;
        }
        if (m_transfer && m_transfer->reading) {
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            if (xcb_poll_for_reply(m_connection, m_transfer->readSequence, &reply, &error)) {
                progress = true;
                m_transfer->reading = false;
                handleProperty(static_cast<const xcb_get_property_reply_t *>(reply));
                std::free(reply);
                std::free(error);
            }
        }
    }
    if (m_connection && xcb_connection_has_error(m_connection)) {
        qCWarning(lcSelectionReader) << "lost the X display; selections are no longer read";
        disconnectFromServer();
        if (m_transfer) {
            m_transfer->data.clear();
            finish(false);
        }
    }
}

void XcbSelectionReader::handleEvent(const xcb_generic_event_t *event) {
    if (!m_transfer)
        return;
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        if (notify->requestor != m_transfer->window || m_transfer->reading || m_transfer->incremental)
            return;
        if (notify->property == XCB_NONE) {
            // Older owners know only Latin-1 text.
            if (m_transfer->target == m_utf8String)
                convert(XCB_ATOM_STRING);
            else
                finish(false);
            return;
        }
        readProperty();
        return;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window != m_transfer->window || notify->atom != m_property ||
            notify->state != XCB_PROPERTY_NEW_VALUE || !m_transfer->incremental)
            return;
        if (m_transfer->reading)
            m_transfer->partWaiting = true;
        else
            readProperty();
        return;
    }
    default:
        return;
    }
}

void XcbSelectionReader::readProperty() {
    // One unit past the room left tells whether the text goes on beyond the limit.
    const qsizetype room = m_transfer->maxBytes - m_transfer->data.size();
    const quint32 units = quint32(room / 4 + 1);
    // Deleting what was read asks the owner of a long text for its next part.
    const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 1, m_transfer->window, m_property,
                                                              XCB_GET_PROPERTY_TYPE_ANY, 0, units);
    m_transfer->reading = true;
    m_transfer->partWaiting = false;
    m_transfer->readSequence = cookie.sequence;
    xcb_flush(m_connection);
}

void XcbSelectionReader::handleProperty(const xcb_get_property_reply_t *reply) {
    Transfer &transfer = *m_transfer;
    if (!reply) {
        transfer.data.clear();
        finish(false);
        return;
    }
    if (reply->type == m_incr && !transfer.incremental) {
        // The owner sends a long text in parts, each once the previous one is deleted.
        transfer.incremental = true;
        armTimeout();
        if (transfer.partWaiting)
            readProperty();
        return;
    }
    const int length = xcb_get_property_value_length(reply);
    if (length > 0 && reply->format != 8) {
        transfer.data.clear(); // not text
        finish(false);
        return;
    }
    transfer.data.append(static_cast<const char *>(xcb_get_property_value(reply)), length);
    if (transfer.data.size() > transfer.maxBytes || reply->bytes_after > 0) {
        transfer.data.truncate(transfer.maxBytes);
        finish(true);
        return;
    }
    if (!transfer.incremental || length == 0) {
        finish(false); // all of it, or the empty part that ends a long text
        return;
    }
    armTimeout();
    if (transfer.partWaiting)
        readProperty();
}

void XcbSelectionReader::finish(bool truncated) {
    Transfer *transfer = std::exchange(m_transfer, nullptr);
    m_scheduler.cancel(transfer->timeout);
    if (m_connection) {
        // An owner still sending parts finds the window gone and stops.
        xcb_destroy_window(m_connection, transfer->window);
        xcb_flush(m_connection);
    }
    const QString text = transfer->target == XCB_ATOM_STRING ? QString::fromLatin1(transfer->data)
                                                             : QString::fromUtf8(transfer->data);
    const TextCallback callback = std::move(transfer->callback);
    delete transfer;
    callback(text, truncated);
}
