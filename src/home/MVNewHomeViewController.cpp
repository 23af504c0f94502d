#include "home/MVNewHomeViewController.h"

#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "cloud/MVHomeViewModel.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/firmwareCheckUpdateInfo.h"
#include "home/DesktopApplications.h"
#include "maintenance/CheckUpdateInfo.h"
#include "ui_MVAboutUsView.h"
#include "ui_MVDeviceManagerView.h"
#include "ui_MVFeedBackView.h"
#include "ui_MVIntelligentVoiceView.h"
#include "ui_MVNewHomeViewController.h"
#include "ui_MVSettingView.h"
#include "ui_MVVoiceControlView.h"

#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcHome, "tarvo.home")

namespace {

// A text of a table marked for translation.
QString localizedText(const char *text) {
    return XLTLocalizedString::xltAppLocalizedString(QString::fromUtf8(text));
}

// Menu entries in order: title, image; the first six show the page of the same row.
struct MenuEntry {
    const char *title;
    const char *image;
};
const MenuEntry kMenu[] = {
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "智能语音"), "leftImg1"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "语音控制"), "leftImg2"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "设备管理"), "leftImg3"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "M键设置"), "leftImg4"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "意见反馈"), "leftImg5"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "关于我们"), "leftImg6"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "打开AI"), "leftImg6"},
};
constexpr int kAssistantRow = 6;

// Command kinds of the voice-control page: pop-up title and stored kind.
struct CommandKind {
    const char *title;
    const char *kind;
};
const CommandKind kCommandKinds[] = {
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "文件夹"), "folder"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "程序/文件"), "file"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "网页"), "website"},
};

// The paste command's two variants; key names are the same in every language.
const char *const kCopyCmdItems[] = {"Command+V", "Control+V"};
const char *const kEnlargeItems[] = {"1.5", "2", "2.5", "3"};

const QString kMagnifierNotification = QStringLiteral("HadMagnifierSwitchChangeNotifation");
const QString kUILanguageNotification = QStringLiteral("HadUILanguageChangeNotifation");

constexpr int kCommandRowHeight = 35;
constexpr qint64 kMicrophoneCheckDelayMs = 1000;
constexpr int kFirmwareEmptyError = 201;
constexpr int kFirmwareNoBluetoothError = 202;
const QColor kGoodColor(13, 155, 17);
const QColor kBadColor(Qt::red);

QIcon image(const QString &name) {
    return QIcon(QStringLiteral(":/images/%1.svg").arg(name));
}

void selectIndex(QComboBox *box, const QStringList &items, qsizetype index) {
    box->clear();
    box->addItems(items);
    if (index >= 0 && index < items.size())
        box->setCurrentIndex(int(index));
}

bool isMouseMicrophone(const QString &name) {
    return name.contains(QLatin1String("Kestro"));
}

QString colorStyle(const QColor &color) {
    return QStringLiteral("background-color: %1; border: 1px solid palette(mid); border-radius: 3px;")
        .arg(color.name());
}

} // namespace

MVNewHomeViewController::MVNewHomeViewController(Collaborators collaborators, QWidget *parent)
    : QWidget(parent), m_c(std::move(collaborators)), m_ui(std::make_unique<Ui::MVNewHomeViewController>()),
      m_voice(std::make_unique<Ui::MVIntelligentVoiceView>()),
      m_control(std::make_unique<Ui::MVVoiceControlView>()),
      m_device(std::make_unique<Ui::MVDeviceManagerView>()), m_setting(std::make_unique<Ui::MVSettingView>()),
      m_feedback(std::make_unique<Ui::MVFeedBackView>()), m_about(std::make_unique<Ui::MVAboutUsView>()) {
    m_ui->setupUi(this);
    const auto addPage = [this](auto &ui) {
        auto *page = new QWidget;
        ui->setupUi(page);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        m_ui->pageStack->addWidget(scroll);
        m_pages.append(page);
    };
    addPage(m_voice);
    addPage(m_control);
    addPage(m_device);
    addPage(m_setting);
    addPage(m_feedback);
    addPage(m_about);
    for (const MenuEntry &entry : kMenu)
        m_leftMenuDataList.append(
            MVTableListItem::initWithTitle(QString::fromUtf8(entry.title), QString::fromLatin1(entry.image)));

    auto *table = m_control->commandTableView;
    table->setColumnCount(4);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(kCommandRowHeight);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Fixed);
    table->setColumnWidth(3, 70);
    const QStringList columnIds = {
        QStringLiteral("CommandWordTableColumn"), QStringLiteral("CommandFuncTableColumn"),
        QStringLiteral("CommandPathTableColumn"), QStringLiteral("CommandOperateTableColumn")};
    for (int column = 0; column < columnIds.size(); ++column) {
        auto *header = new QTableWidgetItem;
        header->setData(Qt::UserRole, columnIds.at(column));
        table->setHorizontalHeaderItem(column, header);
    }

    auto *apps = m_control->myAppsCollectionView;
    apps->setViewMode(QListView::IconMode);
    apps->setFlow(QListView::LeftToRight);
    apps->setWrapping(true);
    apps->setResizeMode(QListView::Adjust);
    apps->setMovement(QListView::Static);
    apps->setSpacing(0);
    apps->setUniformItemSizes(true);
    apps->setSelectionMode(QAbstractItemView::NoSelection);

    m_device->OTAProgressIndicator->hide();
    m_device->OTAButton->hide();
    m_device->laserPenManagerView->hide();
    m_device->lightEffectLb->hide();
    m_device->lightEffectSwitchBtn->hide();
    m_device->mouseImgView->setPixmap(image(QStringLiteral("mouse")).pixmap(40, 40));
    m_device->appImgView->setPixmap(QIcon(QStringLiteral(":/images/Icon.png")).pixmap(40, 40));
    m_device->appConnectView->setPixmap(image(QStringLiteral("通道正常")).pixmap(56, 16));
    m_about->logoImgView->setPixmap(image(QStringLiteral("after_sale")).pixmap(120, 120));
    m_about->checkUpdateBtn->hide();
    connectActions();
}

MVNewHomeViewController::~MVNewHomeViewController() {
    if (m_c.center)
        m_c.center->removeObserver(this);
    // Selection translation follows the window's switch; the window going away ends it.
    if (m_c.setSelectionTranslation && m_loaded && m_c.prefs && m_c.prefs->wordInputSwitch())
        m_c.setSelectionTranslation(false);
}

void MVNewHomeViewController::viewDidLoad() {
    if (m_loaded)
        return;
    m_loaded = true;
    initData();
    initUI();
    addMyAppsCommand();
    if (m_c.getSystemIp) {
        std::weak_ptr<int> alive = m_alive;
        m_c.getSystemIp([this, alive](bool ok, const QString &region) {
            if (alive.expired() || !m_c.prefs)
                return;
            m_c.prefs->setNetIPAddress(ok ? region : QStringLiteral("中国"));
        });
    }
    report(kLaunchEventId, "软件启动");
    if (m_c.createSessionController)
        m_c.createSessionController();
}

void MVNewHomeViewController::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        viewWillAppear();
}

void MVNewHomeViewController::viewWillAppear() {
    if (m_c.updates) {
        m_c.updates->checkVersion();
        m_about->checkUpdateBtn->setVisible(m_c.updates->getNewVersion());
        if (m_c.updates->ReviewBool())
            return;
    }
    getMouseConnectStatus();
}

void MVNewHomeViewController::initData() {
    fillTexts();
    fillPopUps();
    if (m_c.center) {
        m_c.center->addObserver(this, QStringLiteral("HadUSBVidInfoNotification"),
                                [this] { hadUSBVidInfoNotification(); });
        m_c.center->addObserver(this, QStringLiteral("HadUSBDpiInfoNotification"),
                                [this] { hadUSBDpiInfoNotification(); });
        m_c.center->addObserver(this, QStringLiteral("HadDeviceSnInfoNotification"),
                                [this] { hadDeviceSnInfoNotification(); });
        m_c.center->addObserver(this, QStringLiteral("HadMKeyDpiChangeNotification"),
                                [this] { hadMKeyDpiChangeNotification(); });
        m_c.center->addObserver(this, kMagnifierNotification,
                                [this] { HadMagnifierSwitchChangeNotifation(); });
    }
    if (m_c.model) {
        for (const char *table :
             {MVHomeViewModel::kCommonCmdListTable, MVHomeViewModel::kCustomizeCmdListTable,
              MVHomeViewModel::kMyAppsCmdListTable})
            m_c.model->createSQLTableWithtableName(QString::fromLatin1(table), MVVoiceCommandItem());
    }
    reloadCommandTable();
}

void MVNewHomeViewController::initUI() {
    selectMenuRow(0);
    m_voice->laserPenCaptionView->hide();
    if (!m_c.prefs)
        return;
    setCheckImage(m_voice->sprtPuncBtn, m_c.prefs->sprtPuncSwitch());
    setCheckImage(m_voice->translateOriginalBtn, false);
    setCheckImage(m_voice->sprtLanguageBtn, false);
    m_voice->captionColorWell->setStyleSheet(colorStyle(m_c.prefs->captionWordColor()));
    m_device->laserPenColorWell->setStyleSheet(colorStyle(m_c.prefs->digitalLaserColor()));
    setCheckImage(m_device->magnifierSwitch, m_c.prefs->MagnifyingSwitch());
    setLightEffectSwitch(m_c.prefs->mouseInfoItem()->led() != 0);
    // The first start turns the login item on; later the switch shows what the user chose.
    if (!m_c.prefs->hasBootUpSwitch())
        m_c.prefs->setBootUpSwitch(true);
    setCheckImage(m_setting->bootUpSwitchBtn, m_c.prefs->bootUpSwitch());
    setWordInputSwitch(m_c.prefs->wordInputSwitch());
    showMousePower();
}

void MVNewHomeViewController::fillTexts() {
    for (int row = 0; row < m_leftMenuDataList.size(); ++row) {
        const MVTableListItem &entry = m_leftMenuDataList.at(row);
        QListWidgetItem *item = m_ui->leftMenuTableView->item(row);
        if (!item) {
            item = new QListWidgetItem(m_ui->leftMenuTableView);
            item->setSizeHint(QSize(0, 44));
        }
        item->setIcon(image(entry.thumbImage));
        item->setText(XLTLocalizedString::xltAppLocalizedString(entry.title));
    }
    struct Text {
        QWidget *widget;
        const char *text;
    };
    const Text texts[] = {
        {m_ui->closeBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "关闭")},
        {m_voice->intelligentVoiceTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "智能语音")},
        {m_voice->languageSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "语言")},
        {m_voice->asrLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "识别语言")},
        {m_voice->toLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译语言")},
        {m_voice->translateSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译")},
        {m_voice->translateOriginalLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译原文")},
        {m_voice->wordInputLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "划词翻译")},
        {m_voice->typingSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "打字")},
        {m_voice->copyCmdLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "系统粘贴指令")},
        {m_voice->sprtPuncLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "识别带标点符号")},
        {m_voice->sprtLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "识别标点语言")},
        {m_voice->captionSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "字幕")},
        {m_voice->captionColorLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "字体颜色")},
        {m_control->voiceControlTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "语音控制")},
        {m_control->searchSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "智能搜索")},
        {m_control->searchEngineLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "搜索引擎")},
        {m_control->commandSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "智能命令")},
        {m_control->myAppsSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "打开应用")},
        {m_control->commandCreateBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "添加")},
        {m_device->deviceManagerTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "设备管理")},
        {m_device->baseSettingSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "基础设置")},
        {m_device->lightEffectLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "灯效开关")},
        {m_device->checkOnceBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "一键检测")},
        {m_device->connectSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "连接状态")},
        {m_device->checkLogViewNetwork, QT_TRANSLATE_NOOP("XLTLocalizedString", "网络不可用")},
        {m_device->mouseLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "鼠标")},
        {m_device->usbLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "USB接收器")},
        {m_device->appLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "Tarvo语音助手")},
        {m_device->laserSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "基础设置")},
        {m_device->laserColorLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "数字激光")},
        {m_device->magnifierLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "不弹出放大镜说明")},
        {m_device->enlargeLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "放大倍数")},
        {m_setting->settingTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "通用设置")},
        {m_setting->softwareSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "软件设置")},
        {m_setting->bootUpLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "开机自启动")},
        {m_setting->uiLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "界面语言")},
        {m_setting->mKeySectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "M键设置")},
        {m_setting->mKeyFunctionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "功能选择")},
        {m_setting->mKeyNoteLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "该功能只支持带M键鼠标使用")},
        {m_feedback->feedbackTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "意见反馈")},
        {m_feedback->deviceLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "设备*")},
        {m_feedback->nameLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "姓名")},
        {m_feedback->contentLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "内容*")},
        {m_feedback->maleRadioBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "先生")},
        {m_feedback->femaleRadioBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "女士")},
        {m_feedback->telLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "Tel*")},
        {m_feedback->feedbackSubmitBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "提交")},
        {m_about->aboutTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "关于我们")},
        {m_about->versionSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "版本信息")},
        {m_about->supportSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "技术支持")},
        {m_about->afterSaleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "售后技术服务：")},
        {m_about->supportNoteLb,
         QT_TRANSLATE_NOOP("XLTLocalizedString",
                           "如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。")},
        {m_about->checkUpdateBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "检查更新")},
    };
    for (const Text &t : texts) {
        const QString text = localizedText(t.text);
        if (auto *label = qobject_cast<QLabel *>(t.widget))
            label->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(t.widget)) {
            button->setText(text);
            button->setAccessibleName(text);
        }
    }
    m_device->networkLb->setText(QStringLiteral("NuvelCloud"));
    m_control->commandWordField->setPlaceholderText(XLTLocalizedString::xltAppLocalizedString("命令词"));
    m_control->commandPathField->setPlaceholderText(XLTLocalizedString::xltAppLocalizedString("路径"));
    const QStringList headers = {XLTLocalizedString::xltAppLocalizedString("命令词"),
                                 XLTLocalizedString::xltAppLocalizedString("类型"),
                                 XLTLocalizedString::xltAppLocalizedString("内容"),
                                 XLTLocalizedString::xltAppLocalizedString("操作")};
    for (int column = 0; column < headers.size(); ++column)
        m_control->commandTableView->horizontalHeaderItem(column)->setText(headers.at(column));
    m_about->versionLb->setText(QStringLiteral("V%1").arg(m_c.appVersion));
    const MVMouseInfoItem *mouse = m_c.prefs ? m_c.prefs->mouseInfoItem() : nullptr;
    m_device->deviceSnTextView->setText(XLTLocalizedString::xltAppLocalizedString("SN：%1（%2）")
                                            .arg(mouse ? mouse->sn() : QString())
                                            .arg(mouse ? mouse->deviceNum() : 0));
    m_device->checkLogViewUSB->setText(XLTLocalizedString::xltAppLocalizedString("USB接收器没有插入"));

    // Controls without text of their own are named for screen readers.
    struct Named {
        QWidget *widget;
        QWidget *label;
    };
    const Named named[] = {
        {m_voice->languageSetVoiceInputBtn, m_voice->asrLanguageLb},
        {m_voice->languageSetVoiceOutputBtn, m_voice->toLanguageLb},
        {m_voice->translateOriginalBtn, m_voice->translateOriginalLb},
        {m_voice->wordInputSwitchBtn, m_voice->wordInputLb},
        {m_voice->baseSetCopyCmdBtn, m_voice->copyCmdLb},
        {m_voice->sprtPuncBtn, m_voice->sprtPuncLb},
        {m_voice->sprtLanguageBtn, m_voice->sprtLanguageLb},
        {m_voice->captionColorWell, m_voice->captionColorLb},
        {m_control->baseSetSearchEngineBtn, m_control->searchEngineLb},
        {m_control->myAppsCollectionView, m_control->myAppsSectionLb},
        {m_device->baseSetDPISetBtn, m_device->dpiLb},
        {m_device->lightEffectSwitchBtn, m_device->lightEffectLb},
        {m_device->laserPenColorWell, m_device->laserColorLb},
        {m_device->magnifierSwitch, m_device->magnifierLb},
        {m_device->laserPenEnlargeSetBtn, m_device->enlargeLb},
        {m_setting->bootUpSwitchBtn, m_setting->bootUpLb},
        {m_setting->baseSetUILanguageBtn, m_setting->uiLanguageLb},
        {m_setting->mKeyFuctionSetBtn, m_setting->mKeyFunctionLb},
        {m_feedback->typePopUpBtn, m_feedback->deviceLb},
        {m_feedback->feedbackNameField, m_feedback->nameLb},
        {m_feedback->feedbackTelField, m_feedback->telLb},
        {m_feedback->feedbackContentView, m_feedback->contentLb},
    };
    for (const Named &n : named)
        n.widget->setAccessibleName(qobject_cast<QLabel *>(n.label)->text());
    m_device->dpiLb->setText(QStringLiteral("DPI"));
    m_device->baseSetDPISetBtn->setAccessibleName(QStringLiteral("DPI"));
    m_control->commandWordField->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("命令词"));
    m_control->commandTypeBtn->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("类型"));
    m_control->commandPathField->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("路径"));
    m_control->commandPathBtn->setIcon(image(QStringLiteral("folder")));
    m_control->commandPathBtn->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("打开"));
    m_control->commandPathBtn->setToolTip(XLTLocalizedString::xltAppLocalizedString("打开"));
    m_control->commandTableView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("智能命令"));
    m_ui->leftMenuTableView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("菜单"));
    m_device->powerImageView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("电量"));
    m_device->OTAButton->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("更新"));
    m_device->OTAProgressIndicator->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("升级中"));
    m_about->logoImgView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("售后技术服务："));
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(button->text());
    }
    alignFormLabels();
}

void MVNewHomeViewController::alignFormLabels() {
    // The sections of a page are separate grids; one label width per page lines their
    // controls up whatever the language's label lengths.
    for (QWidget *page : std::as_const(m_pages)) {
        QList<QWidget *> labels;
        for (QGridLayout *grid : page->findChildren<QGridLayout *>()) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (QLayoutItem *item = grid->itemAtPosition(row, 0); item && item->widget())
                    labels.append(item->widget());
            }
        }
        int width = 0;
        for (QWidget *label : std::as_const(labels)) {
            label->setMinimumWidth(0);
            width = qMax(width, label->sizeHint().width());
        }
        for (QWidget *label : std::as_const(labels))
            label->setMinimumWidth(width);
    }
}

void MVNewHomeViewController::fillPopUps() {
    m_filling = true;
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    const QStringList asr = languages.asrLanguageArray();
    if (languages.audioLanguageIndex() >= uint(asr.size()))
        languages.setAudioLanguageIndex(0);
    selectIndex(m_voice->languageSetVoiceInputBtn, asr, languages.audioLanguageIndex());
    selectIndex(m_voice->languageSetVoiceOutputBtn, languages.toLanguageArray(), languages.toLanguageIndex());
    QStringList copyItems;
    for (const char *item : kCopyCmdItems)
        copyItems.append(QString::fromLatin1(item));
    selectIndex(m_voice->baseSetCopyCmdBtn, copyItems, languages.copyCmdIndex());
    selectIndex(m_control->baseSetSearchEngineBtn, languages.searchEngineArray(),
                languages.searchEngineTag());
    const int kind = qMax(0, m_control->commandTypeBtn->currentIndex());
    QStringList kinds;
    for (const CommandKind &k : kCommandKinds)
        kinds.append(localizedText(k.title));
    selectIndex(m_control->commandTypeBtn, kinds, kind);
    selectIndex(m_setting->baseSetUILanguageBtn, languages.uiLanguageArray(), languages.uiLanguageIndex());
    selectIndex(m_setting->mKeyFuctionSetBtn, languages.mKeyArray(), languages.mKeyIndex());
    selectIndex(m_feedback->typePopUpBtn, languages.deviceTypeArray(),
                qMax(0, m_feedback->typePopUpBtn->currentIndex()));
    if (m_c.prefs) {
        selectIndex(m_device->baseSetDPISetBtn, m_c.prefs->getMouseDpiArray(),
                    m_c.prefs->getIndexWithDpiNum(m_c.prefs->mouseInfoItem()->dpi()));
        QStringList enlarge;
        qsizetype selected = 0;
        for (const char *item : kEnlargeItems) {
            if (QString::fromLatin1(item).toDouble() == m_c.prefs->largeNum())
                selected = enlarge.size();
            enlarge.append(QString::fromLatin1(item));
        }
        selectIndex(m_device->laserPenEnlargeSetBtn, enlarge, selected);
    }
    m_filling = false;
}

void MVNewHomeViewController::connectActions() {
    connect(m_ui->leftMenuTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            selectMenuRow(row);
    });
    for (QComboBox *box : findChildren<QComboBox *>()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (!m_filling)
                doSelectPopUpButton(box);
        });
    }
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_voice->translateOriginalBtn),
                                    static_cast<QAbstractButton *>(m_voice->wordInputSwitchBtn),
                                    static_cast<QAbstractButton *>(m_voice->sprtPuncBtn),
                                    static_cast<QAbstractButton *>(m_voice->sprtLanguageBtn),
                                    static_cast<QAbstractButton *>(m_device->magnifierSwitch),
                                    static_cast<QAbstractButton *>(m_device->lightEffectSwitchBtn),
                                    static_cast<QAbstractButton *>(m_setting->bootUpSwitchBtn)})
        connect(button, &QAbstractButton::clicked, this, [this, button] { doSelectSwitch(button); });
    connect(m_control->commandPathBtn, &QAbstractButton::clicked, this, [this] {
        if (!m_c.chooseCommandPath)
            return;
        QPointer<MVNewHomeViewController> self(this);
        m_c.chooseCommandPath([self](const QString &path) {
            if (self && !path.isEmpty())
                self->m_control->commandPathField->setText(path);
        });
    });
    connect(m_control->commandCreateBtn, &QAbstractButton::clicked, this,
            &MVNewHomeViewController::createCommand);
    connect(m_control->commandTableView, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != 3)
            runCommandAtRow(row);
    });
    connect(m_feedback->feedbackSubmitBtn, &QAbstractButton::clicked, this,
            &MVNewHomeViewController::submitFeedback);
    connect(m_about->checkUpdateBtn, &QAbstractButton::clicked, this, [this] {
        if (!m_c.updates || !m_c.updates->getNewVersion())
            return;
        if (m_c.prefs)
            m_c.prefs->setNoRemindVersion(QString());
        m_c.updates->checkVersion();
    });
    connect(m_ui->closeBtn, &QAbstractButton::clicked, this, [this] {
        if (m_c.closeWindow)
            m_c.closeWindow();
    });
    connect(m_device->checkOnceBtn, &QAbstractButton::clicked, this,
            &MVNewHomeViewController::getMouseConnectStatus);
    connect(m_device->OTAButton, &QAbstractButton::clicked, this, &MVNewHomeViewController::OTABtnClick);
    const auto colorWell = [this](QPushButton *well, auto setter) {
        connect(well, &QAbstractButton::clicked, this, [this, well, setter] {
            if (!m_c.chooseColor || !m_c.prefs)
                return;
            QPointer<MVNewHomeViewController> self(this);
            const QColor initial = well == m_voice->captionColorWell ? m_c.prefs->captionWordColor()
                                                                     : m_c.prefs->digitalLaserColor();
            m_c.chooseColor(initial, [self, well, setter](const QColor &color) {
                if (!self || !color.isValid())
                    return;
                (self->m_c.prefs->*setter)(color);
                well->setStyleSheet(colorStyle(color));
            });
        });
    };
    colorWell(m_voice->captionColorWell, &MVUserInfoData::setCaptionWordColor);
    colorWell(m_device->laserPenColorWell, &MVUserInfoData::setDigitalLaserColor);
    if (m_c.updates) {
        connect(m_c.updates, &CheckUpdateInfo::checkFinished, this,
                [this] { m_about->checkUpdateBtn->setVisible(m_c.updates->getNewVersion()); });
    }
}

void MVNewHomeViewController::selectMenuRow(int row) {
    if (row == kAssistantRow) {
        if (m_c.showWebView)
            m_c.showWebView();
        return;
    }
    if (row < 0 || row >= m_pages.size())
        return;
    m_ui->pageStack->setCurrentIndex(row);
    if (m_ui->leftMenuTableView->currentRow() != row) {
        const QSignalBlocker blocker(m_ui->leftMenuTableView);
        m_ui->leftMenuTableView->setCurrentRow(row);
    }
}

void MVNewHomeViewController::report(const char *typeId, const char *name, const QString &info) {
    if (m_c.reportUsageEvent)
        m_c.reportUsageEvent(QString::fromLatin1(typeId), QString::fromUtf8(name), info);
}

void MVNewHomeViewController::doSelectPopUpButton(QComboBox *sender) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    const int index = sender->currentIndex();
    if (index < 0)
        return;
    const QString title = sender->currentText();
    if (sender == m_setting->baseSetUILanguageBtn) {
        if (uint(index) == languages.uiLanguageIndex())
            return;
        languages.setUiLanguageIndex(uint(index));
        refreshUIData();
        report("18", "切换界面显示语言", title);
        if (m_c.center)
            m_c.center->post(kUILanguageNotification);
    } else if (sender == m_device->baseSetDPISetBtn) {
        dpiSetByIndex(index);
        report("17", "切换鼠标DPI", title);
    } else if (sender == m_control->baseSetSearchEngineBtn) {
        languages.setSearchEngineTag(uint(index));
        report("20", "切换搜索引擎", title);
    } else if (sender == m_setting->mKeyFuctionSetBtn) {
        languages.setMKeyIndex(uint(index));
    } else if (sender == m_voice->languageSetVoiceInputBtn) {
        languages.setAudioLanguageIndex(uint(index));
        report("8", "切换识别语种", title);
    } else if (sender == m_voice->baseSetCopyCmdBtn) {
        languages.setCopyCmdIndex(uint(index));
    } else if (sender == m_voice->languageSetVoiceOutputBtn) {
        languages.setToLanguageIndex(uint(index));
        report("9", "切换翻译语种", title);
    } else if (sender == m_device->laserPenEnlargeSetBtn) {
        bool ok = false;
        const double large = title.toDouble(&ok);
        if (ok && m_c.prefs)
            m_c.prefs->setLargeNum(large);
    }
}

void MVNewHomeViewController::setCheckImage(QAbstractButton *button, bool on) {
    // The image is the whole check box; the style's pressed frame would draw around it.
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    const QString name = on ? QStringLiteral("check_sel") : QStringLiteral("check_nor");
    button->setProperty("imageName", name);
    button->setIcon(image(name));
    button->setChecked(on);
}

void MVNewHomeViewController::doSelectSwitch(QAbstractButton *sender) {
    const bool on = sender->property("imageName").toString() != QLatin1String("check_sel");
    if (sender == m_device->lightEffectSwitchBtn) {
        setCheckImage(sender, !on); // the light switch is not offered; a click changes nothing
        return;
    }
    setCheckImage(sender, on);
    if (!m_c.prefs)
        return;
    if (sender == m_voice->sprtPuncBtn) {
        m_c.prefs->setSprtPuncSwitch(on);
    } else if (sender == m_voice->wordInputSwitchBtn) {
        m_c.prefs->setWordInputSwitch(on);
        setWordInputSwitch(on);
    } else if (sender == m_setting->bootUpSwitchBtn) {
        const bool done = !m_c.setAutostart || m_c.setAutostart(on);
        if (!done) {
            setCheckImage(sender, !on);
            showErrorMsg(XLTLocalizedString::xltAppLocalizedString("设置失败"),
                         XLTLocalizedString::xltAppLocalizedString("无法修改开机自启动"));
            return;
        }
        m_c.prefs->setBootUpSwitch(on);
    } else if (sender == m_device->magnifierSwitch) {
        m_c.prefs->setMagnifyingSwitch(on);
        if (m_c.center)
            m_c.center->post(kMagnifierNotification);
    }
}

void MVNewHomeViewController::setWordInputSwitch(bool on) {
    setCheckImage(m_voice->wordInputSwitchBtn, on);
    if (m_c.setSelectionTranslation)
        m_c.setSelectionTranslation(on);
}

void MVNewHomeViewController::setLightEffectSwitch(bool on) {
    setCheckImage(m_device->lightEffectSwitchBtn, on);
}

void MVNewHomeViewController::HadMagnifierSwitchChangeNotifation() {
    if (m_c.prefs)
        setCheckImage(m_device->magnifierSwitch, m_c.prefs->MagnifyingSwitch());
}

void MVNewHomeViewController::showErrorMsg(const QString &message, const QString &informative) {
    if (m_c.showErrorMsg)
        m_c.showErrorMsg(message, informative);
}

void MVNewHomeViewController::refreshUIData() {
    if (m_c.rebuildStatusItem)
        m_c.rebuildStatusItem();
    fillTexts();
    fillPopUps();
    reloadCommandTable();
    reloadMyAppsCollection();
    getMouseConnectStatus();
}

// ---- voice commands

void MVNewHomeViewController::reloadCommandTable() {
    m_commands = m_c.model ? m_c.model->getLocalCustomizeCmdList() : QList<MVVoiceCommandItem>();
    QTableWidget *table = m_control->commandTableView;
    table->clearContents();
    table->setRowCount(int(m_commands.size()));
    for (int row = 0; row < m_commands.size(); ++row) {
        const MVVoiceCommandItem &command = m_commands.at(row);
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
        connect(remove, &QAbstractButton::clicked, this, [this, row] { doDeleteVoiceCommand(row); });
        table->setCellWidget(row, 3, remove);
    }
}

void MVNewHomeViewController::createCommand() {
    const QString word = m_control->commandWordField->text().trimmed();
    const QString path = m_control->commandPathField->text().trimmed();
    if (word.isEmpty() || path.isEmpty()) {
        showErrorMsg(XLTLocalizedString::xltAppLocalizedString("信息不能为空"),
                     XLTLocalizedString::xltAppLocalizedString("请填写完整后再创建"));
        return;
    }
    const int kindIndex =
        qBound(0, m_control->commandTypeBtn->currentIndex(), int(std::size(kCommandKinds)) - 1);
    const QString kind = QString::fromLatin1(kCommandKinds[kindIndex].kind);
    MVVoiceCommandItem record;
    record.setCustomCmd(word);
    record.setCmdType(kind);
    record.setCustomName(path);
    if (!m_c.model)
        return;
    std::weak_ptr<int> alive = m_alive;
    m_c.model->requestCreateCustomizeCmd(
        record, [this, alive, kind, path](bool success, const SceneResult &result) {
            if (alive.expired())
                return;
            if (!success) {
                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("创建失败"), result.message());
                return;
            }
            m_control->commandWordField->clear();
            m_control->commandPathField->clear();
            reloadCommandTable();
            if ((kind == QLatin1String("folder") || kind == QLatin1String("file")) && m_c.recordTargetPath)
                m_c.recordTargetPath(path);
        });
    // The word is the user's own text, which stays out of the log.
    report("5", "添加智能命令事件", kind);
}

void MVNewHomeViewController::runCommandAtRow(int row) {
    if (row < 0 || row >= m_commands.size() || !m_c.openFileWithCmdPath)
        return;
    const MVVoiceCommandItem &command = m_commands.at(row);
    if (!m_c.openFileWithCmdPath(command.customName(), command.cmdType()))
        showErrorMsg(QString(), XLTLocalizedString::xltAppLocalizedString("打开失败"));
}

void MVNewHomeViewController::doDeleteVoiceCommand(int row) {
    if (row < 0 || row >= m_commands.size() || !m_c.confirm)
        return;
    const MVVoiceCommandItem command = m_commands.at(row);
    std::weak_ptr<int> alive = m_alive;
    const QString message =
        QStringLiteral("%1‘%2’？")
            .arg(XLTLocalizedString::xltAppLocalizedString("确定要删除语音指令"), command.customCmd());
    m_c.confirm(message, XLTLocalizedString::xltAppLocalizedString("删除后该语音指令将失效！"),
                [this, alive, command] {
                    if (alive.expired() || !m_c.model)
                        return;
                    m_c.model->requestDeleteCustomizeCmd(
                        command, [this, alive](bool success, const SceneResult &result) {
                            if (alive.expired())
                                return;
                            if (success)
                                reloadCommandTable();
                            else
                                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("删除失败"),
                                             result.message());
                        });
                });
}

QList<MVVoiceCommandItem> MVNewHomeViewController::myAppsCommandsFor(const QString &name,
                                                                     const QString &path) {
    MVVoiceCommandItem record;
    record.setCustomCmd(QStringLiteral("打开%1").arg(name));
    record.setCmdType(QStringLiteral("file"));
    record.setCustomName(QStringLiteral("file://%1").arg(path));
    QList<MVVoiceCommandItem> records;
    // A character of three UTF-8 bytes: U+0800 to U+FFFF, which covers Chinese names.
    const bool wide = std::any_of(name.cbegin(), name.cend(),
                                  [](QChar c) { return c.unicode() >= 0x800 && !c.isSurrogate(); });
    if (wide)
        records.append(record);
    if (name.contains(QLatin1String("App Store")) || name.contains(QLatin1String("Telegram")))
        records.append(record);
    return records;
}

void MVNewHomeViewController::addMyAppsCommand() {
    if (m_c.model)
        m_c.model->cleanLocalMyAppsCmdList();
    const quint64 generation = ++m_myAppsGeneration;
    const QStringList folders = m_c.applicationFolders;
    const QString language = MVLanguageManager::sharedMVLanguageManager().readUILanguageCode();
    QPointer<MVNewHomeViewController> self(this);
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
                    if (self->m_c.model)
                        self->m_c.model->requestCreateMyAppListCmd(record, {});
                    if (self->m_c.recordTargetPath)
                        self->m_c.recordTargetPath(record.customName());
                }
                emit self->myAppsCommandsReady();
            },
            Qt::QueuedConnection);
    });
}

void MVNewHomeViewController::reloadMyAppsCollection() {
    QListWidget *view = m_control->myAppsCollectionView;
    view->clear();
    const int width = qMax(90, (view->viewport()->width() - 15) / 3);
    view->setGridSize(QSize(width, 50));
    const QString prefix = QStringLiteral("打开");
    for (const MVVoiceCommandItem &record : std::as_const(m_myAppList)) {
        QString name = record.customCmd();
        if (name.startsWith(prefix))
            name.remove(0, prefix.size());
        auto *item = new QListWidgetItem(name, view);
        item->setSizeHint(QSize(width, 50));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(name);
    }
}

// ---- feedback

void MVNewHomeViewController::submitFeedback() {
    const QString phone = m_feedback->feedbackTelField->text().trimmed();
    const QString content = m_feedback->feedbackContentView->toPlainText().trimmed();
    if (phone.isEmpty() || content.isEmpty()) {
        showErrorMsg(XLTLocalizedString::xltAppLocalizedString("信息不能为空"),
                     XLTLocalizedString::xltAppLocalizedString("请填写完整后再创建"));
        return;
    }
    if (!m_c.model)
        return;
    const QString device =
        m_feedback->typePopUpBtn->currentIndex() != 0 ? QStringLiteral("Laser pen") : QStringLiteral("Mouse");
    const QString name = m_feedback->feedbackNameField->text().trimmed();
    const QString sex =
        m_feedback->maleRadioBtn->isChecked() ? QStringLiteral("Male") : QStringLiteral("Female");
    std::weak_ptr<int> alive = m_alive;
    m_c.model->requestFeedbackWithDevType(
        device, name, sex, phone, content, [this, alive](bool success, const SceneResult &result) {
            if (alive.expired())
                return;
            if (success) {
                m_feedback->feedbackContentView->clear();
                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("请求成功"), QString());
            } else {
                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("请求失败"), result.message());
            }
        });
    // Name and telephone go to the server with the form, not into the log.
    if (m_c.reportUsageEvent)
        m_c.reportUsageEvent(QStringLiteral("25"), QStringLiteral("意见反馈"), device);
}

// ---- device page

void MVNewHomeViewController::setStatusImage(QWidget *widget, const QString &imageName) {
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label)
        return;
    const QSize size = label->minimumSize().expandedTo(QSize(16, 16));
    label->setPixmap(image(imageName).pixmap(size));
    label->setProperty("imageName", imageName);
}

void MVNewHomeViewController::getMouseConnectStatus() {
    std::weak_ptr<int> alive = m_alive;
    if (m_c.setMouseUsbConnectionCallback) {
        m_c.setMouseUsbConnectionCallback([this, alive](bool connected) {
            if (alive.expired())
                return;
            setStatusImage(m_device->USBStatusView,
                           connected ? QStringLiteral("usb正常") : QStringLiteral("usb异常"));
            setStatusImage(m_device->USBConnectStatusView,
                           connected ? QStringLiteral("通道正常") : QStringLiteral("通道异常"));
            m_device->checkLogViewUSB->setHidden(connected);
            if (m_c.scheduler)
                m_c.scheduler->schedule(kMicrophoneCheckDelayMs, [this, alive] {
                    if (!alive.expired())
                        microphoneDeviceCheck();
                });
        });
    }
    if (m_c.networkStatusChangeCallBack) {
        m_c.networkStatusChangeCallBack([this, alive](bool reachable) {
            if (alive.expired())
                return;
            setStatusImage(m_device->networkStatusView,
                           reachable ? QStringLiteral("云正常") : QStringLiteral("云异常"));
            setStatusImage(m_device->networkConnectStatusView,
                           reachable ? QStringLiteral("通道正常") : QStringLiteral("通道异常"));
            m_device->checkLogViewNetwork->setHidden(reachable);
        });
    }
    microphoneDeviceCheck();
}

void MVNewHomeViewController::microphoneDeviceCheck() {
    if (!m_c.listMicrophones)
        return;
    std::weak_ptr<int> alive = m_alive;
    m_c.listMicrophones([this, alive](const QStringList &inputs, const QString &defaultInput) {
        if (alive.expired())
            return;
        const bool mouseMicrophone = std::any_of(inputs.cbegin(), inputs.cend(), isMouseMicrophone);
        report("42", "麦克风统计", defaultInput.isEmpty() ? QStringLiteral("未接入麦克风") : QString());
        QString text;
        if (defaultInput.isEmpty())
            text = QStringLiteral("%1：%2").arg(XLTLocalizedString::xltAppLocalizedString("默认麦克风"),
                                                XLTLocalizedString::xltAppLocalizedString("未接入麦克风"));
        else if (isMouseMicrophone(defaultInput) || !mouseMicrophone)
            text = QStringLiteral("%1：%2 ").arg(XLTLocalizedString::xltAppLocalizedString("默认麦克风"),
                                                 defaultInput);
        else
            text = QStringLiteral("%1：%2 ,%3")
                       .arg(XLTLocalizedString::xltAppLocalizedString("默认麦克风"), defaultInput,
                            XLTLocalizedString::xltAppLocalizedString("有鼠标麦克风可选"));
        m_device->defaultMicphoneView->setText(text);
        m_device->microphoneStatusTitleView->setText(
            QStringLiteral("%1 ：").arg(XLTLocalizedString::xltAppLocalizedString("麦克风状态")));
        const bool good = !defaultInput.isEmpty();
        m_device->microphoneStatusView->setText(
            good ? XLTLocalizedString::xltAppLocalizedString("麦克风状态正常")
                 : XLTLocalizedString::xltAppLocalizedString("麦克风状态异常"));
        QPalette palette = m_device->microphoneStatusView->palette();
        palette.setColor(QPalette::WindowText, good ? kGoodColor : kBadColor);
        m_device->microphoneStatusView->setPalette(palette);
        setStatusImage(m_device->microphoneImgView,
                       good ? QStringLiteral("麦克风正常") : QStringLiteral("麦克风异常"));
        m_device->microphoneImgView->setAccessibleName(m_device->microphoneStatusView->text());
    });
}

int MVNewHomeViewController::powerImageNumber(double percent) {
    int level = int(std::floor(qBound(0.0, percent, 100.0) / 20.0));
    if (level == 5)
        level = 4;
    return level + 1;
}

void MVNewHomeViewController::showMousePower() {
    if (!m_c.prefs)
        return;
    const double percent = m_c.prefs->mouseInfoItem()->power();
    setStatusImage(m_device->powerImageView, QStringLiteral("power%1").arg(powerImageNumber(percent)));
    m_device->powerImageView->setToolTip(QStringLiteral("%1%").arg(qRound(percent)));
    m_device->powerImageView->setAccessibleDescription(QStringLiteral("%1%").arg(qRound(percent)));
}

void MVNewHomeViewController::hadUSBVidInfoNotification() {
    if (!m_c.prefs)
        return;
    // Kind 2 is the laser pen's receiver: the pen's own section replaces the mouse's.
    const bool laserPen = m_c.prefs->mouseInfoItem()->devieType() == 2;
    m_device->mouseDeviceManagerView->setHidden(laserPen);
    m_device->laserPenManagerView->setVisible(laserPen);
    if (!laserPen)
        m_voice->laserPenCaptionView->hide();
    m_filling = true;
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    selectIndex(m_voice->languageSetVoiceInputBtn, languages.asrLanguageArray(),
                languages.audioLanguageIndex());
    m_filling = false;
    if (m_c.model)
        m_c.model->requestNetCommonCmdList();
    report("33", "usb插入");
}

void MVNewHomeViewController::hadUSBDpiInfoNotification() {
    if (!m_c.prefs)
        return;
    MVMouseInfoItem *mouse = m_c.prefs->mouseInfoItem();
    m_filling = true;
    const QStringList dpis = m_c.prefs->getMouseDpiArray();
    selectIndex(m_device->baseSetDPISetBtn, dpis, m_c.prefs->getIndexWithDpiNum(mouse->dpi()));
    m_filling = false;
    setLightEffectSwitch(mouse->led() != 0);
    showMousePower();
    applyConnectionMode();
}

void MVNewHomeViewController::applyConnectionMode() {
    MVMouseInfoItem *mouse = m_c.prefs->mouseInfoItem();
    const qint64 mode = mouse->deviceConnectionMode();
    if (mode < 0 || mode > 3)
        return;
    const bool bluetooth = mode >= 2;
    const bool receiver = mode == 1;
    setStatusImage(m_device->USBStatusView, bluetooth  ? QStringLiteral("蓝牙模式")
                                            : receiver ? QStringLiteral("usb正常")
                                                       : QStringLiteral("usb异常"));
    setStatusImage(m_device->USBConnectStatusView,
                   mode == 0 ? QStringLiteral("通道异常") : QStringLiteral("通道正常"));
    m_device->usbLb->setText(bluetooth ? XLTLocalizedString::xltAppLocalizedString("蓝牙")
                                       : XLTLocalizedString::xltAppLocalizedString("USB接收器"));
    m_device->checkLogViewUSB->setText(
        mode == 0 ? XLTLocalizedString::xltAppLocalizedString("USB接收器没有插入") : QString());
    m_device->checkLogViewUSB->setHidden(mode != 0);
    const QString appVersion = XLTLocalizedString::xltAppLocalizedString("App版本：%1").arg(m_c.appVersion);
    if (bluetooth) {
        // The colon follows the interface language.
        const QString firmware = XLTLocalizedString::xltAppLocalizedString("%1：v%2").arg(
            XLTLocalizedString::xltAppLocalizedString("固件版本号"), mouse->softwareVersion());
        m_device->softwareVersionLb->setText(QStringLiteral("%1    %2").arg(firmware, appVersion));
        // A "Kestro-" mouse reports no firmware version worth showing.
        const QString name = m_c.bluetoothName ? m_c.bluetoothName() : QString();
        m_device->softwareVersionLb->setVisible(!name.contains(QLatin1String("Kestro-")));
        checkIfFirmwareVersionShouldUpdate();
    } else {
        m_device->softwareVersionLb->setText(appVersion);
        m_device->softwareVersionLb->setVisible(receiver);
        m_device->OTAButton->setVisible(false);
        m_device->OTAProgressIndicator->setVisible(false);
        // An offer was for the Bluetooth mouse that has gone; the next one is checked afresh.
        if (!m_updatingFirmware) {
            m_offer = FirmwareOffer();
            m_firmwareCheckedFor.clear();
        }
    }
    for (QWidget *widget : {static_cast<QWidget *>(m_device->microphoneStatusView),
                            static_cast<QWidget *>(m_device->microphoneImgView),
                            static_cast<QWidget *>(m_device->microphoneStatusTitleView),
                            static_cast<QWidget *>(m_device->defaultMicphoneView)})
        widget->setVisible(!bluetooth);
}

void MVNewHomeViewController::hadDeviceSnInfoNotification() {
    if (!m_c.prefs)
        return;
    std::weak_ptr<int> alive = m_alive;
    MVMouseInfoItem *mouse = m_c.prefs->mouseInfoItem();
    if (m_c.model) {
        m_c.model->requestNetCustomizeCmdList([this, alive](bool success, const SceneResult &) {
            if (!alive.expired() && success)
                reloadCommandTable();
        });
    }
    m_device->deviceSnTextView->setText(
        XLTLocalizedString::xltAppLocalizedString("SN：%1（%2）").arg(mouse->sn()).arg(mouse->deviceNum()));
    m_about->logoImgView->show();
    if (m_c.model && !mouse->sn().isEmpty()) {
        m_c.model->requestGetDeployWithSnValue(
            mouse->sn(), [this, alive](bool success, const SceneResult &result) {
                if (alive.expired() || !success || !m_c.prefs)
                    return;
                const QJsonObject answer = result.value().toObject();
                if (!answer.contains(QLatin1String("rc")) || answer.value(QLatin1String("rc")).toInt(-1) != 0)
                    return;
                const QString address = answer.value(QLatin1String("model"))
                                            .toObject()
                                            .value(QLatin1String("searchAddress"))
                                            .toString();
                if (!address.isEmpty())
                    m_c.prefs->mouseInfoItem()->setProductURL(address);
            });
    }
}

void MVNewHomeViewController::hadMKeyDpiChangeNotification() {
    QComboBox *box = m_device->baseSetDPISetBtn;
    if (box->count() == 0)
        return;
    const int next = (box->currentIndex() + 1) % box->count();
    m_filling = true;
    box->setCurrentIndex(next);
    m_filling = false;
    dpiSetByIndex(next);
    if (m_c.showToast)
        m_c.showToast(box->itemText(next));
}

void MVNewHomeViewController::dpiSetByIndex(int index) {
    if (!m_c.prefs)
        return;
    const qint64 code = m_c.prefs->getDpiNumWithIndex(index);
    MVMouseInfoItem *mouse = m_c.prefs->mouseInfoItem();
    const bool receiver = mouse->deviceConnectionMode() == 1 || mouse->deviceConnectionMode() == 3;
    if (!receiver && m_c.bluetoothConnected && m_c.bluetoothConnected()) {
        // Without a receiver no write completion ever comes; the mouse takes the frame directly.
        mouse->setDpi(code);
        if (m_c.sendBluetoothDpi)
            m_c.sendBluetoothDpi(code);
        return;
    }
    if (!m_c.hidRequestWriteDpiNum)
        return;
    std::weak_ptr<int> alive = m_alive;
    m_c.hidRequestWriteDpiNum(code, [this, alive, code](bool ok) {
        if (alive.expired() || !ok || !m_c.prefs)
            return;
        m_c.prefs->mouseInfoItem()->setDpi(code);
        if (m_c.sendBluetoothDpi)
            m_c.sendBluetoothDpi(code);
    });
}

void MVNewHomeViewController::checkIfFirmwareVersionShouldUpdate() {
    // A running update keeps its image; a check would only disturb the button.
    if (!m_c.checkFirmwareVersion || !m_c.prefs || m_updatingFirmware)
        return;
    // The page refreshes on every device-information packet; the feed is asked again only for
    // another mouse or another firmware.
    const MVMouseInfoItem *mouse = m_c.prefs->mouseInfoItem();
    const QString mouseNow = QStringLiteral("%1/%2/%3")
                                 .arg(mouse->dualModeDeviceType())
                                 .arg(mouse->softwareVersion(), mouse->sn());
    if (mouseNow == m_firmwareCheckedFor)
        return;
    m_firmwareCheckedFor = mouseNow;
    // Until this check offers again, no earlier offer may be started.
    m_offer = FirmwareOffer();
    m_device->OTAButton->setEnabled(false);
    std::weak_ptr<int> alive = m_alive;
    m_c.checkFirmwareVersion([this, alive](const FirmwareOffer &offer) {
        if (alive.expired() || !offer.isValid() || m_updatingFirmware)
            return;
        m_offer = offer;
        m_device->OTAButton->show();
        m_device->OTAButton->setEnabled(true);
        m_device->OTAButton->setText(XLTLocalizedString::xltAppLocalizedString("更新"));
        m_device->OTAButton->setAccessibleName(m_device->OTAButton->text());
    });
}

void MVNewHomeViewController::OTABtnClick() {
    m_device->OTAButton->setText(XLTLocalizedString::xltAppLocalizedString("升级中"));
    m_device->OTAButton->setAccessibleName(m_device->OTAButton->text());
    m_device->OTAButton->setEnabled(false);
    m_updatingFirmware = true;
    OTAActionFunction();
}

void MVNewHomeViewController::failFirmwareUpdate(int code, const QString &description) {
    qCWarning(lcHome).noquote() << "firmware update failed:" << description;
    m_updatingFirmware = false;
    m_device->OTAButton->setText(XLTLocalizedString::xltAppLocalizedString("错误:%1").arg(code));
    m_device->OTAButton->setAccessibleName(m_device->OTAButton->text());
    // Again only with an offer still standing.
    m_device->OTAButton->setEnabled(m_offer.isValid());
    m_device->OTAProgressIndicator->hide();
    m_device->laserPenManagerView->hide();
}

void MVNewHomeViewController::OTAActionFunction() {
    if (!m_c.bluetoothConnected || !m_c.bluetoothConnected()) {
        failFirmwareUpdate(kFirmwareNoBluetoothError, QStringLiteral("ErrCode: errMsg:%1, %2")
                                                          .arg(kFirmwareNoBluetoothError)
                                                          .arg(QStringLiteral("鼠标没有通过蓝牙连接电脑")));
        return;
    }
    const FirmwareOffer offer = m_offer;
    if (!offer.isValid() || !m_c.startFirmwareUpdate) {
        failFirmwareUpdate(kFirmwareEmptyError, QStringLiteral("Code: %1, %2 ,bin包下载链接：%3")
                                                    .arg(kFirmwareEmptyError)
                                                    .arg(QStringLiteral("升级包大小为空"), offer.binPath));
        return;
    }
    if (m_c.prefs && offer.dualModeDeviceType != m_c.prefs->mouseInfoItem()->dualModeDeviceType()) {
        failFirmwareUpdate(int(OTAManagerTest::kImageInvalid),
                           QStringLiteral("the firmware was offered for another mouse family"));
        return;
    }
    // Up to the feed's cap of 16 MiB: read on the worker pool, not on the window's thread.
    const quint64 read = ++m_firmwareReads;
    const qint64 cap = firmwareCheckUpdateInfo::Limits().maxImageBytes;
    QPointer<MVNewHomeViewController> self(this);
    QThreadPool::globalInstance()->start([self, offer, read, cap] {
        QFile file(offer.binPath);
        // One byte over the cap is enough for the digest to refuse it.
        const QByteArray firmware = file.open(QIODevice::ReadOnly) ? file.read(cap + 1) : QByteArray();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, offer, read, firmware] {
                if (self && read == self->m_firmwareReads)
                    self->firmwareRead(offer, firmware);
            },
            Qt::QueuedConnection);
    });
}

void MVNewHomeViewController::firmwareRead(const FirmwareOffer &offer, const QByteArray &firmware) {
    if (firmware.isEmpty()) {
        failFirmwareUpdate(kFirmwareEmptyError, QStringLiteral("Code: %1, %2 ,bin包下载链接：%3")
                                                    .arg(kFirmwareEmptyError)
                                                    .arg(QStringLiteral("升级包大小为空"), offer.binPath));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    FirmwareUpdateObserver observer;
    observer.onOTAUpdateStart = [this, alive] {
        if (alive.expired())
            return;
        m_device->OTAProgressIndicator->setRange(0, 100);
        m_device->OTAProgressIndicator->setValue(0);
        m_device->OTAProgressIndicator->show();
    };
    observer.onOTAUpdateStatusDidChange = [this, alive](int progress) {
        if (!alive.expired())
            m_device->OTAProgressIndicator->setValue(progress);
    };
    observer.onOTAUpdateStatusCompletion = [this, alive] {
        if (alive.expired())
            return;
        m_updatingFirmware = false;
        // The mouse reboots into the new firmware; its next device information checks again.
        m_offer = FirmwareOffer();
        m_device->OTAButton->setText(XLTLocalizedString::xltAppLocalizedString("升级完成"));
        m_device->OTAButton->setAccessibleName(m_device->OTAButton->text());
        m_device->OTAButton->setEnabled(false);
        m_device->OTAProgressIndicator->hide();
        m_device->laserPenManagerView->hide();
    };
    observer.onOTAUpdateStatusFailure = [this, alive](int code) {
        if (!alive.expired())
            failFirmwareUpdate(code, QStringLiteral("OTA error %1").arg(code));
    };
    m_c.startFirmwareUpdate(offer, firmware, std::move(observer));
}
