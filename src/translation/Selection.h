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

    // Calls back at once: the selected text, or nothing when no text is selected.
    void getText(const TextCallback &callback) const;

private:
    PrimarySelection &m_selection;
};
