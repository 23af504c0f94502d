#pragma once

#include <QObject>
#include <QPointer>

class DesktopZoom;
class MVMagnifierInstructionsWindow;
class MVUserInfoData;
class NotificationCenter;

// The magnifier key: each call switches the desktop's screen zoom once (the key's press and
// release each call once, so zoom is on while the key is held, or until the next press, as
// the desktop treats it). Until the user opts out, a press also shows how to set the desktop
// up for it. Main thread only.
class MVPartialZoomViewShow : public QObject {
    Q_OBJECT
public:
    static MVPartialZoomViewShow *sharedMVPartialZoomViewShow();

    MVPartialZoomViewShow(DesktopZoom &zoom, MVUserInfoData &prefs, NotificationCenter &center,
                          QObject *parent = nullptr);
    ~MVPartialZoomViewShow() override;

    void showView();
    void dismissView();
    void showMagnifierInstructionsWindow();
    // The instructions window, created on first call and kept.
    MVMagnifierInstructionsWindow *modeWindow();
    bool hasModeWindow() const;

private:
    bool zoomAvailable();
    void HadMagnifierSwitchChangeNotifation();
    void HadUILanguageChangeNotifation();

    DesktopZoom &m_zoom;
    MVUserInfoData &m_prefs;
    NotificationCenter &m_center;
    QPointer<MVMagnifierInstructionsWindow> m_modeWindow;
    bool m_reportedUnavailable = false;
};
