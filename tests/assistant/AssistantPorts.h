#pragma once

// Recording stand-ins for everything the assistant window reaches, and the window's
// collaborators over them, for a mouse with a fixed identity.
#include "ManualClock.h"
#include "ManualScheduler.h"
#include "assistant/MVWebViewWindowController.h"
#include "platform/desktop/RecordingDesktopOpener.h"
#include "platform/desktop/RecordingFileDialogs.h"

#include <QNetworkAccessManager>
#include <QStringList>
#include <QTemporaryDir>

struct AssistantPorts {
    static inline const QString kSerialNumber = QStringLiteral("0a1b2c3d4e5f");
    static inline const QString kPageKey = QStringLiteral("GMIWJYEFBMKBVGDSQQJFBG");

    // Nothing of the page is kept on disk.
    MVWebViewWindowController::Collaborators collaborators(const QString &baseUrl) {
        return {
            .baseUrl = baseUrl,
            .pageKey = kPageKey,
            .serialNumber = [] { return kSerialNumber; },
            .mouseType = [] { return qint64(2); },
            .hardwareAddress = [] { return QStringLiteral("02:1A:2B:3C:4D:5E"); },
            .clock = clock,
            .scheduler = scheduler,
            .desktop = desktop,
            .dialogs = dialogs,
            .network = network,
            .toast = [this](const QString &text) { toasts.append(text); },
            .downloadsFolder = downloads.path(),
            .profileStorage = {},
        };
    }

    ManualClock clock{1'700'000'000'987};
    ManualScheduler scheduler{clock};
    RecordingDesktopOpener desktop;
    RecordingFileDialogs dialogs;
    QNetworkAccessManager network;
    QStringList toasts;
    QTemporaryDir downloads;
};
