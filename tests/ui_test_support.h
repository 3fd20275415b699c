// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// The application object that ui_test_main.cpp makes for every window test.
inline QApplication& testApplication()
{
    return *qApp;
}

// A key to the widget with the focus, as the keyboard sends it.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Calls answer with the first popup menu or modal window other than owner that comes up, from
// inside its own event loop; lives as long as the test needs the answer.
class ModalAnswer {
public:
    ModalAnswer(QWidget* owner, std::function<void(QWidget*)> answer) : owner_(owner), answer_(std::move(answer))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activePopupWidget();
            if (!modal)
                modal = QApplication::activeModalWidget();
            if (modal && modal != owner_ && modal->isVisible()) {
                poll_.stop();
                ++answered_;
                answer_(modal);
            }
        });
        poll_.start(5);
    }

    int answered() const { return answered_; }

private:
    QWidget* owner_;
    std::function<void(QWidget*)> answer_;
    QTimer poll_;
    int answered_ = 0;
};

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};
