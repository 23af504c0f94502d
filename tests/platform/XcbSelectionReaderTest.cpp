// Reading the PRIMARY selection on a private X server, from owners that this test plays
// itself: one that answers at once, one that sends its text in parts, one that knows only
// Latin-1 and one that never answers.
#include "platform/pasteboard/XcbSelectionReader.h"
#include "ManualScheduler.h"
#include "PrivateXServer.h"
#include "Wait.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Another X client owning PRIMARY and serving it as the test asks.
class SelectionOwner {
public:
    // Utf8 answers both UTF8_STRING and STRING. Latin1Only answers only STRING and refuses
    // UTF8_STRING with a None property. Never installs no notifier, so requests are never read.
    enum class Serving { Utf8, Latin1Only, Never };

    // partBytes of 0 always writes the text in one property. A positive value sends any longer
    // text through INCR, in parts of that many bytes.
    SelectionOwner(const QByteArray &display, const QByteArray &text, Serving serving, int partBytes = 0)
        : m_text(text), m_serving(serving), m_partBytes(partBytes) {
        m_connection = xcb_connect(display.constData(), nullptr);
        // On a failed connection the constructor stops here, leaving m_owns false, so the tests'
        // owns() assertion fails.
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        // A 1×1 input-only window; it exists only to own the selection and to be the source of the
        // replies.
        xcb_create_window(m_connection, 0, m_window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        m_utf8 = atom("UTF8_STRING");
        m_incr = atom("INCR");
        // The owner is set with CURRENT_TIME and then read back in a round trip. owns() is true
        // only if the server really made this window the owner. xcb allocates replies with malloc,
        // so they are released with free.
        xcb_set_selection_owner(m_connection, m_window, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, XCB_ATOM_PRIMARY), nullptr);
        m_owns = owner && owner->owner == m_window;
        std::free(owner);
        // A Never owner holds PRIMARY but reads no events, so a request to it goes unanswered.
        if (serving != Serving::Never) {
            m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                           QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { serve(); });
        }
    }
    // The notifier goes first, so it no longer watches the descriptor that xcb_disconnect closes.
    ~SelectionOwner() {
        m_notifier.reset();
        xcb_disconnect(m_connection);
    }
    bool owns() const { return m_owns; }
    // Parts of a long text written so far, the closing empty one included.
    int partsSent() const { return m_partsSent; }

private:
    // Interns with only_if_exists 0, so the atom is created if needed. It yields 0 when the reply
    // fails.
    xcb_atom_t atom(const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : 0;
        std::free(reply);
        return value;
    }

    void serve() {
        // Drains every queued event, because one activation of the notifier can stand for several.
        // The 0x7f mask clears the bit that marks events delivered through SendEvent, so those
        // match their type too.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const quint8 type = event->response_type & 0x7f;
            if (type == XCB_SELECTION_REQUEST)
                answer(*reinterpret_cast<xcb_selection_request_event_t *>(event));
            else if (type == XCB_PROPERTY_NOTIFY)
                nextPart(*reinterpret_cast<xcb_property_notify_event_t *>(event));
            std::free(event);
        }
    }

    // An unsupported target answers with a None property, which refuses the conversion. A long
    // text subscribes to property changes on the requestor's window, so its deletions reach
    // nextPart. It then writes INCR with the total size as one 32-bit item and starts the transfer
    // at offset 0. Any other text is written whole, 8 bits wide, typed as the requested target.
    // Example: 10000 'p' plus the 3-byte UTF-8 "終" is 10003 bytes, above 4096, so it goes in
    // parts.
    void answer(const xcb_selection_request_event_t &request) {
        xcb_atom_t property = request.property;
        const bool utf8 = request.target == m_utf8 && m_serving == Serving::Utf8;
        const bool latin1 = request.target == XCB_ATOM_STRING;
        if (!utf8 && !latin1) {
            property = XCB_NONE;
        } else if (m_partBytes > 0 && m_text.size() > m_partBytes) {
            const quint32 size = quint32(m_text.size());
            const quint32 eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(m_connection, request.requestor, XCB_CW_EVENT_MASK, &eventMask);
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, m_incr, 32,
                                1, &size);
            m_incremental = {request.requestor, property, request.target, 0};
        } else {
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                request.target, 8, quint32(m_text.size()), m_text.constData());
        }
        // The zero-initialised notify is sent with no event mask, which delivers it to the client
        // owning the requestor window. The flush is needed because no reply is awaited.
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(m_connection);
    }

    // The requestor deleted the last part: write the next, or the empty one that ends the text.
    void nextPart(const xcb_property_notify_event_t &event) {
        // Only a deletion of the active transfer's property moves it on. The owner's own writes
        // also raise NewValue notifications there, and those are ignored.
        if (!m_incremental || event.window != m_incremental->window ||
            event.atom != m_incremental->property || event.state != XCB_PROPERTY_DELETE)
            return;
        Incremental &transfer = *m_incremental;
        // With 10003 bytes and parts of 4096, the parts are 4096, 4096, 1811 and then an empty
        // one. mid past the end yields it and ends the transfer, so four parts are counted.
        const QByteArray part = m_text.mid(transfer.offset, m_partBytes);
        transfer.offset += part.size();
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, transfer.window, transfer.property,
                            transfer.target, 8, quint32(part.size()), part.constData());
        xcb_flush(m_connection);
        ++m_partsSent;
        if (part.isEmpty())
            m_incremental.reset();
    }

    // The transfer in progress: where parts are written, the type they carry, and how many bytes
    // of m_text are already sent.
    struct Incremental {
        xcb_window_t window;
        xcb_atom_t property;
        xcb_atom_t target;
        qsizetype offset;
    };

    QByteArray m_text;
    Serving m_serving;
    int m_partBytes;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_utf8 = 0;
    xcb_atom_t m_incr = 0;
    bool m_owns = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::optional<Incremental> m_incremental;
    int m_partsSent = 0;
};

struct Answer {
    QString text;
    bool truncated = false;
};

class XcbSelectionReaderTest : public ::testing::Test {
protected:
    // The reader gets the manual scheduler, so its time-outs fire only when a test advances it,
    // never by the wall clock.
    void SetUp() override {
        if (!server.start())
            GTEST_SKIP() << "Xvfb is not available";
        reader = std::make_unique<XcbSelectionReader>(scheduler, server.display());
        ASSERT_TRUE(reader->isAvailable());
    }

    // Asks for PRIMARY and waits for the answer while the event loop runs.
    std::optional<Answer> read(qsizetype maxBytes) {
        std::optional<Answer> answer;
        // The callback writes through a reference to the local answer. read waits up to 10 s and
        // returns no value if nothing came; the wait's result is left to the caller's check.
        reader->requestText("PRIMARY", maxBytes, [&answer](const QString &text, bool truncated) {
            answer = Answer{text, truncated};
        });
        waitUntil([&] { return answer.has_value(); }, 10000);
        return answer;
    }

    PrivateXServer server;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::unique_ptr<XcbSelectionReader> reader;
};

} // namespace

// Each case gets a fresh owner inside the loop, which takes PRIMARY and gives it up when destroyed
// at the end of the iteration. The limit of 20000 bytes exceeds all three texts, so none may be
// truncated.
TEST_F(XcbSelectionReaderTest, ReadsWhatTheOwnerHasInEitherEncoding) {
    const struct {
        const char *name;
        QByteArray sent;
        SelectionOwner::Serving serving;
        int partBytes;
        QString expected;
    } cases[] = {
        {"UTF-8", "今天天气很好", SelectionOwner::Serving::Utf8, 0, QStringLiteral("今天天气很好")},
        {"Latin-1 only", "caf\xe9", SelectionOwner::Serving::Latin1Only, 0, QStringLiteral("café")},
        {"in parts", QByteArray(10000, 'p') + "終", SelectionOwner::Serving::Utf8, 4096,
         QString(10000, QLatin1Char('p')) + QStringLiteral("終")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SelectionOwner owner(server.display(), c.sent, c.serving, c.partBytes);
        ASSERT_TRUE(owner.owns());
        const std::optional<Answer> answer = read(20000);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->text, c.expected);
        EXPECT_FALSE(answer->truncated);
    }
}

// With no owner the answer must still come, empty, and must leave no time-out scheduled.
TEST_F(XcbSelectionReaderTest, NoOwnerMeansNoText) {
    const std::optional<Answer> answer = read(6001);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->text.isEmpty());
    EXPECT_EQ(scheduler.pending(), 0u);
}

// A 1 MiB text against a 6001-byte limit must yield exactly 6001 characters marked truncated. In
// parts, deleting INCR brings part 1 (4096 bytes) and deleting that brings part 2 (8192 bytes in
// all, past 6001). Two parts sent means the reader did not delete the last one.
TEST_F(XcbSelectionReaderTest, AHugeSelectionIsReadOnlyUpToTheLimit) {
    const QByteArray huge(1024 * 1024, 'h');
    {
        SCOPED_TRACE("in one piece");
        SelectionOwner owner(server.display(), huge, SelectionOwner::Serving::Utf8);
        const std::optional<Answer> answer = read(6001);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->text, QString(6001, QLatin1Char('h')));
        EXPECT_TRUE(answer->truncated);
    }
    {
        SCOPED_TRACE("in parts");
        SelectionOwner owner(server.display(), huge, SelectionOwner::Serving::Utf8, 4096);
        const std::optional<Answer> answer = read(6001);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->text, QString(6001, QLatin1Char('h')));
        EXPECT_TRUE(answer->truncated);
        EXPECT_EQ(owner.partsSent(), 2) << "parts asked for beyond the limit";
    }
}

// requestText must return within 1 s without an answer while the event loop keeps running. The
// answer comes, empty, only when the scheduler reaches kAnswerTimeoutMs exactly, one millisecond
// short is not enough.
TEST_F(XcbSelectionReaderTest, AnOwnerThatNeverAnswersCostsATimeOutNotAFrozenApplication) {
    SelectionOwner silent(server.display(), "never sent", SelectionOwner::Serving::Never);
    ASSERT_TRUE(silent.owns());

    std::optional<Answer> answer;
    QElapsedTimer asking;
    asking.start();
    reader->requestText("PRIMARY", 6001, [&](const QString &text, bool truncated) {
        answer = Answer{text, truncated};
    });
    EXPECT_LT(asking.elapsed(), 1000) << "the request waited for the owner";
    EXPECT_FALSE(answer);

    // The application goes on meanwhile.
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    EXPECT_TRUE(waitUntil([&] { return timerRan; }));
    EXPECT_FALSE(answer);

    scheduler.advance(XcbSelectionReader::kAnswerTimeoutMs - 1);
    EXPECT_FALSE(answer);
    scheduler.advance(1);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->text.isEmpty());

    // A newer owner that answers is read as usual afterwards.
    SelectionOwner prompt(server.display(), "prompt", SelectionOwner::Serving::Utf8);
    const std::optional<Answer> next = read(6001);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, QStringLiteral("prompt"));
}

// The second request answers the first at once with empty text, stays open itself and leaves a
// single time-out scheduled.
TEST_F(XcbSelectionReaderTest, ANewerRequestAnswersTheOlderWithNothing) {
    SelectionOwner silent(server.display(), "never sent", SelectionOwner::Serving::Never);
    std::optional<Answer> first;
    reader->requestText("PRIMARY", 6001, [&](const QString &text, bool truncated) {
        first = Answer{text, truncated};
    });
    std::optional<Answer> second;
    reader->requestText("PRIMARY", 6001, [&](const QString &text, bool truncated) {
        second = Answer{text, truncated};
    });
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->text.isEmpty());
    EXPECT_FALSE(second);
    EXPECT_EQ(scheduler.pending(), 1u) << "one time-out, for the newer request";
}
