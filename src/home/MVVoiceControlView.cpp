/*
 * Runs the voice-control page: the search-engine pop-up, the user's command table and the grid of
 * my-apps commands. load registers for the device-serial notification, which asks the model for
 * the network command list and then fills the table from the model's local list. Creating and
 * deleting a command also go through asynchronous model requests that end in reloadCommandTable.
 * m_commands is the data behind each table row. addMyAppsCommand scans application folders on the
 * thread pool and hands the result back to the main thread, where a generation counter drops stale
 * scans. Callbacks check m_alive or a QPointer before touching the page.
 */
#include "home/MVVoiceControlView.h"

#include "app/MVLanguageManager.h"
#include "app/XLTLocalizedString.h"
#include "cloud/MVHomeViewModel.h"
#include "home/DesktopApplications.h"
#include "ui_MVVoiceControlView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>

namespace {
// Command kinds: pop-up title and stored kind.
struct CommandKind {
    // The translation key of the pop-up title. fillPopUps builds the command-type pop-up from this
    // array in order, so a pop-up index is also an index here.
    const char *title;
    // The kind stored in a command record and passed to chooseCommandPath.
    const char *kind;
};
const CommandKind kCommandKinds[] = {
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "文件夹"), "folder"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "程序/文件"), "file"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "网页"), "website"},
};

// This value also sets the delete button's height, so the button fills its row.
constexpr int kCommandRowHeight = 35;
// This column holds the delete button, and clicks in it do not run the command.
constexpr int kOperateColumn = 3;
} // namespace

MVVoiceControlView::MVVoiceControlView(std::shared_ptr<const HomeCollaborators> collaborators,
                                       QWidget *parent)
    : HomePage(std::move(collaborators), parent), m_ui(std::make_unique<Ui::MVVoiceControlView>()) {
    m_ui->setupUi(this);
    auto *table = m_ui->commandTableView;
    table->setColumnCount(4);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(kCommandRowHeight);
    // The content column stretches, the word and type columns fit their text, and the operate
    // column stays at 70, the delete button's width.
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(kOperateColumn, QHeaderView::Fixed);
    table->setColumnWidth(kOperateColumn, 70);
    const QStringList columnIds = {
        QStringLiteral("CommandWordTableColumn"), QStringLiteral("CommandFuncTableColumn"),
        QStringLiteral("CommandPathTableColumn"), QStringLiteral("CommandOperateTableColumn")};
    for (int column = 0; column < columnIds.size(); ++column) {
        // The header items are made here so that fillTexts can set their text without a null
        // check. Each one carries its column id in UserRole.
        auto *header = new QTableWidgetItem;
        header->setData(Qt::UserRole, columnIds.at(column));
        table->setHorizontalHeaderItem(column, header);
    }

    auto *apps = m_ui->myAppsCollectionView;
    // The apps are shown as a wrapping icon grid, left to right, with no selection.
    apps->setViewMode(QListView::IconMode);
    apps->setFlow(QListView::LeftToRight);
    apps->setWrapping(true);
    apps->setResizeMode(QListView::Adjust);
    apps->setMovement(QListView::Static);
    apps->setSpacing(0);
    apps->setUniformItemSizes(true);
    apps->setSelectionMode(QAbstractItemView::NoSelection);

    // The same m_filling guard as on the settings page keeps fillPopUps' selections from being
    // taken as the user's.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (!m_filling)
                doSelectPopUpButton(box);
        });
    }
    connect(m_ui->commandPathBtn, &QAbstractButton::clicked, this, [this] {
        if (!c().chooseCommandPath)
            return;
        // The chooser may answer after the page is gone. An empty path, such as a cancel, leaves
        // the field as it is.
        QPointer<MVVoiceControlView> self(this);
        // qBound turns -1, meaning no selection, into 0, so the request then uses folder.
        const int kind = qBound(0, m_ui->commandTypeBtn->currentIndex(), int(std::size(kCommandKinds)) - 1);
        c().chooseCommandPath(QString::fromLatin1(kCommandKinds[kind].kind), [self](const QString &path) {
            if (self && !path.isEmpty())
                self->m_ui->commandPathField->setText(path);
        });
    });
    connect(m_ui->commandCreateBtn, &QAbstractButton::clicked, this, &MVVoiceControlView::createCommand);
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != kOperateColumn)
            runCommandAtRow(row);
    });
}

MVVoiceControlView::~MVVoiceControlView() = default;

void MVVoiceControlView::fillTexts() {
    setTexts({
        {m_ui->voiceControlTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "语音控制")},
        {m_ui->searchSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "智能搜索")},
        {m_ui->searchEngineLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "搜索引擎")},
        {m_ui->commandSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "智能命令")},
        {m_ui->myAppsSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "打开应用")},
        {m_ui->commandCreateBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "添加")},
    });
    // The placeholder texts are also used as the accessible names below.
    m_ui->commandWordField->setPlaceholderText(XLTLocalizedString::xltAppLocalizedString("命令词"));
    m_ui->commandPathField->setPlaceholderText(XLTLocalizedString::xltAppLocalizedString("路径"));
    const QStringList headers = {XLTLocalizedString::xltAppLocalizedString("命令词"),
                                 XLTLocalizedString::xltAppLocalizedString("类型"),
                                 XLTLocalizedString::xltAppLocalizedString("内容"),
                                 XLTLocalizedString::xltAppLocalizedString("操作")};
    for (int column = 0; column < headers.size(); ++column)
        m_ui->commandTableView->horizontalHeaderItem(column)->setText(headers.at(column));
    nameAfterLabels({
        {m_ui->baseSetSearchEngineBtn, m_ui->searchEngineLb},
        {m_ui->myAppsCollectionView, m_ui->myAppsSectionLb},
    });
    m_ui->commandWordField->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("命令词"));
    m_ui->commandTypeBtn->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("类型"));
    m_ui->commandPathField->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("路径"));
    m_ui->commandPathBtn->setIcon(image(QStringLiteral("folder")));
    m_ui->commandPathBtn->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("打开"));
    m_ui->commandPathBtn->setToolTip(XLTLocalizedString::xltAppLocalizedString("打开"));
    m_ui->commandTableView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("智能命令"));
    nameButtons();
    alignFormLabels();
}

void MVVoiceControlView::fillPopUps() {
    m_filling = true;
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    selectIndex(m_ui->baseSetSearchEngineBtn, languages.searchEngineArray(), languages.searchEngineTag());
    // The chosen kind is kept across a language refill. Before the pop-up has items the index is
    // -1, and it becomes 0.
    const int kind = qMax(0, m_ui->commandTypeBtn->currentIndex());
    QStringList kinds;
    for (const CommandKind &k : kCommandKinds)
        kinds.append(localizedText(k.title));
    selectIndex(m_ui->commandTypeBtn, kinds, kind);
    m_filling = false;
}

void MVVoiceControlView::load() {
    // Commands are fetched only once this notification arrives.
    observe(QStringLiteral("HadDeviceSnInfoNotification"), [this] { hadDeviceSnInfoNotification(); });
}

void MVVoiceControlView::hadDeviceSnInfoNotification() {
    if (!c().prefs || !c().model)
        return;
    std::weak_ptr<int> alive = m_alive;
    // On success the table is rebuilt from the model's local list. On failure the table stays as
    // it is.
    c().model->requestNetCustomizeCmdList([this, alive](bool success, const SceneResult &) {
        if (!alive.expired() && success)
            reloadCommandTable();
    });
}

void MVVoiceControlView::doSelectPopUpButton(QComboBox *sender) {
    const int index = sender->currentIndex();
    // Only the search-engine pop-up acts on change. The command-type pop-up is read when a command
    // is created or a path is chosen.
    if (index < 0 || sender != m_ui->baseSetSearchEngineBtn)
        return;
    MVLanguageManager::sharedMVLanguageManager().setSearchEngineTag(uint(index));
    report("20", "切换搜索引擎", sender->currentText());
}

void MVVoiceControlView::reloadCommandTable() {
    // With no model, the table ends up with no rows.
    m_commands = c().model ? c().model->getLocalCustomizeCmdList() : QList<MVVoiceCommandItem>();
    QTableWidget *table = m_ui->commandTableView;
    table->clearContents();
    table->setRowCount(int(m_commands.size()));
    for (int row = 0; row < m_commands.size(); ++row) {
        const MVVoiceCommandItem &command = m_commands.at(row);
        // Any type other than folder or file is shown as a web page.
        const QString kind =
            command.cmdType() == QLatin1String("folder") ? XLTLocalizedString::xltAppLocalizedString("文件夹")
            : command.cmdType() == QLatin1String("file") ? XLTLocalizedString::xltAppLocalizedString("文件")
                                                         : XLTLocalizedString::xltAppLocalizedString("网页");
        table->setItem(row, 0, new QTableWidgetItem(command.customCmd()));
        table->setItem(row, 1, new QTableWidgetItem(kind));
        table->setItem(row, 2, new QTableWidgetItem(command.customName()));
        auto *remove = new QPushButton;
        remove->setFlat(true);
        remove->setFixedSize(70, kCommandRowHeight);
        remove->setIcon(image(QStringLiteral("delete")));
        remove->setProperty("tag", row);
        remove->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("删除"));
        remove->setToolTip(XLTLocalizedString::xltAppLocalizedString("删除"));
        // The captured row indexes m_commands. The table is rebuilt every time m_commands is
        // replaced, so the row stays in step.
        connect(remove, &QAbstractButton::clicked, this, [this, row] { doDeleteVoiceCommand(row); });
        table->setCellWidget(row, kOperateColumn, remove);
    }
}

void MVVoiceControlView::createCommand() {
    const QString word = m_ui->commandWordField->text().trimmed();
    const QString path = m_ui->commandPathField->text().trimmed();
    // Input is trimmed first, so a field of spaces counts as empty.
    if (word.isEmpty() || path.isEmpty()) {
        showErrorMsg(XLTLocalizedString::xltAppLocalizedString("信息不能为空"),
                     XLTLocalizedString::xltAppLocalizedString("请填写完整后再创建"));
        return;
    }
    const int kindIndex = qBound(0, m_ui->commandTypeBtn->currentIndex(), int(std::size(kCommandKinds)) - 1);
    const QString kind = QString::fromLatin1(kCommandKinds[kindIndex].kind);
    MVVoiceCommandItem record;
    record.setCustomCmd(word);
    record.setCmdType(kind);
    record.setCustomName(path);
    // Without a model nothing is sent and no event is reported.
    if (!c().model)
        return;
    std::weak_ptr<int> alive = m_alive;
    c().model->requestCreateCustomizeCmd(
        record, [this, alive, kind, path](bool success, const SceneResult &result) {
            if (alive.expired())
                return;
            if (!success) {
                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("创建失败"),
                             failureText("creating a command", result));
                return;
            }
            // The fields are cleared only on success, so after a failure the user can try again
            // with the same input.
            m_ui->commandWordField->clear();
            m_ui->commandPathField->clear();
            reloadCommandTable();
            // Web page commands are not recorded as target paths.
            if ((kind == QLatin1String("folder") || kind == QLatin1String("file")) && c().recordTargetPath)
                c().recordTargetPath(path);
        });
    // The word is the user's own text, which stays out of the log.
    report("5", "添加智能命令事件", kind);
}

void MVVoiceControlView::runCommandAtRow(int row) {
    // The row is checked against m_commands, so a click on a row the list no longer has does
    // nothing.
    if (row < 0 || row >= m_commands.size() || !c().openFileWithCmdPath)
        return;
    const MVVoiceCommandItem &command = m_commands.at(row);
    if (!c().openFileWithCmdPath(command.customName(), command.cmdType()))
        showErrorMsg(QString(), XLTLocalizedString::xltAppLocalizedString("打开失败"));
}

void MVVoiceControlView::doDeleteVoiceCommand(int row) {
    if (row < 0 || row >= m_commands.size() || !c().confirm)
        return;
    // The command is held by value because m_commands may be replaced by a reload before the
    // confirm answer arrives.
    const MVVoiceCommandItem command = m_commands.at(row);
    std::weak_ptr<int> alive = m_alive;
    // The prompt text is followed by the command word in quotes and a question mark.
    const QString message =
        QStringLiteral("%1‘%2’？")
            .arg(XLTLocalizedString::xltAppLocalizedString("确定要删除语音指令"), command.customCmd());
    c().confirm(message, XLTLocalizedString::xltAppLocalizedString("删除后该语音指令将失效！"),
                [this, alive, command] {
                    // The check is made again because the confirm answer may come after the page
                    // is gone.
                    if (alive.expired() || !c().model)
                        return;
                    c().model->requestDeleteCustomizeCmd(
                        command, [this, alive](bool success, const SceneResult &result) {
                            if (alive.expired())
                                return;
                            if (success)
                                reloadCommandTable();
                            else
                                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("删除失败"),
                                             failureText("deleting a command", result));
                        });
                });
}

QList<MVVoiceCommandItem> MVVoiceControlView::myAppsCommandsFor(const QString &name, const QString &path) {
    MVVoiceCommandItem record;
    record.setCustomCmd(QStringLiteral("打开%1").arg(name));
    record.setCmdType(QStringLiteral("file"));
    record.setCustomName(QStringLiteral("file://%1").arg(path));
    QList<MVVoiceCommandItem> records;
    // A character of three UTF-8 bytes: U+0800 to U+FFFF, which covers Chinese names.
    const bool wide = std::any_of(name.cbegin(), name.cend(),
                                  [](QChar c) { return c.unicode() >= 0x800 && !c.isSurrogate(); });
    // A name of ASCII letters alone gives a command only through the name test below. A name that
    // passes both tests is appended twice.
    if (wide)
        records.append(record);
    if (name.contains(QLatin1String("App Store")) || name.contains(QLatin1String("Telegram")))
        records.append(record);
    return records;
}

void MVVoiceControlView::addMyAppsCommand() {
    // The local my-apps list is emptied before the scan and rebuilt when its result arrives.
    if (c().model)
        c().model->cleanLocalMyAppsCmdList();
    // If a second call makes the generation 2 while scan 1 is still running, scan 1's result is
    // dropped when it arrives.
    const quint64 generation = ++m_myAppsGeneration;
    // Folders and language are copied to locals so that the worker reads no member of the page.
    const QStringList folders = c().applicationFolders;
    const QString language = MVLanguageManager::sharedMVLanguageManager().readUILanguageCode();
    QPointer<MVVoiceControlView> self(this);
    // The worker only carries the QPointer. It is checked and used only in the queued call, on the
    // application object's thread.
    QThreadPool::globalInstance()->start([self, generation, folders, language] {
        const QList<DesktopApplications::Application> found = DesktopApplications::find(folders, language);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, found] {
                if (!self || generation != self->m_myAppsGeneration)
                    return;
                QList<MVVoiceCommandItem> records;
                for (const DesktopApplications::Application &app : found)
                    records += myAppsCommandsFor(app.name, app.path);
                self->m_myAppList = records;
                self->reloadMyAppsCollection();
                for (const MVVoiceCommandItem &record : records) {
                    // Each record is sent with an empty callback, so its result is not checked.
                    if (self->c().model)
                        self->c().model->requestCreateMyAppListCmd(record, {});
                    if (self->c().recordTargetPath)
                        self->c().recordTargetPath(record.customName());
                }
                emit self->myAppsCommandsReady();
            },
            Qt::QueuedConnection);
    });
}

void MVVoiceControlView::reloadMyAppsCollection() {
    QListWidget *view = m_ui->myAppsCollectionView;
    view->clear();
    // The grid has three columns. A 300 px viewport gives (300 - 15) / 3 = 95 px, and a 240 px
    // viewport gives 75, which is raised to 90.
    const int width = qMax(90, (view->viewport()->width() - 15) / 3);
    view->setGridSize(QSize(width, 50));
    const QString prefix = QStringLiteral("打开");
    for (const MVVoiceCommandItem &record : std::as_const(m_myAppList)) {
        QString name = record.customCmd();
        // The prefix added by myAppsCommandsFor is dropped, so the tile shows just the app name.
        if (name.startsWith(prefix))
            name.remove(0, prefix.size());
        auto *item = new QListWidgetItem(name, view);
        item->setSizeHint(QSize(width, 50));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(name);
    }
}
