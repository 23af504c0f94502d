/*
 * Main window shell that owns the six setting pages and the left menu. The constructor gives every
 * page the same collaborator set, wraps each in a scroll area and stacks them in menu order, so
 * that stack index and menu row match for rows 0 to 5. viewDidLoad runs once to fill texts, create
 * the command tables, show row 0 and load every page. Menu selection passes through selectMenuRow
 * and showMenuRow, with m_syncingMenu silencing the selection handler while the controller moves
 * the row itself. Show and hide events drive viewWillAppear and releaseWindowSurface, and a change
 * of interface language refills everything through refreshUIData.
 */
#include "home/MVNewHomeViewController.h"

#include "app/MVUserInfoData.h"
#include "app/XLTLocalizedString.h"
#include "cloud/MVHomeViewModel.h"
#include "home/MVAboutUsView.h"
#include "home/MVDeviceManagerView.h"
#include "home/MVFeedBackView.h"
#include "home/MVIntelligentVoiceView.h"
#include "home/MVSettingView.h"
#include "home/MVVoiceControlView.h"
#include "maintenance/CheckUpdateInfo.h"
#include "ui_MVNewHomeViewController.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QIcon>
#include <QPixmapCache>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <malloc.h>

namespace {

// Menu entries in order: title, image; the first six show the page of the same row.
struct MenuEntry {
    const char *title;
    const char *image;
};
// The seventh entry has no page of its own and reuses the sixth entry's image.
const MenuEntry kMenu[] = {
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "智能语音"), "leftImg1"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "语音控制"), "leftImg2"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "设备管理"), "leftImg3"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "M键设置"), "leftImg4"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "意见反馈"), "leftImg5"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "关于我们"), "leftImg6"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "打开AI"), "leftImg6"},
};
// Row 6 is the menu's last entry, one past the six pages, and opens the assistant instead of a
// page.
constexpr int kAssistantRow = 6;
// What a closed window's backing image shrinks to; the first paint after showing it again sizes
// it to the window and repaints everything.
constexpr QSize kReleasedSurface(1, 1);

} // namespace

MVNewHomeViewController::MVNewHomeViewController(Collaborators collaborators, QWidget *parent)
    : QWidget(parent), m_c(std::make_shared<const Collaborators>(std::move(collaborators))),
      m_ui(std::make_unique<Ui::MVNewHomeViewController>()) {
    m_ui->setupUi(this);
    // The pages are created without a parent; setWidget and addWidget then place them inside the
    // stack's scroll areas.
    m_voice = new MVIntelligentVoiceView(m_c);
    m_control = new MVVoiceControlView(m_c);
    m_device = new MVDeviceManagerView(m_c);
    m_setting = new MVSettingView(m_c);
    m_feedback = new MVFeedBackView(m_c);
    m_about = new MVAboutUsView(m_c);
    // This order has to match kMenu's first six rows, because selectMenuRow uses the row directly
    // as the stack index.
    for (HomePage *page : {static_cast<HomePage *>(m_voice), static_cast<HomePage *>(m_control),
                           static_cast<HomePage *>(m_device), static_cast<HomePage *>(m_setting),
                           static_cast<HomePage *>(m_feedback), static_cast<HomePage *>(m_about)}) {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        m_ui->pageStack->addWidget(scroll);
        m_pages.append(page);
    }
    for (const MenuEntry &entry : kMenu)
        m_leftMenuDataList.append(
            MVTableListItem::initWithTitle(QString::fromUtf8(entry.title), QString::fromLatin1(entry.image)));

    // Every way of choosing a row selects it: a click, the keyboard, a screen reader's action.
    connect(m_ui->leftMenuTableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (m_syncingMenu)
                    return;
                if (!selected.isEmpty()) {
                    // Only the first selected index is used; the list has one row selected at a
                    // time.
                    selectMenuRow(selected.indexes().constFirst().row());
                    return;
                }
                // A row chosen again through its action toggles off; the page shown keeps its row.
                QTimer::singleShot(0, this, [this] {
                    if (m_ui->leftMenuTableView->selectedItems().isEmpty())
                        showMenuRow(m_ui->pageStack->currentIndex());
                });
            });
    connect(m_ui->closeBtn, &QAbstractButton::clicked, this, [this] {
        if (m_c->closeWindow)
            m_c->closeWindow();
    });
    connect(m_setting, &MVSettingView::interfaceLanguageChanged, this,
            &MVNewHomeViewController::refreshUIData);
    connect(m_control, &MVVoiceControlView::myAppsCommandsReady, this,
            &MVNewHomeViewController::myAppsCommandsReady);
}

MVNewHomeViewController::~MVNewHomeViewController() = default;

void MVNewHomeViewController::viewDidLoad() {
    // A second call does nothing, so the tables, callbacks and launch report are set up only once.
    if (m_loaded)
        return;
    m_loaded = true;
    fillTexts();
    for (HomePage *page : std::as_const(m_pages)) {
        page->fillTexts();
        page->fillPopUps();
    }
    // This runs after every page has its texts, so the labels being aligned already hold their
    // final text.
    HomePage::alignFormLabels(m_pages);
    // The three command tables are created before reloadCommandTable and addMyAppsCommand read
    // them.
    if (m_c->model) {
        for (const char *table :
             {MVHomeViewModel::kCommonCmdListTable, MVHomeViewModel::kCustomizeCmdListTable,
              MVHomeViewModel::kMyAppsCmdListTable})
            m_c->model->createSQLTableWithtableName(QString::fromLatin1(table), MVVoiceCommandItem());
    }
    m_control->reloadCommandTable();
    selectMenuRow(0);
    for (HomePage *page : std::as_const(m_pages))
        page->load();
    m_control->addMyAppsCommand();
    if (m_c->getSystemIp) {
        std::weak_ptr<int> alive = m_alive;
        m_c->getSystemIp([this, alive](bool ok, const QString &region) {
            if (alive.expired() || !m_c->prefs)
                return;
            // A failed lookup stores a fixed default region instead of leaving the preference
            // unset.
            m_c->prefs->setNetIPAddress(ok ? region : QStringLiteral("中国"));
        });
    }
    report(kLaunchEventId, "软件启动");
    if (m_c->createSessionController)
        m_c->createSessionController();
}

void MVNewHomeViewController::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring from minimised, so only an
    // explicit show() runs viewWillAppear.
    if (!event->spontaneous())
        viewWillAppear();
}

void MVNewHomeViewController::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // A minimised window is hidden spontaneously and keeps its image; only a closed one gives it
    // up, once Qt has finished hiding it.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &MVNewHomeViewController::releaseWindowSurface);
}

void MVNewHomeViewController::releaseWindowSurface() {
    // The window's backing image (X shared memory) costs megabytes while nobody sees it.
    QWidget *top = window();
    QBackingStore *store = top->backingStore();
    // Nothing is released if the window was shown again before the deferred call ran, has no
    // backing store, or has already shrunk.
    if (top->isVisible() || !store || store->size() == kReleasedSurface)
        return;
    store->resize(kReleasedSurface);
    // The style's cached pictures of controls go too (they are drawn again on the next paint), and
    // the heap they leave free goes back to the system instead of staying with tarvo.
    QPixmapCache::clear();
    // malloc_trim(0) asks glibc to hand unused heap at the top and in free pages back to the
    // system.
    malloc_trim(0);
}

void MVNewHomeViewController::viewWillAppear() {
    m_setting->showAutostart();
    if (m_c->updates) {
        m_about->checkForUpdates();
        // When ReviewBool() is true, the mouse connection status is not queried.
        if (m_c->updates->ReviewBool())
            return;
    }
    m_device->getMouseConnectStatus();
}

void MVNewHomeViewController::fillTexts() {
    for (int row = 0; row < m_leftMenuDataList.size(); ++row) {
        const MVTableListItem &entry = m_leftMenuDataList.at(row);
        QListWidgetItem *item = m_ui->leftMenuTableView->item(row);
        // The first call creates one 44-pixel-high item per entry. Later calls, after a language
        // change, reuse those items and only reset icon and text.
        if (!item) {
            item = new QListWidgetItem(m_ui->leftMenuTableView);
            item->setSizeHint(QSize(0, 44));
        }
        item->setIcon(QIcon(QStringLiteral(":/images/%1.svg").arg(entry.thumbImage)));
        item->setText(XLTLocalizedString::xltAppLocalizedString(entry.title));
    }
    const QString close = XLTLocalizedString::xltAppLocalizedString("关闭");
    m_ui->closeBtn->setText(close);
    m_ui->closeBtn->setAccessibleName(close);
    m_ui->leftMenuTableView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("菜单"));
}

void MVNewHomeViewController::selectMenuRow(int row) {
    // The assistant row opens the web view and then moves the selection back to the row of the
    // page still shown.
    if (row == kAssistantRow) {
        if (m_c->showWebView)
            m_c->showWebView();
        // The row stays free, so that choosing it again opens the assistant again.
        showMenuRow(m_ui->pageStack->currentIndex());
        return;
    }
    // Rows with no page are ignored, leaving the stack and the menu unchanged.
    if (row < 0 || row >= m_pages.size())
        return;
    m_ui->pageStack->setCurrentIndex(row);
    showMenuRow(row);
}

void MVNewHomeViewController::showMenuRow(int row) {
    QListWidget *menu = m_ui->leftMenuTableView;
    // If exactly this row is already current and selected, the list is left alone, so no selection
    // signal fires at all.
    if (menu->currentRow() == row && menu->selectedItems().size() == 1 && menu->item(row)->isSelected())
        return;
    // m_syncingMenu stops the selectionChanged handler from calling back into selectMenuRow for
    // this programmatic change.
    m_syncingMenu = true;
    menu->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_syncingMenu = false;
}

void MVNewHomeViewController::refreshUIData() {
    // The status item is rebuilt first, then the menu and every page get their texts and lists
    // again, in the same order as viewDidLoad.
    if (m_c->rebuildStatusItem)
        m_c->rebuildStatusItem();
    fillTexts();
    for (HomePage *page : std::as_const(m_pages)) {
        page->fillTexts();
        page->fillPopUps();
    }
    HomePage::alignFormLabels(m_pages);
    // The command table, the my-apps collection and the mouse status are rebuilt after the texts
    // change.
    m_control->reloadCommandTable();
    m_control->reloadMyAppsCollection();
    m_device->getMouseConnectStatus();
}

void MVNewHomeViewController::report(const char *typeId, const char *name) const {
    if (m_c->reportUsageEvent)
        m_c->reportUsageEvent(QString::fromLatin1(typeId), QString::fromUtf8(name), QString());
}
