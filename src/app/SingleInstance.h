#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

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

    QString serverName() const;

signals:
    void openRequested();

private:
    void readRequest();

    QString m_directory;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
