/*
 * Owns the assistant window: a top-level widget whose stacked layout holds a web view and an error
 * label, with a profile and page created on the first showing. Everything outside the window
 * arrives as Collaborators: config, clock, scheduler, desktop, network and the start-address,
 * toast and device-query hooks. The page's navigations, new windows, downloads and posted messages
 * are sorted here. Each one loads in place, opens on the desktop, reads a blob, downloads, or
 * answers a device query. Only the assistant's own origin may reach downloads and device data.
 * Closing the window swaps in a fresh page, and repeated renderer crashes fall back to the error
 * label.
 */
#include "assistant/MVWebViewWindowController.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVToastManager.h"
#include "app/MVUserInfoData.h"
#include "app/ServiceConfig.h"
#include "app/XLTLocalizedString.h"
#include "assistant/AssistantDownloader.h"
#include "assistant/AssistantLog.h"
#include "assistant/AssistantWebPage.h"
#include "assistant/RendererRestartPolicy.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/QtFileDialogs.h"
#include "platform/net/PrimaryInterface.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <array>
#include <unistd.h>

namespace {
// Handler names installed on every page; PlaySound also carries downloads and blob contents back
// from the page.
constexpr auto kPlaySound = "PlaySound";
constexpr auto kCefViewQuery = "CefViewQuery";

// Sites that work badly inside the window, by host (the host itself or any of its subdomains).
constexpr std::array kExternalDomains{"docs.qq.com", "gov.cn"};
// Addresses of files the window cannot show go to the desktop's own application.
constexpr std::array kExternalEndings{".ppt", ".pptx", ".md", ".png"};

// Reads a blob of the page and posts it back as a data address, since a blob lives only there.
constexpr auto kReadBlobScript = R"JS(
(function (address, fileName) {
    var xhr = new XMLHttpRequest();
    xhr.open('GET', address, true);
    xhr.responseType = 'blob';
    xhr.onload = function () {
        if (xhr.status !== 200)
            return;
        var reader = new FileReader();
        reader.onloadend = function () {
            var body = fileName ? JSON.stringify({ filename: fileName, pdf: reader.result }) : reader.result;
            window.webkit.messageHandlers.PlaySound.postMessage(body);
        };
        reader.readAsDataURL(xhr.response);
    };
    xhr.send();
})(%1);
)JS";

// Matches the domain itself or any subdomain on a dot boundary: "a.example.com" matches
// "example.com", but "badexample.com" does not.
bool hostIn(const QString &host, const QString &domain) {
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

// Chromium's sandbox refuses to start as root; it then runs only without it.
void prepareWebEngine() {
    // Called first in initWindow, before any profile or view exists, so the variable is set before
    // the engine starts; a value that is already set is left alone.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qCWarning(lcAssistant) << "running as root: the assistant page runs without Chromium's sandbox";
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}
} // namespace

// Never deleted; built from defaultCollaborators on the first call.
MVWebViewWindowController *MVWebViewWindowController::sharedMVWebViewWindowController() {
    // Lives until the process ends, like its window.
    static auto *controller = new MVWebViewWindowController(defaultCollaborators());
    return controller;
}

MVWebViewWindowController::Collaborators MVWebViewWindowController::defaultCollaborators() {
    // Statics, so the network and the dialogs handed on here stay alive as long as the returned
    // collaborators may use them.
    static auto *network = new QNetworkAccessManager;
    static QtFileDialogs dialogs;
    const ServiceConfig &config = ServiceConfig::shared();
    return Collaborators{
        .baseUrl = config.value(QStringLiteral("assistant_url")),
        .pageKey = config.value(QStringLiteral("assistant_key")),
        .serialNumber = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->sn(); },
        .mouseType = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->type(); },
        .hardwareAddress = [] { return PrimaryInterface::current().hardwareAddress(); },
        .clock = Platform::clock(),
        .scheduler = Platform::scheduler(),
        .desktop = DesktopOpener::shared(),
        .dialogs = dialogs,
        .network = *network,
        .toast = [](const QString &text) { MVToastManager::sharedMVToastManager()->showText(text); },
        .downloadsFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        .profileStorage = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Tarvo/WebEngine"),
    };
}

MVWebViewWindowController::MVWebViewWindowController(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_c(std::move(collaborators)) {
    // The downloader asks for the window through a lambda, so it sees a window created later, or
    // null before one exists.
    m_downloader = std::make_unique<AssistantDownloader>(
        m_c.network, m_c.dialogs, m_c.toast, m_c.downloadsFolder, [this] { return m_window.data(); });
    m_restarts = std::make_unique<RendererRestartPolicy>(m_c.clock, m_c.scheduler);
}

MVWebViewWindowController::~MVWebViewWindowController() {
    // The page is disconnected first so that its signals during teardown do not reach this.
    if (m_page)
        m_page->disconnect(this);
    // The page goes before its profile, or the engine complains and may crash.
    delete m_window;
    delete m_page;
    delete m_profile;
}

bool MVWebViewWindowController::isGPTModelDevice() const {
    return true;
}

void MVWebViewWindowController::setIsAiPress(bool isAiPress) {
    m_isAiPress = isAiPress;
}

void MVWebViewWindowController::showWebView() {
    // With no base address, the user gets a toast and no window is built.
    if (m_c.baseUrl.isEmpty()) {
        qCWarning(lcAssistant) << "no assistant address configured (assistant_url, TARVO_ASSISTANT_URL)";
        if (m_c.toast)
            m_c.toast(XLTLocalizedString::xltAppLocalizedString("未设置AI助手地址"));
        return;
    }
    // The window, profile and first page are built only on the first showing; later showings reuse
    // them.
    if (!m_window)
        initWindow();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

QUrl MVWebViewWindowController::getUrl() const {
    // The start-address hook wins when set. Otherwise the address is built from the device fields,
    // using an empty string or 0 where a hook is missing and the clock in whole seconds, e.g.
    // 12345 ms gives 12.
    if (m_c.startAddress)
        return m_c.startAddress();
    UrlFields fields;
    fields.sn = m_c.serialNumber ? m_c.serialNumber() : QString();
    fields.type = m_c.mouseType ? m_c.mouseType() : 0;
    fields.pcid = m_c.hardwareAddress ? m_c.hardwareAddress() : QString();
    fields.nowSeconds = m_c.clock.nowMs() / 1000;
    return QUrl(getUrl(m_c.baseUrl, m_c.pageKey, fields));
}

QString MVWebViewWindowController::getUrl(const QString &baseUrl, const QString &pageKey,
                                          const UrlFields &fields) {
    return AssistantClient::getUrl(baseUrl, pageKey, fields);
}

MVWebViewWindowController::Navigation MVWebViewWindowController::navigationPolicy(const QUrl &url,
                                                                                  bool isMainFrame) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("blob"))
        return Navigation::ReadBlob;
    if (scheme == QLatin1String("about"))
        return url.path() == QLatin1String("blank") || url.path() == QLatin1String("srcdoc")
                   ? Navigation::Allow
                   : Navigation::Refuse;
    if (scheme == QLatin1String("data"))
        return Navigation::Allow;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return Navigation::Refuse;
    // A frame inside the page stays in it; only the page itself is sent outside.
    if (!isMainFrame)
        return Navigation::Allow;
    const QString host = url.host().toLower();
    const QString text = url.toString(QUrl::FullyEncoded);
    for (const char *domain : kExternalDomains) {
        if (hostIn(host, QString::fromLatin1(domain)))
            return Navigation::OpenOutside;
    }
    for (const char *ending : kExternalEndings) {
        if (text.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return Navigation::OpenOutside;
    }
    return Navigation::Allow;
}

void MVWebViewWindowController::injectJsCode(const QString &payload, const QString &callbackName) {
    // Accepts dotted JavaScript names such as "app.onReply" and rejects anything with calls or
    // operators, such as "f();x".
    static const QRegularExpression identifier(
        QStringLiteral(R"(^[A-Za-z_$][A-Za-z0-9_$]*(\.[A-Za-z_$][A-Za-z0-9_$]*)*$)"));
    // Does nothing before a page exists, or with an empty payload or name.
    if (payload.isEmpty() || callbackName.isEmpty() || !m_page)
        return;
    if (!identifier.match(callbackName).hasMatch()) {
        qCWarning(lcAssistant) << "script callback refused: not a JavaScript name";
        return;
    }
    // The payload is inserted verbatim as the argument, so callers pass compact JSON text:
    // "app.onReply" with {"a":1} runs app.onReply({"a":1});.
    m_page->runJavaScript(QStringLiteral("%1(%2);").arg(callbackName, payload));
}

void MVWebViewWindowController::downloadFile(const QJsonValue &body) {
    const AssistantDownloader::Request request = AssistantDownloader::describe(body);
    const QUrl url(request.address);
    // A blob lives only in its page, which reads it and posts it back as a data address.
    if (url.scheme().compare(QLatin1String("blob"), Qt::CaseInsensitive) == 0 && !m_downloader->busy()) {
        // Name and type are joined with a dot: "report" and "pdf" give "report.pdf"; an empty type
        // leaves the name alone.
        readBlob(url, request.type.isEmpty() ? request.name : request.name + QLatin1Char('.') + request.type);
        return;
    }
    m_downloader->download(request);
}

void MVWebViewWindowController::didReceiveScriptMessage(const QString &name, const QJsonValue &body) {
    // Other handler names are ignored, and both known names are checked against the page's origin
    // first.
    if (name != QLatin1String(kPlaySound) && name != QLatin1String(kCefViewQuery))
        return;
    // The application's network client and the serial number serve the configured assistant
    // only, never a page a link led to: such a page could make it reach the user's own network.
    if (!fromAssistant(name))
        return;
    if (name == QLatin1String(kPlaySound)) {
        downloadFile(body);
    } else {
        // Some pages post the query as JSON text instead of an object.
        answerDeviceQuery(body.isString() ? QJsonDocument::fromJson(body.toString().toUtf8()).object()
                                          : body.toObject());
    }
}

void MVWebViewWindowController::answerDeviceQuery(const QJsonObject &body) {
    const QString onSuccess = body.value(QLatin1String("onSuccess")).toString();
    // Without an onSuccess name there is nowhere to deliver a reply, so the query is dropped.
    if (onSuccess.isEmpty())
        return;
    const QJsonValue request = body.value(QLatin1String("request"));
    // Without a device-query hook, the reply is built here from the serial number and sent back at
    // once.
    if (!m_c.deviceQuery) {
        injectJsCode(
            QString::fromUtf8(QJsonDocument(AssistantClient::deviceReply(
                                                m_c.serialNumber ? m_c.serialNumber() : QString(), request))
                                  .toJson(QJsonDocument::Compact)),
            onSuccess);
        return;
    }
    const QUrl origin = m_page ? m_page->url().adjusted(QUrl::RemovePath | QUrl::RemoveQuery |
                                                        QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                               : QUrl();
    // The guarded pointer covers a controller deleted before the answer comes back.
    const QPointer<MVWebViewWindowController> self(this);
    m_c.deviceQuery(origin, request, [self, onSuccess](const QJsonObject &reply) {
        // The page may have moved on meanwhile; only the assistant's own page gets the answer.
        if (self && self->showsAssistantPage())
            self->injectJsCode(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)),
                               onSuccess);
    });
}

bool MVWebViewWindowController::showsAssistantPage() const {
    // Compares the page's current address, not the one it started from, with the configured base
    // address by scheme, host and port.
    return m_page && sameOrigin(m_page->url(), QUrl(m_c.baseUrl));
}

bool MVWebViewWindowController::fromAssistant(const QString &what) {
    if (showsAssistantPage())
        return true;
    // The refusal goes through refuse, so repeated posts from the same page are logged once.
    refuse(what + QStringLiteral(" from a page other than the assistant"));
    return false;
}

void MVWebViewWindowController::refuse(const QString &what) {
    // Once per page: a page posting in a loop must not fill the log.
    if (m_refusedOnThisPage.contains(what))
        return;
    // The set is emptied on each loadStarted of the page.
    m_refusedOnThisPage.insert(what);
    qCWarning(lcAssistant).noquote() << "refused:" << what;
}

void MVWebViewWindowController::readBlob(const QUrl &url, const QString &fileName) {
    if (!m_page)
        return;
    const QJsonArray arguments{url.toString(QUrl::FullyEncoded), fileName};
    // Building a JSON array gives both strings JavaScript-safe quoting.
    QString list = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    // Stripping the brackets leaves an argument list: ["blob:x","a.pdf"] becomes "blob:x","a.pdf".
    // An empty name is falsy in the script, which then posts the bare data address.
    list = list.mid(1, list.size() - 2);
    m_page->runJavaScript(QString::fromLatin1(kReadBlobScript).arg(list));
}

void MVWebViewWindowController::openOutside(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    // Only web addresses reach the desktop; other schemes are refused and logged.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        refuse(QStringLiteral("opening a \"%1\" address outside").arg(scheme));
        return;
    }
    // A page navigating in a loop would otherwise fill the desktop with browser tabs.
    const qint64 now = m_c.clock.monotonicMs();
    if (m_openedOutside && now - m_lastOutsideOpenMs < kOutsideOpenIntervalMs) {
        refuse(QStringLiteral("opening more than one address a second outside"));
        return;
    }
    m_openedOutside = true;
    m_lastOutsideOpenMs = now;
    // Only the host is logged, not the full address.
    qCInfo(lcAssistant) << "opening outside:" << url.host();
    if (!m_c.desktop.openUrl(url))
        qCWarning(lcAssistant) << "the desktop could not open the address";
}

void MVWebViewWindowController::openNewWindow(const QUrl &url, bool userInitiated) {
    // Popups the user did not trigger are refused; the rest go through the same checks as outside
    // navigations.
    if (!userInitiated) {
        refuse(QStringLiteral("a new window the user did not ask for"));
        return;
    }
    openOutside(url);
}

void MVWebViewWindowController::renderProcessEnded() {
    // The delay is read before processEnded is called and is used only in the log line.
    const qint64 delay = m_restarts->nextDelayMs();
    const bool again = m_restarts->processEnded([this] {
        if (!m_page)
            return;
        // A page that never got an address loads the start address; otherwise the current address
        // is reloaded.
        m_page->url().isEmpty() ? loadStartAddress() : m_page->triggerAction(QWebEnginePage::Reload);
    });
    if (again) {
        qCWarning(lcAssistant) << "the page's render process ended; reloading in" << delay << "ms";
        return;
    }
    qCWarning(lcAssistant) << "the page's render process ended" << RendererRestartPolicy::kMostEndsPerWindow
                           << "times within a minute; not reloaded until the window is opened again";
    // The error label stays until startAfresh, run when the window is closed, resets the policy
    // and hides it.
    showError(true);
}

void MVWebViewWindowController::showError(bool shown) {
    // Before the window is built there is no stack, and nothing changes.
    if (m_stack)
        m_stack->setCurrentWidget(shown ? static_cast<QWidget *>(m_errorView) : m_webView);
}

void MVWebViewWindowController::initWindow() {
    prepareWebEngine();
    m_window = new QWidget(nullptr, Qt::Window);
    m_window->setObjectName(QStringLiteral("assistantWindow"));
    m_window->setWindowTitle(QApplication::applicationDisplayName());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window gets five percent margins and ninety percent of the available area: at
        // 1920x1080 from 0,0 it is 1728x972 at 96,54.
        m_window->setGeometry(area.x() + area.width() / 20, area.y() + area.height() / 20,
                              area.width() * 9 / 10, area.height() * 9 / 10);
        m_window->setMaximumSize(screen->size());
    }
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
    // The filter catches the window's close event, which eventFilter turns into a fresh page.
    m_window->installEventFilter(this);
    initWebView();
    const QString error = XLTLocalizedString::xltAppLocalizedString("打开失败");
    m_errorView = new QLabel(error);
    m_errorView->setObjectName(QStringLiteral("assistantErrorView"));
    m_errorView->setAlignment(Qt::AlignCenter);
    m_errorView->setAccessibleName(error);
    m_stack = new QStackedLayout(m_window);
    m_stack->setContentsMargins(0, 0, 0, 0);
    // The web view is added first, so it is the current widget until showError switches.
    m_stack->addWidget(m_webView);
    m_stack->addWidget(m_errorView);
    // Loading comes last, once the page and the layout exist.
    loadStartAddress();
}

void MVWebViewWindowController::initWebView() {
    // An empty storage path gives an off-the-record profile; otherwise a named profile keeps its
    // data under that path.
    if (m_c.profileStorage.isEmpty()) {
        m_profile = new QWebEngineProfile;
    } else {
        m_profile = new QWebEngineProfile(QStringLiteral("assistant"));
        m_profile->setPersistentStoragePath(m_c.profileStorage);
    }
    connect(m_profile, &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest *download) {
                // Downloads the engine starts itself (attachments, links with a download name) go the
                // same way as the page's own.
                const QUrl url = download->url();
                const QString fileName = download->downloadFileName();
                // The engine's own download is cancelled once its address and name are read; the
                // downloader fetches the file instead.
                download->cancel();
                if (!fromAssistant(QStringLiteral("download")))
                    return;
                if (url.scheme().compare(QLatin1String("blob"), Qt::CaseInsensitive) == 0) {
                    readBlob(url, fileName);
                    return;
                }
                AssistantDownloader::Request request;
                request.address = url.toString(QUrl::FullyEncoded);
                // The file name is split at its last dot: "report.final.pdf" gives name
                // "report.final" and type "pdf", which safeType then filters.
                request.type = AssistantDownloader::safeType(QFileInfo(fileName).suffix());
                request.name = QFileInfo(fileName).completeBaseName();
                m_downloader->download(request);
            });

    m_webView = new QWebEngineView;
    m_webView->setObjectName(QStringLiteral("webView"));
    createPage();
}

void MVWebViewWindowController::createPage() {
    // Every page shares the one profile, so its storage and download handler outlive page swaps.
    m_page = new AssistantWebPage(m_profile);
    m_page->installMessageHandlers({QString::fromLatin1(kPlaySound), QString::fromLatin1(kCefViewQuery)});
    connect(m_page, &AssistantWebPage::messageReceived, this,
            &MVWebViewWindowController::didReceiveScriptMessage);
    // Every outcome but Allow returns false so that the engine does not navigate; the blob and
    // outside cases act here instead.
    m_page->setNavigationHandler([this](const QUrl &url, bool isMainFrame) {
        switch (navigationPolicy(url, isMainFrame)) {
        case Navigation::Allow:
            return true;
        case Navigation::ReadBlob:
            if (fromAssistant(QStringLiteral("blob download")))
                readBlob(url, QString());
            return false;
        case Navigation::OpenOutside:
            openOutside(url);
            return false;
        case Navigation::Refuse:
            refuse(QStringLiteral("navigation to a \"%1\" address").arg(url.scheme()));
            return false;
        }
        return false;
    });
    m_page->setNewWindowHandler(
        [this](const QUrl &url, bool userInitiated) { openNewWindow(url, userInitiated); });
    // A new load empties the once-per-page refusal set, so the next page's refusals are logged
    // again.
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_refusedOnThisPage.clear(); });
    connect(m_page, &QWebEnginePage::loadFinished, this,
            [this] { m_profile->setHttpUserAgent(QString::fromLatin1(kUserAgent)); });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                qCInfo(lcAssistant) << "render process status" << status << "exit code" << exitCode;
                renderProcessEnded();
            });
    connect(m_page, &QWebEnginePage::titleChanged, this, [this](const QString &title) {
        if (m_window && !title.isEmpty())
            m_window->setWindowTitle(title);
    });

    // The view shows the new page; in startAfresh this happens before the old page is deleted.
    m_webView->setPage(m_page);
}

void MVWebViewWindowController::loadStartAddress() {
    // getUrl is called on each load, so a changed start address or clock reading is picked up.
    if (m_page)
        m_page->load(getUrl());
}

void MVWebViewWindowController::startAfresh() {
    if (!m_page)
        return;
    qCInfo(lcAssistant) << "the window was closed; the page starts afresh for the next opening";
    // A new start address differs from the old one only in its fragment, which the engine takes
    // for a jump within the same document. A new page has no document to keep.
    m_restarts->reset();
    // A new page starts with a clean restart count and the web view in front.
    showError(false);
    AssistantWebPage *old = m_page;
    // The old page is disconnected, replaced in the view, and only then deleted, so the view never
    // holds a deleted page and the old page's signals cannot reach this.
    old->disconnect(this);
    createPage();
    delete old;
    loadStartAddress();
}

bool MVWebViewWindowController::eventFilter(QObject *watched, QEvent *event) {
    // Closing only hides the window; the next opening starts from a fresh address.
    if (watched == m_window && event->type() == QEvent::Close) {
        // Both calls are queued, so they run after the close has finished and in this order: the
        // new page exists before windowClosed lets the helper start its idle timer.
        QMetaObject::invokeMethod(this, &MVWebViewWindowController::startAfresh, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &MVWebViewWindowController::windowClosed, Qt::QueuedConnection);
    }
    // The event passes on unchanged, so the window still closes.
    return QObject::eventFilter(watched, event);
}
