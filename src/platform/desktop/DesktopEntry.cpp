/*
 * Turns a desktop entry's text into a program, its arguments and its working directory. Only Exec
 * and Path in the [Desktop Entry] group are read; each value is unescaped, then Exec loses its
 * field codes and is split into words the way a shell treats double quotes. The steps run in that
 * order: the unescaper leaves backslashes it does not handle in place, so the splitter still sees
 * the quoting escapes.
 */
#include "platform/desktop/DesktopEntry.h"

#include <QFile>

namespace {

const QString kMainGroup = QStringLiteral("[Desktop Entry]");

// Escapes of a desktop-entry string value.
QString unescapedValue(const QString &value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash that ends the value has nothing to escape and is kept as is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            out.append(QLatin1Char(' '));
            break;
        case 'n':
            out.append(QLatin1Char('\n'));
            break;
        case 't':
            out.append(QLatin1Char('\t'));
            break;
        case 'r':
            out.append(QLatin1Char('\r'));
            break;
        default: // "\\" and the quoting escapes of Exec stay for the command splitter
            out.append(QLatin1Char('\\'));
            out.append(next);
        }
    }
    return out;
}

// Drops the field codes; "%%" is a literal percent sign.
QString withoutFieldCodes(const QString &exec) {
    QString out;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        // Example: "app %U --x 100%%" becomes "app  --x 100%": "%U" drops both characters, "%%"
        // keeps one percent, and a lone trailing "%" stays.
        if (exec.at(i) != QLatin1Char('%') || i + 1 == exec.size()) {
            out.append(exec.at(i));
            continue;
        }
        if (exec.at(++i) == QLatin1Char('%'))
            out.append(QLatin1Char('%'));
    }
    return out;
}

// Splits like a shell's double quotes: backslash escapes inside quotes are resolved.
QStringList splitCommand(const QString &command) {
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool inArgument = false;
    // Example: run "a b\"c" d gives run, a b"c and d; an empty pair of quotes still yields an
    // empty argument because the opening quote sets inArgument.
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < command.size()) {
                current.append(command.at(++i));
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else if (c.isSpace()) {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else {
            current.append(c);
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.append(current);
    return arguments;
}

} // namespace

std::optional<DesktopEntry::Command> DesktopEntry::commandOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return commandOfText(QString::fromUtf8(file.readAll()));
}

std::optional<DesktopEntry::Command> DesktopEntry::commandOfText(const QString &entry) {
    bool inMainGroup = false;
    QString exec;
    QString workingDirectory;
    for (const QString &rawLine : entry.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        // Any group header switches groups, so keys of later groups such as actions are not read.
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == kMainGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The comment test comes after the group and equals tests, but any line starting with "#"
        // is skipped.
        if (!inMainGroup || equals < 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = unescapedValue(line.mid(equals + 1).trimmed());
        // Keys must match exactly, so localised forms like Exec[de] are ignored; a later Exec or
        // Path overrides an earlier one.
        if (key == QLatin1String("Exec"))
            exec = value;
        else if (key == QLatin1String("Path"))
            workingDirectory = value;
    }
    const QStringList words = splitCommand(withoutFieldCodes(exec));
    // No Exec key, or one holding only field codes or spaces, gives no command.
    if (words.isEmpty())
        return std::nullopt;
    return Command{words.first(), words.mid(1), workingDirectory};
}
