#pragma once

// The assistant web window. Not built yet: it logs what it is asked and shows nothing.
class MVWebViewWindowController {
public:
    static MVWebViewWindowController *sharedMVWebViewWindowController();

    // Every device is an assistant model.
    bool isGPTModelDevice() const;
    void setIsAiPress(bool isAiPress);
    void showWebView();

    bool isAiPress() const { return m_isAiPress; }

private:
    bool m_isAiPress = false;
};
