#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

// The child of w with the given object name; fails the test when it is missing.
template <class T>
T* Child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

inline void Click(QWidget& w, const char* button) { Child<QPushButton>(w, button)->click(); }
inline void SetText(QWidget& w, const char* box, const QString& text)
{
    Child<QLineEdit>(w, box)->setText(text);
}

// The focus order by Tab, starting at the first control.
inline void ExpectTabOrder(QWidget& d, std::initializer_list<const char*> names)
{
    QWidget* w = Child<QWidget>(d, *names.begin());
    for (const char* name : names) {
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
        w = w->nextInFocusChain();
        while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    }
}

// Shows a window and makes it the active one, so that focus changes take effect.
inline void ShowActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}
