#pragma once

#include <QString>

// One entry of the home window's menu.
class MVTableListItem {
public:
    static MVTableListItem initWithTitle(const QString &title, const QString &thumbImage) {
        MVTableListItem item;
        item.title = title;
        item.thumbImage = thumbImage;
        return item;
    }

    QString title;      // Chinese; shown through the language tables
    QString thumbImage; // image name under :/images/
};
