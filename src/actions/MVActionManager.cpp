/*
 * Carries out what a voice session asks for: pasting or typing results, translating, matching
 * spoken commands and opening addresses. Every static entry point works on
 * sharedMVActionManager(), which returns the installed instance if there is one, or else a default
 * built once from the application's singletons. All work goes through the Collaborators in m_c.
 * Command matching tries the local lists first and then the semantic-analysis service, whose
 * answer, or the web search used in its place, reaches openCommand.
 */
#include "actions/MVActionManager.h"

#include "actions/ActionsLog.h"
#include "actions/MVCmdService.h"
#include "actions/MVKeyboardEventManager.h"
#include "actions/SpokenText.h"
#include "app/AppDelegate.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/ServiceConfig.h"
#include "app/XLTLocalizedString.h"
#include "bluetooth/BLEModel.h"
#include "cloud/MVHomeViewModel.h"
#include "cloud/MVHttpRequestManager.h"
#include "cloud/MVSemanticAnalysisScene.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/pasteboard/Pasteboard.h"
#include "receiver/HidOrderService.h"
#include "receiver/MVHidHelper.h"
#include "receiver/MVHidapiManager.h"
#include "session/MVSpeechViewShow.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// macOS virtual key codes of the keys the application types itself.
namespace KeyCode {
// Posted through the keyboard collaborator by sendEnterWithKeyBoard and sendDelWithKeyBoard.
constexpr quint16 kReturn = 36;
constexpr quint16 kForwardDelete = 117;
} // namespace KeyCode

// copyCmdIndex value that pastes with Control+V; any other pastes with Command+V.
constexpr uint kControlVCopyCmdIndex = 1;
// The translation key's code, whose image the indicator shows.
constexpr qint64 kTranslationKey = 37;

// Recognition codes the translation API does not know, by the API's code for that language.
// Dialects are translated as the written language they are spoken for.
struct SourceCode {
    // One row maps a recognition code to the translation API's code. It is matched with exact,
    // case-sensitive comparison.
    const char *recognition;
    const char *translation;
};
// Searched from the top, so the first row with the code wins. For example, "ja" gives "jp" and
// "yueyu" gives "yue".
constexpr SourceCode kTranslationSourceCodes[] = {
    {"minnanhua", "zh"}, {"shanghaihua", "zh"}, {"sichuanhua", "zh"}, {"yueyu", "yue"}, {"main", "zh"},
    {"english", "en"},   {"cmn", "zh"},         {"ja", "jp"},         {"ko", "kor"},    {"fr", "fra"},
    {"es", "spa"},       {"vi", "vie"},         {"ar", "ara"},        {"tl", "fil"},
};
// Lets the API detect the language when the code says nothing.
constexpr const char *kDetectLanguage = "auto";

// Web-search addresses; the text follows the prefix. Unknown tags search with the first.
struct SearchEngine {
    // The value compared with languages.searchEngineTag() by searchPrefix.
    uint tag;
    const char *prefix;
};
// Each prefix is joined directly to the spoken text to form the address to open.
constexpr SearchEngine kSearchEngines[] = {
    {0, "https://www.baidu.com/s?ie=utf-8&wd="},
    {1, "https://www.google.com/search?ei=tarvoVoiceMouseQuery&q="},
    {2, "https://search.yahoo.co.jp/search;_ylt=tarvoVoiceMouseSearch.jp?ei=UTF-8&p="},
};

// Posted by changeDpi. Listeners registered with the center under this name react to it.
const QString kDpiChangeNotification = QStringLiteral("HadMKeyDpiChangeNotification");

// Set by setSharedMVActionManager and takes priority over the built-in default. It is not owned
// here, so the caller must reset it to null before that manager is destroyed.
MVActionManager *g_installed = nullptr;

} // namespace

// The default below is a function-local static built on the first call that finds nothing
// installed. It is never deleted and is not rebuilt, but any installed manager still wins on later
// calls.
MVActionManager *MVActionManager::sharedMVActionManager() {
    if (g_installed)
        return g_installed;
    static MVActionManager *shared = new MVActionManager(Collaborators{
        Pasteboard::general(),
        *MVHidapiManager::sharedMVHidapiManager(),
        [](const QByteArray &frame) { BLEModel::sharedBLEModel()->sendData(frame); },
        MVLanguageManager::sharedMVLanguageManager(),
        *MVKeyboardEventManager::sharedMVKeyboardEventManager(),
        *MVHttpRequestManager::sharedMVHttpRequestManager(),
        *MVHomeViewModel::sharedMVHomeViewModel(),
        *MVCmdService::sharedMVCmdService(),
        *MVSpeechViewShow::sharedMVSpeechViewShow(),
        NotificationCenter::defaultCenter(),
        *MVUserInfoData::sharedMVUserInfoData(),
        DesktopOpener::shared(),
        [] {
            if (AppDelegate *delegate = AppDelegate::instance())
                delegate->openApp();
        },
    });
    return shared;
}

void MVActionManager::setSharedMVActionManager(MVActionManager *manager) {
    g_installed = manager;
}

MVActionManager::MVActionManager(Collaborators collaborators) : m_c(std::move(collaborators)) {}

// Static, so it works on whichever manager is shared at call time. If the pasteboard refuses the
// text, no paste keystroke is sent. Over Bluetooth the paste frame from MVHidHelper goes to the
// bluetooth callback. Otherwise the receiver writes a modifier command: a copyCmdIndex of 1
// chooses left Control, and any other value chooses left Command.
void MVActionManager::copyAndPasteResult(const QString &text, bool isBlueTooth) {
    const Collaborators &c = sharedMVActionManager()->m_c;
    c.pasteboard.clearContents();
    if (!c.pasteboard.setString(text)) {
        qCWarning(lcActions) << "text not delivered: the pasteboard refused it";
        return;
    }
    if (isBlueTooth) {
        c.bluetooth(MVHidHelper::sharedManager().sendControlV());
        return;
    }
    const quint8 modifier = c.languages.copyCmdIndex() == kControlVCopyCmdIndex
                                ? HidOrderService::kLeftControl
                                : HidOrderService::kLeftCommand;
    c.receiver.hidRequestWriteCmd(modifier);
}

// Chooses between the same two routes as the paste: a Bluetooth frame, or the receiver's Enter
// click.
void MVActionManager::sendEnterWithModeIsBlueTooth(bool isBlueTooth) {
    const Collaborators &c = sharedMVActionManager()->m_c;
    if (isBlueTooth)
        c.bluetooth(MVHidHelper::sharedManager().sendEnter());
    else
        c.receiver.sendEnterClick();
}

// Goes through the keyboard collaborator rather than the receiver or the Bluetooth link.
void MVActionManager::sendEnterWithKeyBoard() {
    sharedMVActionManager()->m_c.keyboard.postKeyboardEvent(KeyCode::kReturn, true);
}

void MVActionManager::sendDelWithKeyBoard() {
    sharedMVActionManager()->m_c.keyboard.postKeyboardEvent(KeyCode::kForwardDelete, true);
}

// The whole code is looked up first, then the part before the first '-' or '_'. A language part
// not in the table is returned unchanged. Examples: "yueyu" gives "yue", "ja-JP" gives "jp",
// "de_DE" gives "de", and both "" and "-US" have an empty language part, which gives "auto".
QString MVActionManager::translationSourceCode(const QString &recognitionCode) {
    const auto lookUp = [](const QString &code) -> QString {
        for (const SourceCode &row : kTranslationSourceCodes) {
            if (code == QLatin1String(row.recognition))
                return QString::fromLatin1(row.translation);
        }
        return {};
    };
    if (const QString mapped = lookUp(recognitionCode); !mapped.isEmpty())
        return mapped;
    // Locale codes ("en-US", "zh_cn") by their language part.
    const QString language = recognitionCode.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0);
    if (language.isEmpty())
        return QString::fromLatin1(kDetectLanguage);
    const QString mapped = lookUp(language);
    return mapped.isEmpty() ? language : mapped;
}

void MVActionManager::requestTranslateText(const QString &text, TranslationCallback success) {
    // Empty text sends no request, and success is never called.
    if (text.isEmpty())
        return;
    const Collaborators &c = sharedMVActionManager()->m_c;
    if (const MVHttpRequestManager::TranslateService &service = c.http.translateService();
        !service.isSetUp()) {
        // The request fails without sending; the user learns why instead of waiting for it.
        ServiceConfig::logUnconfigured(QStringLiteral("translation"),
                                       ServiceConfig::unsetKeys({{"translate_appid", service.appid},
                                                                 {"translate_secret", service.secret}}));
        // The message appears with the translation key's image and is dismissed after
        // kNotSetUpDismissMs.
        c.indicator.showSpeechView(XLTLocalizedString::xltAppLocalizedString("翻译未设置"), kTranslationKey,
                                   0);
        c.indicator.dismissSpeechView(double(kNotSetUpDismissMs) / 1000.0);
    }
    // The source code comes from the recognition language through translationSourceCode. On
    // failure only a log line is written, so success is not called and the text stays as it was.
    c.http.httpBaiduTranslateRequestWithQ(
        text, translationSourceCode(c.languages.readAudioLanguageCode()), c.languages.readToLanguageCode(),
        std::move(success),
        [](const QString &error) { qCInfo(lcActions) << "translation left unchanged:" << error; });
}

// The normalised text is matched first against the custom list and then the my-apps list. A match
// means either string contains the other, with an empty side ruled out. For example, "open music
// player" matches a command "music". The first match found goes to openCommand.
void MVActionManager::requestMatchingCmd(const QString &text) {
    if (text.isEmpty())
        return;
    MVActionManager &self = *sharedMVActionManager();
    const Collaborators &c = self.m_c;
    const QString normalised = SpokenText::deleteCharacters(text);
    const auto containEachOther = [&normalised](const QString &word) {
        return (!word.isEmpty() && normalised.contains(word)) ||
               (!normalised.isEmpty() && word.contains(normalised));
    };
    for (const MVHomeViewModel::CommandList &list :
         {c.commands.getLocalCustomizeCmdList(), c.commands.getLocalMyAppsCmdList()}) {
        for (const MVVoiceCommandItem &command : list) {
            if (containEachOther(command.customCmd())) {
                self.openCommand(command.customName(), command.cmdType());
                return;
            }
        }
    }
    // The common list needs an exact case-insensitive word match. If opening fails, the original
    // text goes to semantic analysis. The indicator is dismissed in both cases, without waiting
    // for that request.
    for (const MVVoiceCommandItem &command : c.commands.getLocalCommonCmdList()) {
        if (!command.cmdWord().isEmpty() && command.cmdWord().compare(normalised, Qt::CaseInsensitive) == 0) {
            if (!c.cmdService.openFileWithCmdPath(command.customName(), command.cmdType()))
                requestMatchingSemanticAnalysis(text);
            c.indicator.dismissSpeechView();
            return;
        }
    }
    // Nothing local matched, so the unnormalised text goes to the service.
    requestMatchingSemanticAnalysis(text);
}

// On success the indicator simply closes. On failure it closes showing the localised failure
// message.
void MVActionManager::openCommand(const QString &path, const QString &cmdType) {
    if (m_c.cmdService.openFileWithCmdPath(path, cmdType))
        m_c.indicator.dismissSpeechView();
    else
        m_c.indicator.dismissWithFinishString(XLTLocalizedString::xltAppLocalizedString("打开失败"));
}

// The scene carries the text as the question together with the engine id. The answer comes back
// through the asynchronous callback below.
void MVActionManager::requestMatchingSemanticAnalysis(const QString &text) {
    MVActionManager *self = sharedMVActionManager();
    MVSemanticAnalysisScene scene;
    scene.setMyParameters(
        {{QStringLiteral("question"), text},
         {QStringLiteral("engineid"), QString::fromLatin1(MVSemanticAnalysisScene::kEngineId)}});
    self->m_c.http.httpRequestWithScene(scene, [self, alive = std::weak_ptr<int>(self->m_alive),
                                                text](bool success, const SceneResult &result) {
        // The weak copy of m_alive expires once that pointer is released, so an answer arriving
        // after that is dropped and the raw self pointer is not used.
        if (!alive.lock())
            return;
        const QJsonValue answer = result.value();
        QString address;
        if (success && answer.isString() && !answer.toString().isEmpty()) {
            address = answer.toString();
        } else {
            // The service found nothing to open, or did not answer: search the web instead.
            qCInfo(lcActions).noquote()
                << "no address from the semantic analysis ("
                << (success ? QStringLiteral("nothing found") : result.message()) << "), searching the web";
            // For example, tag 1 and the text "weather" give the second row's prefix followed by
            // "weather". An unknown tag uses the first row.
            address = searchPrefix(self->m_c.languages.searchEngineTag()) + text;
        }
        self->openCommand(address, QString());
    });
}

// A linear search of kSearchEngines. Any tag not in the table falls back to the first row.
QString MVActionManager::searchPrefix(uint searchEngineTag) {
    for (const SearchEngine &engine : kSearchEngines) {
        if (engine.tag == searchEngineTag)
            return QString::fromLatin1(engine.prefix);
    }
    return QString::fromLatin1(kSearchEngines[0].prefix);
}

void MVActionManager::searchButtonShortClickAction() {
    const Collaborators &c = sharedMVActionManager()->m_c;
    // The scheme is compared in lower case, so "HTTPS" is accepted too.
    const QUrl productURL(c.prefs.mouseInfoItem()->productURL());
    // The address comes from the server: a file, share or custom-handler address would make the
    // desktop open or run something local.
    const QString scheme = productURL.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // An empty address is not logged and falls through to openApp.
    if (!productURL.isEmpty() && !web)
        qCWarning(lcActions) << "product address with the scheme" << scheme << "not opened";
    // Only an http or https address with a host is opened. Anything else, including an empty or
    // invalid address, opens the application instead if openApp is set.
    if (web && productURL.isValid() && !productURL.host().isEmpty())
        c.desktop.openUrl(productURL);
    else if (c.openApp)
        c.openApp();
}

// Only posts the notification. Whatever changes the DPI does so in the listeners registered on the
// center.
void MVActionManager::changeDpi() {
    sharedMVActionManager()->m_c.center.post(kDpiChangeNotification);
}
