#include "presenter/MVPartialZoomViewShow.h"

#include "presenter/PresenterLog.h"

MVPartialZoomViewShow *MVPartialZoomViewShow::sharedMVPartialZoomViewShow() {
    static MVPartialZoomViewShow view;
    return &view;
}

void MVPartialZoomViewShow::showView() {
    qCInfo(lcPresenter) << "magnifier: show (not built yet)";
}

void MVPartialZoomViewShow::dismissView() {
    qCInfo(lcPresenter) << "magnifier: dismiss (not built yet)";
}
