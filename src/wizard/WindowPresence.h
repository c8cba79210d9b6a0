#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Whether the wizard can be seen: the app is neither hidden nor suspended
// and its window is shown and not minimised. Losing the focus to another
// window (or to a dialog of the app) leaves the window in view: on a
// desktop the scene stays visible then. Sends inViewChanged on every change.
class WindowPresence : public QObject
{
    Q_OBJECT

public:
    explicit WindowPresence(QObject* parent = nullptr);

    // The app's window to watch; none counts as shown.
    void watch(QWidget* window);
    bool inView() const { return _inView; }

signals:
    void inViewChanged(bool inView);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    bool windowShown() const;

    QPointer<QWidget> _window;
    bool _appShown = true;
    bool _inView = true;
};
