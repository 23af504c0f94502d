/*
 * Implements an engine that only fails. Each session start logs a warning and, when a callback is
 * given, posts the failure to the application object's thread, so it arrives after the caller has
 * finished starting.
 */
#include "session/UnavailableAsrEngine.h"

#include "app/XLTLocalizedString.h"
#include "session/SessionLog.h"

#include <QCoreApplication>
#include <QMetaObject>

UnavailableAsrEngine::UnavailableAsrEngine(QString name) : m_name(std::move(name)) {}

void UnavailableAsrEngine::beginAsrWithRecognitionLanguage(const QString &language,
                                                           AsrResultCallback callback) {
    qCWarning(lcSession) << m_name << "is not available in this build; session in" << language << "fails";
    if (!callback)
        return;
    // Later, as a real engine would: the caller finishes starting the session first.
    const std::weak_ptr<int> alive = m_alive;
    // The lambda holds only a weak copy of m_alive, so a failure posted just before this engine is
    // destroyed is dropped instead of run.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, callback] {
            if (!alive.expired())
                callback(false,
                         XLTLocalizedString::xltAppLocalizedString("识别失败") + QStringLiteral("(-1)"), true,
                         AsrConnectionFailed);
        },
        Qt::QueuedConnection);
}

void UnavailableAsrEngine::endAsr() {}
