#pragma once

#include "platform/time/Scheduler.h"

#include <QObject>
#include <QString>
#include <functional>

class QFont;
class QLabel;
class QWidget;

// The listening indicator: a small borderless window near the bottom right corner of the
// screen with the key's image, the sound level and one line of text. Callable from any thread;
// the work always runs on the main thread.
class MVSpeechViewShow : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDefaultFinishDelayMs = 500;

    static MVSpeechViewShow *sharedMVSpeechViewShow();

    // isGPTModelDevice answers whether the mouse is an assistant model (the command key's image).
    MVSpeechViewShow(Scheduler &scheduler, std::function<bool()> isGPTModelDevice, QObject *parent = nullptr);
    ~MVSpeechViewShow() override;

    void showSpeechView(const QString &text, qint64 type, qint64 bleEvent);
    void changePromptImgByType(qint64 type);
    void changeVolumeLevel(qint64 level);
    void dismissWithFinishString(const QString &text);
    void dismissWithFinishString(const QString &text, double delaySeconds);
    void dismissSpeechView();
    void dismissSpeechView(double delaySeconds);
    void dismiss();
    // Main thread: whether the window is up or about to be.
    bool isShow() const { return m_isShow; }

    // What the window shows, for the main thread.
    QWidget *speechWindow() const { return m_speechWindow; }
    QString text() const;
    QString imageName() const { return m_imageName; }
    QString levelImageName() const { return m_levelImageName; }

    // The image of a key or prompt type, or of a Bluetooth event; empty: keep the current one.
    QString imageNameFor(qint64 type, qint64 bleEvent) const;
    static QString levelImageNameFor(qint64 level);

private:
    void setImage(const QString &name);
    void setTipText(const QString &text);
    void showTipText(const QString &shown, const QFont &font, int height, bool wrapped);
    void scheduleDismiss(double delaySeconds);
    void cancelDismiss();
    void placeWindow();

    Scheduler &m_scheduler;
    std::function<bool()> m_isGPTModelDevice;
    bool m_isShow = false; // main thread only
    QWidget *m_speechWindow;
    QLabel *m_tipImageView;
    QLabel *m_volumeView;
    QLabel *m_tipTextView;
    QString m_text; // as given; the label may show it shortened
    QString m_imageName;
    QString m_levelImageName;
    Scheduler::TaskId m_timer = 0;
};
