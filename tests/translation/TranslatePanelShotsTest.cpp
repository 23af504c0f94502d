// Not run by default: renders the panel in both appearances and two interface languages into
// $TARVO_PANEL_SHOTS for a look by eye. Run with --gtest_also_run_disabled_tests and a
// throw-away XDG_CONFIG_HOME, since it switches the interface language.
#include "PanelFixture.h"
#include "app/MVLanguageManager.h"

#include <QCoreApplication>
#include <QDir>

using TranslatePanelShots = PanelFixture;

TEST_F(TranslatePanelShots, DISABLED_RenderEveryLook) {
    const QString out = qEnvironmentVariable("TARVO_PANEL_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_PANEL_SHOTS is not set";
    QDir().mkpath(out);
    struct Language {
        uint index;
        const char *name;
    };
    for (const Language language : {Language{0, "zh"}, Language{2, "en"}, Language{6, "de"}}) {
        MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(language.index);
        for (const bool dark : {false, true}) {
            relaunch();
            window().setDarkAppearance(dark);
            selection.selected = QStringLiteral("今天的天气很好，我们一起去公园散步吧。");
            controller->selectionTranslate();
            translate->answer(
                0, QStringLiteral("The weather is lovely today; let's take a walk in the park together."));
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("%1/%2-%3").arg(out, language.name, dark ? "dark" : "light");
            EXPECT_TRUE(window().grab().save(name + QStringLiteral(".png")));

            content().translateText(QString());
            child<QToolButton>("foldButton")->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(window().grab().save(name + QStringLiteral("-folded-error.png")));
            child<QToolButton>("foldButton")->click();
        }
    }
}
