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

// Shows a window and makes it the active one, so that focus changes take effect.
inline void ShowActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}
