/*
 * Checks the Qt translation tables against the texts the sources actually use. The helpers run the
 * project's update script with lupdate into a scratch table, parse .ts XML into flat messages, and
 * key them by context plus source text. One test requires every extracted text to be in the
 * XLTLocalizedString context and to have a finished translation in the table of every language the
 * language manager lists. The other writes a small source file to show which call forms the
 * extraction puts in that context.
 */
#include "app/MVLanguageManager.h"
#include "app/XLTLocalizedString.h"

#include "Wait.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The project root, set at build time, used to find the script, the sources and the tables.
const QString kSourceDir = QStringLiteral(TARVO_SOURCE_DIR);

// Source texts whose translation is the same word in every language.
const QSet<QString> kSameInEveryLanguage = {QStringLiteral("DPI"), QStringLiteral("Tarvo")};

// One translated message, flattened together with the context it appeared under.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
};

// Walks the .ts XML as a stream, tracking the current context. A message is recorded when its
// translation element is read, so its source must come first, and a message without a translation
// is dropped. A file that cannot be opened or is malformed fails the test but still returns what
// was read.
QList<Message> readTable(const QString &path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("context")) {
            context.clear();
        } else if (xml.name() == QLatin1String("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Each message starts from a fresh record with a null source, so the check below fires
            // only when a single message has two source elements.
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            // The tools keep only one text per message; a second one is lost to the translator.
            if (!message.source.isNull())
                ADD_FAILURE() << path.toStdString() << ": \"" << message.source.toStdString()
                              << "\" shares its message with another text";
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Runs scripts/update-translations.sh over `sources` into a new table and reads what it found.
QList<Message> extract(const QString &sources, const QTemporaryDir &dir) {
    // The script gets lupdate through LUPDATE and the directory to scan through
    // TARVO_TRANSLATION_SOURCES, with the output table as its only argument.
    const QString table = dir.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUPDATE"), QStringLiteral(TARVO_LUPDATE));
    env.insert(QStringLiteral("TARVO_TRANSLATION_SOURCES"), sources);
    lupdate.setProcessEnvironment(env);
    lupdate.start(QStringLiteral("bash"),
                  {kSourceDir + QStringLiteral("/scripts/update-translations.sh"), table});
    // Polls for up to 60 seconds while the event loop runs. On timeout the process is killed and
    // reaped, so it has ended before the QProcess goes out of scope.
    const bool finished = waitUntil([&] { return lupdate.state() == QProcess::NotRunning; }, 60000);
    if (!finished) {
        lupdate.kill();
        lupdate.waitForFinished();
    }
    // A failed run reports the script's standard error and still reads whatever table exists.
    EXPECT_TRUE(finished && lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0)
        << lupdate.readAllStandardError().toStdString();
    return readTable(table);
}

// Context and source joined by a newline, so equal texts in different contexts stay distinct.
QString key(const Message &m) {
    return m.context + QLatin1Char('\n') + m.source;
}

} // namespace

TEST(TranslationTables, EveryTextInTheSourcesIsTranslatedInEveryTable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<Message> texts = extract(kSourceDir + QStringLiteral("/src"), dir);
    QSet<QString> sources;
    for (const Message &m : texts)
        sources.insert(m.source);
    // An extraction that finds nothing would pass everything below.
    ASSERT_TRUE(sources.contains(QStringLiteral("简体中文")) &&
                sources.contains(QStringLiteral("打开Tarvo")));

    for (const Message &text : texts) {
        EXPECT_EQ(text.context, XLTLocalizedString::kContext)
            << "\"" << text.source.toStdString() << "\" is not looked up by XLTLocalizedString: call "
            << "XLTLocalizedString::xltAppLocalizedString(\"…\") qualified with the class name";
    }

    // One table per language code that the manager lists, named tarvo_<code>.ts under the
    // translation resources.
    for (const QVariantMap &row : MVLanguageManager::sharedMVLanguageManager().getUILanguageDicList()) {
        const QString code = row.value(QStringLiteral("code")).toString();
        // Codes starting zh- are Chinese, whose translations may equal the Chinese source text.
        const bool chinese = code.startsWith(QLatin1String("zh-"));
        QHash<QString, Message> table;
        for (const Message &m :
             readTable(kSourceDir + QStringLiteral("/src/resources/translations/tarvo_%1.ts").arg(code)))
            table.insert(key(m), m);

        for (const Message &text : texts) {
            const std::string where = code.toStdString() + ": \"" + text.source.toStdString() + "\"";
            const auto found = table.constFind(key(text));
            if (found == table.cend()) {
                ADD_FAILURE() << where << " is missing; run scripts/update-translations.sh and translate it";
                continue;
            }
            // A translation counts only if it has no type attribute and its text is not empty.
            EXPECT_TRUE(found->type.isEmpty() && !found->translation.isEmpty())
                << where << " has no finished translation (" << found->type.toStdString() << ")";
            // The zh-Hans table must repeat the source unchanged. Other non-Chinese tables must
            // differ from it, except for the words in kSameInEveryLanguage.
            if (code == QLatin1String("zh-Hans")) {
                EXPECT_EQ(found->translation, text.source) << where;
            } else if (!chinese && !kSameInEveryLanguage.contains(text.source)) {
                EXPECT_NE(found->translation, text.source) << where << " is still the Chinese text";
            }
        }
    }
}

// Shows the extraction on one scratch file. A text marked with QT_TRANSLATE_NOOP in the
// XLTLocalizedString context lands in that context, and so do qualified calls written on one line
// or split across two.
TEST(TranslationTables, ExtractionFindsTheDocumentedCallForms) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sources = dir.filePath(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(sources));
    QFile file(sources + QStringLiteral("/StatusMenu.cpp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(#include "app/XLTLocalizedString.h"
class StatusMenu {
    void build();
};
static const char *const kLabels[] = {QT_TRANSLATE_NOOP("XLTLocalizedString", "回车")};
void StatusMenu::build() {
    XLTLocalizedString::xltAppLocalizedString("打开Tarvo");
    auto quit = XLTLocalizedString::xltAppLocalizedString(
        "退出Tarvo");
    xltAppLocalizedString("未限定");
}
)");
    file.close();

    // Maps each extracted text to its context; a text missing from the extraction reads back as an
    // empty string and fails its check.
    QHash<QString, QString> contexts;
    for (const Message &m : extract(sources, dir))
        contexts.insert(m.source, m.context);
    EXPECT_EQ(contexts.value(QStringLiteral("回车")), "XLTLocalizedString");
    EXPECT_EQ(contexts.value(QStringLiteral("打开Tarvo")), "XLTLocalizedString");
    EXPECT_EQ(contexts.value(QStringLiteral("退出Tarvo")), "XLTLocalizedString");
    // An unqualified call lands in the caller's context, where the lookup never finds it.
    EXPECT_EQ(contexts.value(QStringLiteral("未限定")), "StatusMenu");
}
