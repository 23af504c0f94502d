#pragma once

#include "home/HomeCollaborators.h"
#include "home/MVTableListItem.h"

#include <QList>
#include <QWidget>
#include <memory>

class HomePage;
class MVAboutUsView;
class MVDeviceManagerView;
class MVFeedBackView;
class MVIntelligentVoiceView;
class MVSettingView;
class MVVoiceControlView;

namespace Ui {
class MVNewHomeViewController;
} // namespace Ui

// The settings window: a menu on the left and one page at a time on the right. The window holds
// the menu, the stacked pages and the start order; each page owns its controls. Main thread only.
class MVNewHomeViewController : public QWidget {
    Q_OBJECT
public:
    using Collaborators = HomeCollaborators;
    using UsageEventReporter = HomeCollaborators::UsageEventReporter;
    using Done = HomeCollaborators::Done;
    using FirmwareUpdateObserver = HomeCollaborators::FirmwareUpdateObserver;

    // Statistics events of the window.
    static constexpr const char *kLaunchEventId = "3";

    explicit MVNewHomeViewController(Collaborators collaborators, QWidget *parent = nullptr);
    ~MVNewHomeViewController() override;

    // Runs the start sequence once.
    void viewDidLoad();
    // The window is about to appear: update check and connection check.
    void viewWillAppear();

    const QList<MVTableListItem> &leftMenuDataList() const { return m_leftMenuDataList; }

    MVIntelligentVoiceView *intelligentVoiceView() const { return m_voice; }
    MVVoiceControlView *voiceControlView() const { return m_control; }
    MVDeviceManagerView *deviceManagerView() const { return m_device; }
    MVSettingView *settingView() const { return m_setting; }
    MVFeedBackView *feedBackView() const { return m_feedback; }
    MVAboutUsView *aboutUsView() const { return m_about; }

    void selectMenuRow(int row);
    // Refills every page in the interface language.
    void refreshUIData();

signals:
    // The my-apps commands were rebuilt from the application index.
    void myAppsCommandsReady();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fillTexts();
    // Marks the menu row of the page shown, without choosing it.
    void showMenuRow(int row);
    void report(const char *typeId, const char *name) const;
    // Gives the closed window's image back to the display server, and the memory its paints
    // left behind back to the system.
    void releaseWindowSurface();

    std::shared_ptr<const Collaborators> m_c;
    std::unique_ptr<Ui::MVNewHomeViewController> m_ui;
    MVIntelligentVoiceView *m_voice = nullptr;
    MVVoiceControlView *m_control = nullptr;
    MVDeviceManagerView *m_device = nullptr;
    MVSettingView *m_setting = nullptr;
    MVFeedBackView *m_feedback = nullptr;
    MVAboutUsView *m_about = nullptr;
    QList<HomePage *> m_pages;
    QList<MVTableListItem> m_leftMenuDataList;
    bool m_loaded = false;
    bool m_syncingMenu = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
