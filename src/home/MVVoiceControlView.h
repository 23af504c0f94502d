#pragma once

#include "cloud/MVVoiceCommandItem.h"
#include "home/HomePage.h"

#include <QList>
#include <memory>

class QComboBox;

namespace Ui {
class MVVoiceControlView;
}

// The voice control page: the search engine, the user's own voice commands (create, run,
// delete) and the commands that open installed applications.
class MVVoiceControlView : public HomePage {
    Q_OBJECT
public:
    explicit MVVoiceControlView(std::shared_ptr<const HomeCollaborators> collaborators,
                                QWidget *parent = nullptr);
    ~MVVoiceControlView() override;

    void fillTexts() override;
    void fillPopUps() override;
    void load() override;

    const QList<MVVoiceCommandItem> &myAppList() const { return m_myAppList; }

    void reloadCommandTable();
    void reloadMyAppsCollection();
    // Rebuilds the my-apps commands from the application index.
    void addMyAppsCommand();

    // The my-apps command of an installed application, or nothing when the name rule leaves it
    // out; a name that passes both tests gives two records.
    static QList<MVVoiceCommandItem> myAppsCommandsFor(const QString &name, const QString &path);

signals:
    // The my-apps commands were rebuilt from the application index.
    void myAppsCommandsReady();

private:
    void hadDeviceSnInfoNotification();
    void doSelectPopUpButton(QComboBox *sender);
    void doDeleteVoiceCommand(int row);
    void createCommand();
    void runCommandAtRow(int row);

    std::unique_ptr<Ui::MVVoiceControlView> m_ui;
    QList<MVVoiceCommandItem> m_myAppList;
    QList<MVVoiceCommandItem> m_commands;
    quint64 m_myAppsGeneration = 0;
};
