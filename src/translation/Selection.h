#pragma once

#include <QString>
#include <functional>
#include <optional>

class PrimarySelection;

// The text the user selected in the frontmost application, read from the desktop's selection,
// so that what the user copied to the clipboard stays there.
class Selection {
public:
    using TextCallback = std::function<void(const std::optional<QString> &text)>;

    explicit Selection(PrimarySelection &selection) : m_selection(selection) {}

    // Calls back once the selection's owner has answered: the selected text, or nothing when no
    // text is selected or the owner did not answer. A text longer than the translation service
    // takes arrives cut, still too long for it, so that the service says so.
    void getText(const TextCallback &callback) const;

private:
    PrimarySelection &m_selection;
};
