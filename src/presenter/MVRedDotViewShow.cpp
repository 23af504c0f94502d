#include "presenter/MVRedDotViewShow.h"

#include "presenter/PresenterLog.h"

MVRedDotViewShow *MVRedDotViewShow::sharedMVRedDotViewShow() {
    static MVRedDotViewShow view;
    return &view;
}

void MVRedDotViewShow::showView() {
    qCInfo(lcPresenter) << "laser dot: show (not built yet)";
}

void MVRedDotViewShow::dismissView() {
    qCInfo(lcPresenter) << "laser dot: dismiss (not built yet)";
}
