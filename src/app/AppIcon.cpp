#include "app/AppIcon.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QPixmap>

Q_LOGGING_CATEGORY(lcAppIcon, "tarvo.app")

namespace {
constexpr auto kPath = ":/images/Icon.png";
} // namespace

QIcon AppIcon::icon() {
    // Read as the PNG it is. A QIcon built from the file name first asks every installed
    // image-format plugin (JPEG, GIF, TIFF, WebP, ...) whether it reads the file, which loads them
    // and the libraries they link into the tray application for as long as it runs.
    QImageReader reader(QString::fromLatin1(kPath), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcAppIcon) << "the application icon cannot be read:" << reader.errorString();
        return {};
    }
    return QIcon(QPixmap::fromImage(image));
}
