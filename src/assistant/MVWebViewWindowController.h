#pragma once

// The assistant web window. Not built yet: it logs what it is asked and shows nothing.
class MVWebViewWindowController {
public:
    static MVWebViewWindowController *sharedMVWebViewWindowController();

    // NO while the window is not built: the command and search keys keep their own actions
    // instead of going to a window that shows nothing.
    bool isGPTModelDevice() const;
    void setIsAiPress(bool isAiPress);
    void showWebView();

    bool isAiPress() const { return m_isAiPress; }

private:
    bool m_isAiPress = false;
};
