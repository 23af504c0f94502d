#pragma once

#include <QWidget>
#include <functional>

// The home window's page. For now it only shows the application's mark; its view-loaded step
// runs the start-up work of the home window.
class MVNewHomeViewController : public QWidget {
    Q_OBJECT
public:
    using UsageEventReporter =
        std::function<void(const QString &typeId, const QString &name, const QString &info)>;

    explicit MVNewHomeViewController(UsageEventReporter reporter, QWidget *parent = nullptr);

    // Builds the page and runs the view-loaded step once.
    QWidget *view();

private:
    void viewDidLoad();

    UsageEventReporter m_reporter;
    bool m_loaded = false;
};
