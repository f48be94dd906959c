#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// Answers the modal dialogs of a test as a user would: each step names the
// dialog (its object name) it waits for and what to do in it. The steps
// run in order, each when its dialog is the active modal window.
class DialogDriver {
public:
    using Action = std::function<void(QWidget* dialog)>;

    explicit DialogDriver(std::vector<std::pair<QString, Action>> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(20);
        clock_.start();
    }

    bool Done() const { return next_ >= steps_.size(); }

    // Lets the event loop run until every step was taken and no dialog is
    // open any more; false after `ms` milliseconds.
    bool WaitUntilDone(int ms = 40000)
    {
        for (int waited = 0; waited < ms; waited += 20) {
            if (Done() && !QApplication::activeModalWidget() && !busy_)
                return true;
            QTest::qWait(20);
        }
        return false;
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog nobody answers would keep the test waiting for ever:
        // after the limit every dialog is closed, and the test fails.
        if (clock_.elapsed() > kLimitMs) {
            if (modal) {
                ADD_FAILURE() << "no answer for the dialog " << modal->objectName().toStdString();
                modal->hide();
            }
            return;
        }
        if (busy_ || Done())
            return;
        if (!modal || !modal->isVisible() || modal->objectName() != steps_[next_].first)
            return;
        Action action = steps_[next_].second;
        ++next_;
        busy_ = true;
        // Out of the timer's slot: the action may open the next dialog.
        QTimer::singleShot(0, modal, [this, action, modal] {
            busy_ = false;
            action(modal);
        });
    }

    static constexpr int kLimitMs = 30000;
    std::vector<std::pair<QString, Action>> steps_;
    QElapsedTimer clock_;
    size_t next_ = 0;
    bool busy_ = false;
    QTimer timer_;
};
