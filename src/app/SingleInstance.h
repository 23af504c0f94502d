#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

// One running application per user. The first launch holds a lock and listens on a local
// socket in the runtime directory; a later launch tells it to come forward and leaves.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // $XDG_RUNTIME_DIR/tarvo
    static QString defaultDirectory();

    explicit SingleInstance(QString directory, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first: it then listens for later launches.
    bool tryBecomePrimary();
    // From a later launch: asks the first one to open its window. Returns whether it was told.
    bool notifyPrimary(int timeoutMs = 2000);

    // From a later launch: the running instance's status, one JSON object; nothing when no
    // instance runs or it does not answer in time.
    std::optional<QByteArray> requestStatus(int timeoutMs = 2000);
    // In the running instance: what a status request gets.
    void setStatusProvider(std::function<QByteArray()> provider) { m_statusProvider = std::move(provider); }

    QString serverName() const;

signals:
    void openRequested();

private:
    void readRequest();
    // Connects to the running instance, waiting for it to listen; null when none answers.
    std::unique_ptr<class QLocalSocket> connectToPrimary(int timeoutMs);

    QString m_directory;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    std::function<QByteArray()> m_statusProvider;
};
