// Not run by default: renders the result window in three interface languages into
// $TARVO_SHOTS for a look by eye. Run with --gtest_also_run_disabled_tests and a throw-away
// XDG_CONFIG_HOME, since it switches the interface language.
#include "ActionsFixture.h"
#include "actions/SpeechParsingManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

using ResultWindowShots = ActionsFixture;

TEST_F(ResultWindowShots, DISABLED_RenderEveryLook) {
    const QString out = qEnvironmentVariable("TARVO_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_SHOTS is not set";
    QDir().mkpath(out);
    // Translation callbacks are held rather than answered, so the test decides when the translated
    // text appears.
    QList<SpeechParsingManager::TranslationDone> pending;
    // A fixed pointer and a 1280×800 screen put every shot in the same place.
    SpeechParsingManager window({languages,
                                 [&pending](const QString &, SpeechParsingManager::TranslationDone done) {
                                     pending.append(std::move(done));
                                 },
                                 {},
                                 [] { return QPoint(300, 500); },
                                 [](const QPoint &) { return QRect(0, 0, 1280, 800); },
                                 &center});
    struct Language {
        uint index;
        const char *name;
    };
    for (const Language language : {Language{0, "zh"}, Language{2, "en"}, Language{6, "de"}}) {
        MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(language.index);
        // The window relabels itself when this notification is posted.
        center.post(QStringLiteral("HadUILanguageChangeNotifation"));
        const QString name = QStringLiteral("%1/result-%2").arg(out, language.name);
        for (const bool translate : {true, false}) {
            window.showWithType(translate);
            // Lets layout and painting happen before the grab.
            QCoreApplication::processEvents();
            const QString mode = translate ? QStringLiteral("-translate") : QStringLiteral("-typing");
            EXPECT_TRUE(window.window()->grab().save(name + mode + QStringLiteral("-empty.png")));
            window.setContinueStr(QStringLiteral("今天的天气很好，我们一起去公园散步吧。"));
            window.confirm();
            // Answers the newest held request. A typing session asks for no translation, so the
            // list can be empty here.
            if (!pending.isEmpty())
                pending.takeLast()(
                    QStringLiteral("The weather is lovely today; let's take a walk in the park."));
            QCoreApplication::processEvents();
            EXPECT_TRUE(window.window()->grab().save(name + mode + QStringLiteral(".png")));
        }
        // Hidden so that each language starts from a fresh showWithType.
        window.hiden();
    }
    // Restores the first interface language, a setting the whole process shares.
    MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(0);
}
