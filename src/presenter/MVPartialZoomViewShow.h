#pragma once

// The magnifier. Not built yet: it logs what it is asked and shows nothing.
class MVPartialZoomViewShow {
public:
    static MVPartialZoomViewShow *sharedMVPartialZoomViewShow();

    void showView();
    void dismissView();
};
