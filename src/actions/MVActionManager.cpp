#include "actions/MVActionManager.h"

#include "actions/ActionsLog.h"
#include "actions/MVKeyboardEventManager.h"
#include "app/MVLanguageManager.h"
#include "bluetooth/BLEModel.h"
#include "cloud/MVHttpRequestManager.h"
#include "platform/pasteboard/Pasteboard.h"
#include "receiver/HidOrderService.h"
#include "receiver/MVHidHelper.h"
#include "receiver/MVHidapiManager.h"

#include <QRegularExpression>

namespace {

// macOS virtual key codes of the keys the application types itself.
namespace KeyCode {
constexpr quint16 kReturn = 36;
constexpr quint16 kForwardDelete = 117;
} // namespace KeyCode

// copyCmdIndex value that pastes with Control+V; any other pastes with Command+V.
constexpr uint kControlVCopyCmdIndex = 1;

// Recognition codes the translation API does not know, by the API's code for that language.
// Dialects are translated as the written language they are spoken for.
struct SourceCode {
    const char *recognition;
    const char *translation;
};
constexpr SourceCode kTranslationSourceCodes[] = {
    {"minnanhua", "zh"}, {"shanghaihua", "zh"}, {"sichuanhua", "zh"}, {"yueyu", "yue"}, {"main", "zh"},
    {"english", "en"},   {"cmn", "zh"},         {"ja", "jp"},         {"ko", "kor"},    {"fr", "fra"},
    {"es", "spa"},       {"vi", "vie"},         {"ar", "ara"},        {"tl", "fil"},
};
// Lets the API detect the language when the code says nothing.
constexpr const char *kDetectLanguage = "auto";

MVActionManager *g_installed = nullptr;

} // namespace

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
    });
    return shared;
}

void MVActionManager::setSharedMVActionManager(MVActionManager *manager) {
    g_installed = manager;
}

MVActionManager::MVActionManager(Collaborators collaborators) : m_c(std::move(collaborators)) {}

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

void MVActionManager::sendEnterWithModeIsBlueTooth(bool isBlueTooth) {
    const Collaborators &c = sharedMVActionManager()->m_c;
    if (isBlueTooth)
        c.bluetooth(MVHidHelper::sharedManager().sendEnter());
    else
        c.receiver.sendEnterClick();
}

void MVActionManager::sendEnterWithKeyBoard() {
    sharedMVActionManager()->m_c.keyboard.postKeyboardEvent(KeyCode::kReturn, true);
}

void MVActionManager::sendDelWithKeyBoard() {
    sharedMVActionManager()->m_c.keyboard.postKeyboardEvent(KeyCode::kForwardDelete, true);
}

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
    if (text.isEmpty())
        return;
    const Collaborators &c = sharedMVActionManager()->m_c;
    c.http.httpBaiduTranslateRequestWithQ(
        text, translationSourceCode(c.languages.readAudioLanguageCode()), c.languages.readToLanguageCode(),
        std::move(success),
        [](const QString &error) { qCInfo(lcActions) << "translation left unchanged:" << error; });
}
