/*
 * Test doubles and a fixture that build the translate panel, a TranslateWindowController, over
 * fakes the test drives by hand. FakeTranslate records every request and answers or fails it only
 * when the test says so. FakePrimarySelection hands out the selected text either at once or when
 * the test calls answer(). The fixture owns the preferences store, configuration, pasteboard,
 * opener and selection that the controller uses, and it reads the screens and pointer through
 * lambdas, so tests edit those fields and the next controller call sees them. relaunch() replaces
 * the store before it rebuilds.
 */
#pragma once

#include "app/UserDefaults.h"
#include "platform/desktop/RecordingDesktopOpener.h"
#include "platform/pasteboard/PrimarySelection.h"
#include "platform/pasteboard/RecordingPasteboard.h"
#include "translation/Configuration.h"
#include "translation/TranslateWindow.h"
#include "translation/TranslateWindowController.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// A service with a few of the Baidu languages that keeps every request open until the test
// completes it.
class FakeTranslate final : public Translate {
public:
    // Everything a translate call received, kept so the test can complete it later through the
    // stored completion.
    struct Request {
        QString text;
        TranslateLanguage from;
        TranslateLanguage to;
        Completion completion;
    };

    QString identifier() const override { return QStringLiteral("fake"); }
    QString name() const override { return QStringLiteral("假翻译"); }
    QString link() const override { return QStringLiteral("https://translate.example/"); }
    // The panel's menus show these six entries, and menu index 2 selects language 5, the third key
    // here.
    WQOrderedDictionary supportLanguagesDictionary() const override {
        return {{0, ""}, {1, "zh"}, {5, "en"}, {3, "yue"}, {2, "cht"}, {6, "jp"}};
    }
    void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                   Completion completion) override {
        // Requests are never removed, so their indices stay stable; tests clear the list
        // themselves between rounds.
        requests.append({text, from, to, std::move(completion)});
    }

    // Completes a request with a result that echoes its text and languages and holds one normal
    // result, passing no error.
    void answer(qsizetype index, const QString &translation) {
        const Request &request = requests.at(index);
        TranslateResult result;
        result.text = request.text;
        result.from = request.from;
        result.to = request.to;
        result.normalResults = {translation};
        request.completion(result, std::nullopt);
    }
    // Completes the request with no result and a network error that carries the message.
    void fail(qsizetype index, const QString &message) {
        requests.at(index).completion(std::nullopt,
                                      TranslateError::errorWithType(TranslateError::TypeNetwork, message));
    }

    QList<Request> requests;
};

// A selection whose owner answers at once, or, while holdAnswers is set, when the test says.
class FakePrimarySelection final : public PrimarySelection {
public:
    bool isAvailable() const override { return true; }
    // Records the byte limit and answers any older waiting callback with an empty, untruncated
    // text, so it is never left hanging. Only then does it wait on the new callback.
    void requestText(qsizetype maxBytes, TextCallback callback) override {
        requestedBytes = maxBytes;
        if (m_waiting)
            std::exchange(m_waiting, nullptr)(QString(), false); // overtaken
        m_waiting = std::move(callback);
        if (!holdAnswers)
            answer();
    }
    void select(const QString &text, bool ours = false) {
        selected = text;
        emit changed(ours);
    }
    // The owner answers the request that waits, with what is selected now.
    void answer() {
        if (!m_waiting)
            return;
        // Cuts the UTF-8 bytes, not the characters, at the requested limit and reports whether
        // more were left. With "hello" and a limit of 3, the callback gets "hel" and true.
        const QByteArray bytes = selected.toUtf8();
        std::exchange(m_waiting, nullptr)(QString::fromUtf8(bytes.left(requestedBytes)),
                                          bytes.size() > requestedBytes);
    }
    bool waiting() const { return bool(m_waiting); }

    QString selected;
    bool holdAnswers = false;
    // Stays -1 until the first request.
    qsizetype requestedBytes = -1;

private:
    TextCallback m_waiting;
};

// The panel over fakes: a preferences file of its own, a recording pasteboard and desktop,
// one 1280 x 800 screen whose top 30 points are a panel bar.
class PanelFixture : public ::testing::Test {
protected:
    static inline const QRect kScreen{0, 0, 1280, 800};
    // kVisible is the screen minus its top 30 points, the area the panel must stay inside.
    static inline const QRect kVisible{0, 30, 1280, 770};

    PanelFixture() { build(); }

    // Builds the panel as a launch would, over the stored preferences.
    void build() {
        // The old controller goes first, since it holds a reference into the configuration that
        // the next line replaces.
        controller.reset();
        configuration = std::make_unique<Configuration>(store.get());
        auto service = std::make_unique<FakeTranslate>();
        translate = service.get();
        std::vector<std::unique_ptr<Translate>> services;
        services.push_back(std::move(service));
        // The event and screen lambdas capture this, so usage events land in the fixture and later
        // edits to screens and pointer are seen.
        controller = std::make_unique<TranslateWindowController>(TranslateWindowController::Collaborators{
            TranslateViewController::Collaborators{
                std::move(services), *configuration, pasteboard, opener,
                [this](const TranslateViewController::UsageEvent &event) { events.append(event); },
                [this] { return screens; }},
            Selection(selection),
            [this] { return pointer; },
        });
    }
    // The next launch: the preferences file read afresh.
    void relaunch() {
        controller.reset();
        // A new UserDefaults rereads the file, so only what the old one stored survives.
        store = std::make_unique<UserDefaults>(storePath());
        build();
    }

    QString storePath() const { return dir.filePath(QStringLiteral("Tarvo.ini")); }
    TranslateViewController &content() { return *controller->viewController(); }
    TranslateWindow &window() { return *controller->window(); }
    // Looks up a widget by object name. When it is missing, the test failure names it and nullptr
    // comes back.
    template <typename T> T *child(const char *name) {
        T *found = window().findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString shownTranslation() {
        auto *text = child<QTextEdit>("resultTextView");
        // isVisibleTo checks visibility within the panel, so it works even when the panel itself
        // is not shown; hidden parts read as empty.
        return text->isVisibleTo(&window()) ? text->toPlainText() : QString();
    }
    QString stateText() {
        auto *label = child<QLabel>("resultStateLabel");
        return label->isVisibleTo(&window()) ? label->text() : QString();
    }

    QTemporaryDir dir;
    // dir is declared above, so it already exists when storePath() is called here.
    std::unique_ptr<UserDefaults> store = std::make_unique<UserDefaults>(storePath());
    std::unique_ptr<Configuration> configuration;
    RecordingPasteboard pasteboard;
    RecordingDesktopOpener opener;
    FakePrimarySelection selection;
    QList<TranslateViewController::UsageEvent> events;
    QList<TranslateViewController::ScreenArea> screens{{kScreen, kVisible}};
    QPoint pointer{400, 300};
    FakeTranslate *translate = nullptr;
    // Declared last so that it is destroyed first, while the configuration, pasteboard, opener and
    // selection it refers to still exist.
    std::unique_ptr<TranslateWindowController> controller;
};
