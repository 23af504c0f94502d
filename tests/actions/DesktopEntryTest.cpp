/*
 * Checks that DesktopEntry::commandOfText turns an Exec line into program, arguments and working
 * directory. Field codes drop out, %% becomes %, quotes and backslash escapes are honoured, only
 * the [Desktop Entry] group counts, and a missing Exec there gives no command.
 */
#include "platform/desktop/DesktopEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntry, ExecCommandWithoutFieldCodes) {
    struct Case {
        const char *name;
        const char *entry;
        std::optional<QStringList> command; // program first
        const char *workingDirectory;
    };
    const Case cases[] = {
        {"plain", "[Desktop Entry]\nName=Calc\nExec=gnome-calculator\n", QStringList{"gnome-calculator"}, ""},
        {"field codes dropped", "[Desktop Entry]\nExec=firefox %u --new-window %F %i %c %k\n",
         QStringList{"firefox", "--new-window"}, ""},
        {"literal percent and quotes",
         "[Desktop Entry]\nExec=\"/opt/My App/run\" --rate=100%% \"say \\\"hi\\\"\"\nPath=/opt/My App\n",
         QStringList{"/opt/My App/run", "--rate=100%", "say \"hi\""}, "/opt/My App"},
        {"string escapes", "[Desktop Entry]\nExec=app\\sname --x\n", QStringList{"app", "name", "--x"}, ""},
        {"only the main group counts",
         "[Desktop Action new]\nExec=other\n[Desktop Entry]\n# Exec=commented\nExec=main\n",
         QStringList{"main"}, ""},
        {"no Exec", "[Desktop Entry]\nType=Link\nURL=https://example.org\n", std::nullopt, ""},
        {"Exec outside the group", "Exec=loose\n", std::nullopt, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto command = DesktopEntry::commandOfText(QString::fromUtf8(c.entry));
        // Asserted so that a mismatch ends this case before the optional is dereferenced.
        ASSERT_EQ(command.has_value(), c.command.has_value());
        if (!command)
            continue;
        // Program and arguments are joined into one list to compare with the expected one.
        EXPECT_EQ(QStringList{command->program} + command->arguments, *c.command);
        EXPECT_EQ(command->workingDirectory, QString::fromUtf8(c.workingDirectory));
    }
}

} // namespace
