// Not compiled: lupdate reads it. Texts of the application core that code in other folders
// shows through XLTLocalizedString, listed here so that their translations stay in the string
// tables even while no code in this tree looks them up yet.
#include <QtGlobal>

[[maybe_unused]] static const char *const kSharedTexts[] = {
    // status menu
    QT_TRANSLATE_NOOP("XLTLocalizedString", "打开Tarvo"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "退出Tarvo"),
    // alerts
    QT_TRANSLATE_NOOP("XLTLocalizedString", "确定"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "取消"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "好的"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "请求失败"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "提示"),
};
