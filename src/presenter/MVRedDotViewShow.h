#pragma once

// The laser dot. Not built yet: it logs what it is asked and shows nothing.
class MVRedDotViewShow {
public:
    static MVRedDotViewShow *sharedMVRedDotViewShow();

    void showView();
    void dismissView();
};
