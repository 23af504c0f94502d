/*
 * Keeps three command lists, the common one, the user's own and my-apps, in memory and in the
 * SQLite cache, and reaches the server through injected runner and feedback functions. Each list
 * stays nullopt until it is loaded, so the getLocal methods read memory once it exists and the
 * database before that. A server fetch replaces the memory list and rewrites the cached table when
 * the lengths differ. Adding or deleting one of the user's own commands changes memory and cache
 * only after the server reports success. List and command answers pass through run(), which drops
 * answers that arrive after this object is gone.
 */
#include "cloud/MVHomeViewModel.h"

#include "app/XLTLocalizedString.h"
#include "cloud/CloudLog.h"
#include "cloud/KPWSqliteOperation.h"
#include "cloud/MVAddCommandScene.h"
#include "cloud/MVCommonCmdListScene.h"
#include "cloud/MVCustomInstructionScene.h"
#include "cloud/MVDeleteCommandScene.h"
#include "cloud/MVGetDeployScene.h"
#include "cloud/MVHttpRequestManager.h"
#include "cloud/MVVoiceCommandListItem.h"
#include "cloud/SceneAnswerReader.h"
#include "platform/Platform.h"
#include "platform/time/Clock.h"

#include <QJsonArray>
#include <algorithm>

namespace {

// Turns a null string into an empty one, so server parameters always carry a string value.
QString textOrEmpty(const QString &text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// Completion for cache writes whose failure is only logged; by then the memory list has already
// been updated.
void logFailure(bool success, const QString &error) {
    if (!success)
        qCWarning(lcCloud) << "command cache not updated:" << error;
}

} // namespace

MVHomeViewModel *MVHomeViewModel::sharedMVHomeViewModel() {
    // Built once on the first call and never deleted. The runner forwards scenes to the shared
    // HTTP manager. The feedback adapter folds the manager's separate success and failure
    // callbacks into one SceneCallback, with failures carrying code -1.
    static MVHomeViewModel *shared = [] {
        MVHttpRequestManager *http = MVHttpRequestManager::sharedMVHttpRequestManager();
        return new MVHomeViewModel(
            [http](const MVNetSceneInterface &scene, SceneCallback callback) {
                http->httpRequestWithScene(scene, std::move(callback));
            },
            [http](const QMap<QString, QString> &parameters, SceneCallback callback) {
                http->httpSendFeedbackWithParameters(
                    parameters,
                    [callback](const QJsonValue &answer) { callback(true, SceneResult::value(answer)); },
                    [callback](const QString &error) { callback(false, SceneResult::error(error, -1)); });
            },
            KPWSqliteOperation::shareOperation(), &DeviceIdentity::current, &Platform::clock());
    }();
    return shared;
}

MVHomeViewModel::MVHomeViewModel(SceneRunner runner, FeedbackUploader feedback, KPWSqliteOperation *database,
                                 DeviceIdentity::Source identity, const Clock *clock)
    : m_runner(std::move(runner)), m_feedback(std::move(feedback)), m_database(database),
      m_identity(std::move(identity)), m_clock(clock) {}

MVHomeViewModel::~MVHomeViewModel() = default;

// Emplaces an empty list if none is loaded yet, so callers can append or remove; until then the
// optional stays distinct from a loaded empty list.
MVHomeViewModel::CommandList &MVHomeViewModel::commonCmdListArray() {
    if (!m_commonCmdListArray)
        m_commonCmdListArray.emplace();
    return *m_commonCmdListArray;
}

MVHomeViewModel::CommandList &MVHomeViewModel::customizeCmdListArray() {
    if (!m_customizeCmdListArray)
        m_customizeCmdListArray.emplace();
    return *m_customizeCmdListArray;
}

MVHomeViewModel::CommandList &MVHomeViewModel::myAppsCmdListArray() {
    if (!m_myAppsCmdListArray)
        m_myAppsCmdListArray.emplace();
    return *m_myAppsCmdListArray;
}

void MVHomeViewModel::run(const MVNetSceneInterface &scene,
                          std::function<void(bool, const SceneResult &)> handle) {
    // The handler runs only if the int shared through m_alive still exists when the answer comes,
    // which ties late answers to this object's lifetime.
    std::weak_ptr<int> alive = m_alive;
    m_runner(scene, [alive, handle = std::move(handle)](bool success, const SceneResult &result) {
        if (alive.lock())
            handle(success, result);
    });
}

QVariantMap MVHomeViewModel::identityParameters() const {
    // Falls back to reading the identity now when no source was injected.
    return (m_identity ? m_identity() : DeviceIdentity::current()).parameters();
}

// Creates table, then reloads the own and my-apps lists from their cached tables into memory,
// replacing what memory held.
void MVHomeViewModel::createSQLTableWithtableName(const QString &table, const MVVoiceCommandItem &model) {
    m_database->createTableWithtableName(table, model);
    m_customizeCmdListArray =
        m_database->selectAllDataBaseWithtableName<MVVoiceCommandItem>(QLatin1String(kCustomizeCmdListTable));
    m_myAppsCmdListArray =
        m_database->selectAllDataBaseWithtableName<MVVoiceCommandItem>(QLatin1String(kMyAppsCmdListTable));
}

void MVHomeViewModel::storeFetchedList(const QString &table, std::optional<CommandList> &memory,
                                       const CommandList &fetched) {
    // Memory takes the fetched list first, so it is current even when the cache write below fails.
    memory = fetched;
    // Ensures the table exists, so the delete and inserts below have a table to work on.
    m_database->createTableWithtableName(table, MVVoiceCommandItem());
    // Only a change in length rewrites the cache.
    if (m_database->countDataBaseWithtableName(table) == fetched.size())
        return;
    // The table is cleared and refilled in one transaction. Any failed delete or insert makes the
    // work return false, and the rollback keeps the previous rows rather than leaving a
    // half-filled table. For example, with 3 cached rows and 5 fetched, all 3 are deleted and 5
    // inserted. An unreadable table counts -1 and is always rewritten.
    m_database->performInTransaction([&] {
        bool ok = true;
        const auto note = [&ok](bool success, const QString &error) {
            logFailure(success, error);
            ok = ok && success;
        };
        m_database->delectAllDataBaseWithtableName(table, note);
        m_database->insertsDataBaseWithtableName(table, fetched, note);
        return ok;
    });
}

void MVHomeViewModel::requestNetCommonCmdList() {
    // Failures are only logged; no caller hears of them, and memory and cache stay as they were.
    run(MVCommonCmdListScene(m_identity), [this](bool success, const SceneResult &result) {
        if (!success) {
            qCInfo(lcCloud) << "common commands not fetched:" << result.message();
            return;
        }
        QString problem;
        const std::optional<MVVoiceCommandListItem> list =
            MVVoiceCommandListItem::fromJson(result.value(), &problem);
        if (!list) {
            qCWarning(lcCloud) << "common commands answer refused:" << problem;
            return;
        }
        storeFetchedList(QLatin1String(kCommonCmdListTable), m_commonCmdListArray, list->data());
    });
}

// Returns memory once it is loaded, even if empty; before that, whatever the cache holds.
MVHomeViewModel::CommandList MVHomeViewModel::getLocalCommonCmdList() {
    if (m_commonCmdListArray)
        return *m_commonCmdListArray;
    return m_database->selectAllDataBaseWithtableName<MVVoiceCommandItem>(QLatin1String(kCommonCmdListTable));
}

void MVHomeViewModel::requestNetCustomizeCmdList(SceneCallback callback) {
    run(MVCustomInstructionScene(m_identity), [this, callback](bool success, const SceneResult &result) {
        if (!success) {
            if (callback)
                callback(false, result);
            return;
        }
        QString problem;
        const std::optional<MVVoiceCommandListItem> list =
            MVVoiceCommandListItem::fromJson(result.value(), &problem);
        // A malformed answer is reported to the caller as a failure with a localized message and
        // the MalformedAnswer code, and nothing is stored.
        if (!list) {
            qCWarning(lcCloud) << "own commands answer refused:" << problem;
            if (callback)
                callback(false,
                         SceneResult::error(XLTLocalizedString::xltAppLocalizedString("服务器数据格式错误"),
                                            SceneAnswerReader::MalformedAnswer));
            return;
        }
        storeFetchedList(QLatin1String(kCustomizeCmdListTable), m_customizeCmdListArray, list->data());
        // Answers the caller with the list just stored in memory, each item as its JSON object.
        QJsonArray commands;
        for (const MVVoiceCommandItem &item : *m_customizeCmdListArray)
            commands.append(item.toJson());
        if (callback)
            callback(true, SceneResult::value(commands));
    });
}

MVHomeViewModel::CommandList MVHomeViewModel::getLocalCustomizeCmdList() {
    CommandList list = m_customizeCmdListArray
                           ? *m_customizeCmdListArray
                           : m_database->selectAllDataBaseWithtableName<MVVoiceCommandItem>(
                                 QLatin1String(kCustomizeCmdListTable));
    // Returns a reversed copy, last-appended item first: [a, b, c] comes back as [c, b, a], while
    // memory keeps its order.
    std::reverse(list.begin(), list.end());
    return list;
}

void MVHomeViewModel::requestCreateCustomizeCmd(const std::optional<MVVoiceCommandItem> &record,
                                                SceneCallback callback) {
    // With no record, returns without a request and without calling back.
    if (!record)
        return;
    // Sends the identity fields plus the three command fields; the server call comes first, and
    // the local change happens only on success.
    QVariantMap parameters = identityParameters();
    parameters.insert(QStringLiteral("customName"), textOrEmpty(record->customName()));
    parameters.insert(QStringLiteral("customCmd"), textOrEmpty(record->customCmd()));
    parameters.insert(QStringLiteral("cmdType"), textOrEmpty(record->cmdType()));
    MVAddCommandScene scene(m_identity);
    scene.setMyParameters(parameters);
    run(scene, [this, item = *record, callback](bool success, const SceneResult &result) {
        if (success) {
            // Appends to memory, creating an empty list if none was loaded, then creates the table
            // if needed so the insert has somewhere to go.
            customizeCmdListArray().append(item);
            m_database->createTableWithtableName(QLatin1String(kCustomizeCmdListTable), item);
            m_database->insertDataBaseWithtableName(QLatin1String(kCustomizeCmdListTable), item, logFailure);
        }
        if (callback)
            callback(success, result);
    });
}

void MVHomeViewModel::requestDeleteCustomizeCmd(const std::optional<MVVoiceCommandItem> &record,
                                                SceneCallback callback) {
    if (!record)
        return;
    QVariantMap parameters = identityParameters();
    parameters.insert(QStringLiteral("customCmd"), textOrEmpty(record->customCmd()));
    MVDeleteCommandScene scene(m_identity);
    scene.setMyParameters(parameters);
    run(scene, [this, item = *record, callback](bool success, const SceneResult &result) {
        if (success) {
            // removeOne drops only the first equal item from memory, while the cache delete
            // removes every row whose customCmd matches.
            customizeCmdListArray().removeOne(item);
            m_database->delectDataBaseWithtableName(QLatin1String(kCustomizeCmdListTable),
                                                    QStringLiteral("customCmd"), item.customCmd(),
                                                    logFailure);
        }
        if (callback)
            callback(success, result);
    });
}

void MVHomeViewModel::requestCreateMyAppListCmd(const MVVoiceCommandItem &record, SceneCallback callback) {
    // Changes memory only, with no server request and no cache write, and reports success before
    // returning.
    myAppsCmdListArray().append(record);
    if (callback)
        callback(true, SceneResult::value(QStringLiteral("")));
}

MVHomeViewModel::CommandList MVHomeViewModel::getLocalMyAppsCmdList() {
    if (m_myAppsCmdListArray)
        return *m_myAppsCmdListArray;
    return m_database->selectAllDataBaseWithtableName<MVVoiceCommandItem>(QLatin1String(kMyAppsCmdListTable));
}

void MVHomeViewModel::cleanLocalMyAppsCmdList() {
    // Empties memory only and leaves the cached table as it is; afterwards the getter returns the
    // empty memory list, not the cache.
    myAppsCmdListArray().clear();
}

void MVHomeViewModel::requestGetDeployWithSnValue(const QString &sn, SceneCallback callback) {
    MVGetDeployScene scene(m_identity);
    scene.setSn(sn);
    // Goes to the runner directly, without run()'s lifetime check; the callback receives the whole
    // answer.
    m_runner(scene, std::move(callback));
}

void MVHomeViewModel::requestFeedbackWithDevType(const QString &devType, const QString &name,
                                                 const QString &sex, const QString &phone,
                                                 const QString &content, SceneCallback callback) {
    QMap<QString, QString> parameters{
        {QStringLiteral("devType"), textOrEmpty(devType)}, {QStringLiteral("name"), textOrEmpty(name)},
        {QStringLiteral("sex"), textOrEmpty(sex)},         {QStringLiteral("content"), textOrEmpty(content)},
        {QStringLiteral("phone"), textOrEmpty(phone)},
    };
    // Identity keys are added as strings; none of them matches the five form fields, so nothing is
    // overwritten.
    const QVariantMap identity = identityParameters();
    for (auto it = identity.cbegin(); it != identity.cend(); ++it)
        parameters.insert(it.key(), it.value().toString());
    // Seconds, truncated: nowMs 12345678 gives "12345".
    parameters.insert(QStringLiteral("feedbackTime"), QString::number(m_clock->nowMs() / 1000));
    // Without a feedback function, the callback is never called.
    if (m_feedback)
        m_feedback(parameters, std::move(callback));
}
