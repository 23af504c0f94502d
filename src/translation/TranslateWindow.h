#pragma once

#include <QWidget>

// The floating translation panel: frameless, above other windows, takes the keyboard focus
// when shown, moved by dragging its background and resized by its side and bottom edges. Its content view has
// rounded corners; light or dark as the desktop is. Tells when it is shown, hidden and when it loses
// activation.
class TranslateWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCornerRadius = 4;
    // How close to its left, right or bottom edge a press resizes the panel.
    static constexpr int kResizeBorder = 5;

    explicit TranslateWindow(QWidget *parent = nullptr);

    // The content view, which the content controller fills.
    QWidget *contentView() const { return m_contentView; }
    void setDarkAppearance(bool dark);
    bool isDarkAppearance() const { return m_dark; }

signals:
    void shown();
    void hidden();
    // Another window became active: on X11 the sign that the user clicked outside.
    void deactivated();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Qt::Edges edgesAt(const QPoint &point) const;

    QWidget *m_contentView;
    bool m_dark = false;
};
