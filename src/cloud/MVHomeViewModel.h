#pragma once

#include "cloud/DeviceIdentity.h"
#include "cloud/MVNetSceneInterface.h"
#include "cloud/MVVoiceCommandItem.h"
#include "cloud/SceneResult.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class KPWSqliteOperation;

// The three voice-command lists: the common commands and the user's own, fetched from the
// maker's server and cached in the command database, and the my-apps commands, built in
// memory at every start. Also sends the feedback form and the deployment request.
// Everything runs on the main thread.
class MVHomeViewModel {
public:
    using CommandList = QList<MVVoiceCommandItem>;
    // Sends a scene and reports its outcome (the shared HTTP request manager's executor).
    using SceneRunner = std::function<void(const MVNetSceneInterface &scene, SceneCallback callback)>;
    // Uploads the feedback form with the launch's log file.
    using FeedbackUploader =
        std::function<void(const QMap<QString, QString> &parameters, SceneCallback callback)>;

    static constexpr const char *kCommonCmdListTable = "DBCommonCmdList";
    static constexpr const char *kCustomizeCmdListTable = "DBCustomizeCmdList";
    static constexpr const char *kMyAppsCmdListTable = "DBMyAppsCmdListKey";

    // The application's instance, on the shared request manager and database.
    static MVHomeViewModel *sharedMVHomeViewModel();

    // `database` and `clock` must outlive the store.
    MVHomeViewModel(SceneRunner runner, FeedbackUploader feedback, KPWSqliteOperation *database,
                    DeviceIdentity::Source identity, const Clock *clock);
    ~MVHomeViewModel();

    MVHomeViewModel(const MVHomeViewModel &) = delete;
    MVHomeViewModel &operator=(const MVHomeViewModel &) = delete;

    // The in-memory lists, created empty on first access.
    CommandList &commonCmdListArray();
    CommandList &customizeCmdListArray();
    CommandList &myAppsCmdListArray();

    // Creates the table if missing, then reloads the own-commands and my-apps lists from theirs.
    void createSQLTableWithtableName(const QString &table, const MVVoiceCommandItem &model);

    void requestNetCommonCmdList();
    // The in-memory list once there is one, else the cached table.
    CommandList getLocalCommonCmdList();

    // Success: the list as a JSON array of command objects.
    void requestNetCustomizeCmdList(SceneCallback callback);
    // Newest first.
    CommandList getLocalCustomizeCmdList();

    // Creates on the server, then in memory and in the cache. No record: nothing happens.
    void requestCreateCustomizeCmd(const std::optional<MVVoiceCommandItem> &record, SceneCallback callback);
    // Deletes on the server, then the record from memory and every cached row with its word.
    void requestDeleteCustomizeCmd(const std::optional<MVVoiceCommandItem> &record, SceneCallback callback);

    // Memory only: the my-apps table stays empty.
    void requestCreateMyAppListCmd(const MVVoiceCommandItem &record, SceneCallback callback);
    CommandList getLocalMyAppsCmdList();
    void cleanLocalMyAppsCmdList();

    // The deployment scene's outcome, unchanged.
    void requestGetDeployWithSnValue(const QString &sn, SceneCallback callback);

    // The twelve form fields; a null argument is sent as an empty string.
    void requestFeedbackWithDevType(const QString &devType, const QString &name, const QString &sex,
                                    const QString &phone, const QString &content, SceneCallback callback);

private:
    // Takes a fetched list into memory and, when its length differs from the cached
    // table's, replaces the table with it in one transaction.
    void storeFetchedList(const QString &table, std::optional<CommandList> &memory,
                          const CommandList &fetched);
    // Runs the scene; `handle` only while this store exists.
    void run(const MVNetSceneInterface &scene, std::function<void(bool, const SceneResult &)> handle);
    QVariantMap identityParameters() const;

    SceneRunner m_runner;
    FeedbackUploader m_feedback;
    KPWSqliteOperation *m_database;
    DeviceIdentity::Source m_identity;
    const Clock *m_clock;
    std::optional<CommandList> m_commonCmdListArray;
    std::optional<CommandList> m_customizeCmdListArray;
    std::optional<CommandList> m_myAppsCmdListArray;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
